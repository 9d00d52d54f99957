#pragma once

#include <QWidget>

#include "core/system_type.h"
#include "translations/interface_language.h"

class QTextBrowser;

namespace resotron {

// The program's own help viewer: a window showing the help pages built into
// the resources, titled by the page shown; Esc closes it.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* owner);

    // Shows the page (a resource path) and raises the window; false, with
    // nothing shown, when the page cannot be read.
    bool ShowPage(const QString& path);
    // The resource path of the page shown; empty before one.
    QString Page() const;

    QTextBrowser* Browser() const { return m_browser; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // The page's own title; the guide's name before a page.
    void ShowTitle();

    QTextBrowser* m_browser;
};

// The resource path of the help page that describes the system: its
// equation, fields and solutions; the contents page for SystemType::None.
QString HelpPageOf(SystemType system);
// The same page in a language: the Russian pages are the guide's own, the
// English ones sit under :/help/en/ with the same names.
QString HelpPageIn(const QString& page, InterfaceLanguage language);

} // namespace resotron
