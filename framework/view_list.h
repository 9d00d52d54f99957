#pragma once

#include <vector>

class View;

// The ordered list of the window's views: the order in which they were
// created, which is the order of their initial updates.
class ViewList {
public:
    ViewList() = default;
    ViewList(const ViewList&) = delete;
    ViewList& operator=(const ViewList&) = delete;
    ~ViewList();

    void AddView(View* view);
    void RemoveView(View* view);

    const std::vector<View*>& Views() const { return m_views; }

private:
    std::vector<View*> m_views;
};
