#pragma once

#include <map>

#include "view.h"

class QLineEdit;
class QScrollArea;

// Direction of a data exchange: true copies fields into variables.
class CDataExchange {
public:
    explicit CDataExchange(bool saveAndValidate) : m_bSaveAndValidate(saveAndValidate) {}
    void Fail() { m_failed = true; }
    bool Failed() const { return m_failed; }

    const bool m_bSaveAndValidate;

private:
    bool m_failed = false;
};

// A view built from a dialog-like layout of controls, exchanging their
// contents with variables through DoDataExchange. The controls sit on a
// canvas of the template's size with the dialog background; a pane smaller
// than the template scrolls.
class CFormView : public CView {
    Q_OBJECT
public:
    explicit CFormView(CDocument* document, QWidget* parent = nullptr);

    // False when the exchange failed.
    bool UpdateData(bool saveAndValidate = true);

    // The control registered under a dialog control id, or null.
    QWidget* GetDlgItem(int id) const;

    // The parent of the form's controls.
    QWidget* Canvas() const { return m_canvas; }
    QSize FormSize() const;

protected:
    // Default: nothing to exchange.
    virtual void DoDataExchange(CDataExchange* dx);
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
// Exchanges one double with an edit field. Reading accepts surrounding blanks
// only; any other text fails the exchange and leaves the value alone.
void DDX_Text(CDataExchange* dx, QLineEdit* field, double& value);
