#pragma once

#include <QWidget>

class QScrollArea;

namespace resotron {

// A pane showing a form laid out by Qt layouts on a page with the dialog
// background. The page is never squeezed below the size its layout asks
// for: a smaller pane scrolls, a larger one leaves room around the form.
class FormPane : public QWidget {
    Q_OBJECT
public:
    explicit FormPane(QWidget* parent = nullptr);

    // The page the form's widgets live on.
    QWidget* Canvas() const { return m_canvas; }
    // The size the form needs to show whole.
    QSize FormSize() const;
    QSize sizeHint() const override;

protected:
    // The texts again, in the language now installed; the typed ones stay.
    virtual void RetranslateUi() {}
    void changeEvent(QEvent* event) override;
    // Once the page's layout is complete: the page keeps at least the size
    // it asks for, now and after a change of font or style.
    void FinishLayout();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QScrollArea* m_scroll;
    QWidget* m_canvas;
};

// Doubles shown in general format with up to 15 significant digits.
QString FormatDouble(double value);

} // namespace resotron
