#pragma once

#include <QDialog>

namespace resotron {

// Dialog 100, "О программе": the program icon, its name and version, the
// version of Qt it runs on, its licence, OK.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* owner = nullptr);
};

} // namespace resotron
