#pragma once

#include <vector>

class CView;

// The ordered list of the window's views: the order in which they were
// created, which is the order of their initial updates.
class CDocument {
public:
    CDocument() = default;
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;
    ~CDocument();

    void AddView(CView* view);
    void RemoveView(CView* view);

    const std::vector<CView*>& Views() const { return m_views; }

private:
    std::vector<CView*> m_views;
};
