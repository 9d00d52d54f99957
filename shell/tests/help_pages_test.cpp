// The lab guide built into the resources: every link leads to a page and
// anchor that exist, every page is reachable from the contents, each system
// has its page naming the fields of its form, and the user's guide names
// every message of the forms and every command of the main menu.
#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QtTest>
#include <functional>

#include "help_window.h"
#include "actions.h"
#include "command_bars.h"
#include "parameter_table.h"
#include "resources.h"
#include "system_table.h"

namespace {

const QString kHelpDir = QStringLiteral(":/help");

QString ReadPage(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// What a student reads: the page as rich text, whitespace collapsed.
QString PlainText(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText().simplified();
}

QSet<QString> AnchorsOf(const QString& html)
{
    QSet<QString> anchors;
    static const QRegularExpression name(QStringLiteral(R"re(<a\s+name="([^"]+)")re"));
    for (const QRegularExpressionMatch& m : name.globalMatch(html))
        anchors.insert(m.captured(1));
    return anchors;
}

QStringList LinksOf(const QString& html)
{
    QStringList links;
    static const QRegularExpression href(QStringLiteral(R"re(href\s*=\s*"([^"]*)")re"));
    for (const QRegularExpressionMatch& m : href.globalMatch(html))
        links << m.captured(1);
    return links;
}

// The range as the system pages write it: "0.1 … 50", "−50 … +50".
QString RangeText(const FieldRule& rule)
{
    QString low = QString::number(rule.minimum);
    QString high = QString::number(rule.maximum);
    low.replace(QLatin1Char('-'), QStringLiteral("−"));
    if (rule.minimum < 0)
        high.prepend(QLatin1Char('+'));
    return low + QStringLiteral(" … ") + high;
}

} // namespace

class HelpPagesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyLinkResolvesToAPageAndAnchor();
    void everyPageIsReachableFromTheContents();
    void eachSystemHasItsPageWithItsFields();
    void theGuideNamesEveryMessageAndMenuCommand();
    void theHelpWindowShowsEveryPage();

private:
    QHash<QString, QString> m_pages; // file name → HTML
};

void HelpPagesTest::initTestCase()
{
    InitResources();
    for (const QString& name : QDir(kHelpDir).entryList({QStringLiteral("*.html")}, QDir::Files))
        m_pages.insert(name, ReadPage(kHelpDir + QLatin1Char('/') + name));
    QVERIFY2(m_pages.size() > 10, qPrintable(QString::number(m_pages.size())));
}

void HelpPagesTest::everyLinkResolvesToAPageAndAnchor()
{
    QHash<QString, QSet<QString>> anchors;
    for (auto it = m_pages.cbegin(); it != m_pages.cend(); ++it)
        anchors.insert(it.key(), AnchorsOf(it.value()));

    int checked = 0;
    for (auto it = m_pages.cbegin(); it != m_pages.cend(); ++it) {
        const QUrl base(QStringLiteral("qrc:/help/") + it.key());
        for (const QString& link : LinksOf(it.value())) {
            const QString where = it.key() + QStringLiteral(" → ") + link;
            // Resolved as the help window's browser resolves a click.
            const QUrl target = base.resolved(QUrl(link));
            QVERIFY2(target.scheme() == QLatin1String("qrc"), qPrintable(where + QStringLiteral(": not a built-in page")));
            const QString path = target.path();
            QVERIFY2(path.startsWith(QLatin1String("/help/")), qPrintable(where));
            const QString page = path.mid(6);
            QVERIFY2(m_pages.contains(page), qPrintable(where + QStringLiteral(": no such page")));
            if (target.hasFragment())
                QVERIFY2(anchors.value(page).contains(target.fragment()),
                         qPrintable(where + QStringLiteral(": no such anchor")));
            ++checked;
        }
    }
    QVERIFY(checked > 50);
}

void HelpPagesTest::everyPageIsReachableFromTheContents()
{
    QSet<QString> reached{QStringLiteral("index.html")};
    QStringList queue{QStringLiteral("index.html")};
    while (!queue.isEmpty()) {
        const QString page = queue.takeFirst();
        const QUrl base(QStringLiteral("qrc:/help/") + page);
        for (const QString& link : LinksOf(m_pages.value(page))) {
            const QString target = base.resolved(QUrl(link)).path().mid(6);
            if (m_pages.contains(target) && !reached.contains(target)) {
                reached.insert(target);
                queue << target;
            }
        }
    }
    for (auto it = m_pages.cbegin(); it != m_pages.cend(); ++it) {
        QVERIFY2(reached.contains(it.key()), qPrintable(it.key() + QStringLiteral(" is not reachable")));
        // Every page leads back to the contents and names itself.
        QVERIFY2(it.value().contains(QLatin1String("<title>")), qPrintable(it.key()));
        if (it.key() != QLatin1String("index.html"))
            QVERIFY2(LinksOf(it.value()).contains(QStringLiteral("index.html")), qPrintable(it.key()));
    }
}

void HelpPagesTest::eachSystemHasItsPageWithItsFields()
{
    QCOMPARE(HelpPageOf(SystemType::None), QString::fromLatin1(kHelpContentsPath));
    QSet<QString> pages;
    for (const SystemDescription& system : Systems()) {
        const QString path = HelpPageOf(system.type);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        pages.insert(path);
        const QString text = PlainText(ReadPage(path));

        // A form's row is a row of the page's table: the field, then its unit.
        for (const FieldRule& rule : FormFields(system.type)) {
            const QString field = QString::fromUtf8(rule.entry->label) + QStringLiteral(" ") + QString::fromUtf8(rule.entry->unit);
            QVERIFY2(text.contains(field), qPrintable(path + QStringLiteral(": ") + field));
        }
        for (const FieldRule& rule : FormFields(system.type))
            QVERIFY2(text.contains(RangeText(rule)), qPrintable(path + QStringLiteral(": ") + RangeText(rule)));
    }
    QCOMPARE(pages.size(), static_cast<qsizetype>(Systems().size()));
}

void HelpPagesTest::theGuideNamesEveryMessageAndMenuCommand()
{
    const QString fields = PlainText(m_pages.value(QStringLiteral("fields.html")));
    QVERIFY(fields.contains(QString::fromUtf8(kInputErrorCaption)));
    QVERIFY(fields.contains(QString::fromUtf8(kZeroStateMessage)));
    for (const SystemDescription& system : Systems())
        for (const FieldRule& rule : FormFields(system.type)) {
            QVERIFY2(fields.contains(QString::fromUtf8(rule.syntaxMessage)), rule.syntaxMessage);
            QVERIFY2(fields.contains(QString::fromUtf8(rule.rangeMessage)), rule.rangeMessage);
        }

    const QString commands = PlainText(m_pages.value(QStringLiteral("commands.html")));
    Actions actions;
    QMenuBar bar;
    FillMainMenu(&bar, actions);
    const std::function<void(const QList<QAction*>&)> check = [&](const QList<QAction*>& items) {
        for (const QAction* item : items) {
            if (item->isSeparator())
                continue;
            // As the menu shows it: without the mnemonic's marker.
            const QString shown = QString(item->text()).remove(QLatin1Char('&')).simplified();
            QVERIFY2(commands.contains(shown), qPrintable(item->text()));
            if (item->menu())
                check(item->menu()->actions());
        }
    };
    check(bar.actions());
}

void HelpPagesTest::theHelpWindowShowsEveryPage()
{
    QWidget owner;
    auto* help = new HelpWindow(&owner);
    for (auto it = m_pages.cbegin(); it != m_pages.cend(); ++it) {
        QVERIFY2(help->ShowPage(kHelpDir + QLatin1Char('/') + it.key()), qPrintable(it.key()));
        // Cyrillic read as Latin-1 would turn into mojibake: the page must come through as UTF-8.
        const QString shown = help->Browser()->toPlainText();
        QVERIFY2(shown.contains(QRegularExpression(QStringLiteral("[а-яё]{4}"))), qPrintable(it.key()));
        QVERIFY2(help->Browser()->documentTitle().size() > 3, qPrintable(it.key()));
        // For a person to look at: RESOTRON_TEST_IMAGES=DIR.
        const QString dir = qEnvironmentVariable("RESOTRON_TEST_IMAGES");
        if (!dir.isEmpty())
            help->grab().save(dir + QStringLiteral("/help_") + QFileInfo(it.key()).baseName() + QStringLiteral(".png"));
    }
}

QTEST_MAIN(HelpPagesTest)
#include "help_pages_test.moc"
