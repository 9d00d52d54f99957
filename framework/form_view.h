#pragma once

#include <map>

#include "view.h"

class QScrollArea;

// A view built from a dialog-like layout of controls, found again by their
// dialog control ids. The controls sit on a canvas of the template's size
// with the dialog background; a pane smaller than the template scrolls.
class FormView : public View {
    Q_OBJECT
public:
    explicit FormView(ViewList* viewList, QWidget* parent = nullptr);

    // The control registered under a dialog control id, or null.
    QWidget* GetDlgItem(int id) const;

    // The parent of the form's controls.
    QWidget* Canvas() const { return m_canvas; }
    QSize FormSize() const;

protected:
    void RegisterControl(int id, QWidget* control);
    void SetFormSize(const QSize& size);

    void resizeEvent(QResizeEvent* event) override;

private:
    QScrollArea* m_scroll;
    QWidget* m_canvas;
    std::map<int, QWidget*> m_controls;
};

// Doubles shown in general format with up to 15 significant digits.
QString FormatDouble(double value);
