#pragma once

#include <QWidget>

class QTextBrowser;

// The program's own help viewer: a window showing the help pages built into
// the resources.
class CHelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit CHelpWindow(QWidget* owner);

    // Shows the page (a resource path) and raises the window; false, with
    // nothing shown, when the page cannot be read.
    bool ShowPage(const QString& path);

    QTextBrowser* Browser() const { return m_browser; }

private:
    QTextBrowser* m_browser;
};
