#pragma once

#include <QObject>
#include <vector>

class CView;

// View-update hints.
enum UpdateHint : int {
    kHintReleased = 0,   // results released without a new run; also the frame step
    kHintRedraw = 1,     // full redraw
    kHintPlayback = 2,   // playback starts or ends
};

// Holds no model data: the ordered list of views and the broadcast to them.
class CDocument : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~CDocument() override;

    void AddView(CView* view);
    void RemoveView(CView* view);

    // Views in creation order; the walk from the first position.
    const std::vector<CView*>& Views() const { return m_views; }
    // The view at a position (0 is the first), or null.
    CView* GetView(int position) const;

    // Tells every view except the sender, in list order; views removed during
    // the walk are skipped. Interface thread only.
    void UpdateAllViews(CView* sender, int hint, void* hintObject = nullptr);

    // The same broadcast, run later on the document's (interface) thread; safe
    // to call from any thread, never blocks.
    void PostUpdateAllViews(int hint);

signals:
    // After every broadcast, so that command states can follow the model.
    void ViewsUpdated(int hint);

private:
    std::vector<CView*> m_views;
};
