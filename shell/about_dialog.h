#pragma once

#include <QDialog>

// Dialog 100, "О программе": the program icon, its name and version, OK.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* owner = nullptr);
};
