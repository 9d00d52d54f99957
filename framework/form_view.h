#pragma once

#include "view.h"

class QLineEdit;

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
// contents with variables through DoDataExchange.
class CFormView : public CView {
    Q_OBJECT
public:
    using CView::CView;

    // False when the exchange failed.
    bool UpdateData(bool saveAndValidate = true);

protected:
    virtual void DoDataExchange(CDataExchange* dx) = 0;
};

// Doubles shown in general format with up to 15 significant digits.
QString FormatDouble(double value);
// Exchanges one double with an edit field.
void DDX_Text(CDataExchange* dx, QLineEdit* field, double& value);
