#include "help_window.h"

#include <QFile>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "resources.h"

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setWindowTitle(QStringLiteral("Содержание лабораторной работы и руководство пользователя"));
    m_browser = new QTextBrowser(this);
    m_browser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(720, 560);
}

bool HelpWindow::ShowPage(const QString& path)
{
    QFile page(path);
    if (!page.open(QIODevice::ReadOnly) || page.size() == 0)
        return false;
    m_browser->setSource(QUrl(QStringLiteral("qrc") + path));
    show();
    raise();
    activateWindow();
    return true;
}

QString HelpPageOf(SystemType system)
{
    if (system == SystemType::None)
        return QString::fromLatin1(kHelpContentsPath);
    return QStringLiteral(":/help/system%1.html").arg(static_cast<int>(system));
}
