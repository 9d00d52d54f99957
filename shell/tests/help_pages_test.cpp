// The lab guide built into the resources, in Russian and in English: every
// link leads to a page and anchor that exist in the same language, every page
// is reachable from its contents, each page has its translation, each system
// has its page naming the fields of its form, and the user's guide names
// every message of the forms and every command of the main menu as the
// menu shows it in that language.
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

#include "core/parameter_table.h"
#include "core/system_table.h"
#include "res/resources.h"
#include "shell/actions.h"
#include "shell/command_bars.h"
#include "shell/help_window.h"
#include "translations/interface_language.h"

using namespace resotron;

namespace {

const QString kHelpDir = QStringLiteral(":/help");
// The resource folder of each language's guide.
const std::pair<const char*, const char*> kGuides[] = {{"ru", ":/help"}, {"en", ":/help/en"}};

// Returns an empty string when the resource cannot be opened, so a missing page shows up as failed
// content checks rather than an error here. The bytes are decoded as UTF-8.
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
    // QTextDocument parses the HTML as rich text and yields its readable text, so tags and
    // entities do not break phrase matching. simplified() collapses whitespace, including breaks
    // between table cells, to single spaces.
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText().simplified();
}

// Collects names from anchors written as <a name="..."> with name as the first attribute; id
// attributes are not counted.
QSet<QString> AnchorsOf(const QString& html)
{
    QSet<QString> anchors;
    static const QRegularExpression name(QStringLiteral(R"re(<a\s+name="([^"]+)")re"));
    for (const QRegularExpressionMatch& m : name.globalMatch(html))
        anchors.insert(m.captured(1));
    return anchors;
}

// Every href value in document order, with duplicates and empty values kept; callers resolve each
// one against the page's own URL.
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
    // QString::number gives "0.1" and "50". The ASCII minus is replaced by "−", and a negative
    // minimum puts "+" before the maximum, so -50 and 50 become "−50 … +50".
    QString low = QString::number(rule.minimum);
    QString high = QString::number(rule.maximum);
    low.replace(QLatin1Char('-'), QStringLiteral("−"));
    if (rule.minimum < 0)
        high.prepend(QLatin1Char('+'));
    return low + QStringLiteral(" … ") + high;
}

} // namespace

// initTestCase loads every page of both guides once into m_guides, and all slots share them. The
// _data slots run the link, reachability and help-window checks once per language in kGuides.
class HelpPagesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyLinkResolvesToAPageAndAnchor_data() { GuideRows(); }
    void everyLinkResolvesToAPageAndAnchor();
    void everyPageIsReachableFromTheContents_data() { GuideRows(); }
    void everyPageIsReachableFromTheContents();
    void everyPageHasItsTranslation();
    void thePageInALanguage_data();
    void thePageInALanguage();
    void eachSystemHasItsPageWithItsFields();
    void theGuideNamesEveryMessageAndMenuCommand();
    void theEnglishGuideNamesTheCommandsAsTheEnglishMenuShowsThem();
    void theHelpWindowShowsEveryPage_data() { GuideRows(); }
    void theHelpWindowShowsEveryPage();

private:
    // One row per language, named by its code, so a failure shows which guide it occurred in.
    static void GuideRows()
    {
        QTest::addColumn<QString>("language");
        for (const auto& [code, folder] : kGuides)
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    // The folder of a language's guide, with its closing slash.
    static QString Folder(const QString& language)
    {
        // "ru" gives ":/help/" and "en" gives ":/help/en/"; any other code gives an empty string.
        for (const auto& [code, folder] : kGuides)
            if (language == QLatin1String(code))
                return QString::fromLatin1(folder) + QLatin1Char('/');
        return {};
    }

    // Inner keys are bare file names within the folder, such as "index.html".
    QHash<QString, QHash<QString, QString>> m_guides; // language → file name → HTML
    QHash<QString, QString> m_pages;                  // the Russian guide
};

// Resources must be initialised before their folders can be listed. Each guide must hold more than
// 10 pages, and a failure message joins the code and the count. m_pages copies the Russian guide
// for tests that read only that one.
void HelpPagesTest::initTestCase()
{
    InitResources();
    for (const auto& [code, folder] : kGuides) {
        QHash<QString, QString>& pages = m_guides[QString::fromLatin1(code)];
        const QString dir = QString::fromLatin1(folder);
        for (const QString& name : QDir(dir).entryList({QStringLiteral("*.html")}, QDir::Files))
            pages.insert(name, ReadPage(dir + QLatin1Char('/') + name));
        QVERIFY2(pages.size() > 10, qPrintable(QString::fromLatin1(code) + QString::number(pages.size())));
    }
    m_pages = m_guides.value(QStringLiteral("ru"));
}

void HelpPagesTest::everyLinkResolvesToAPageAndAnchor()
{
    QFETCH(QString, language);
    const QHash<QString, QString>& pages = m_guides.value(language);
    // "/help/" or "/help/en/": a link never leaves its language's guide.
    const QString folder = Folder(language).mid(1);
    QHash<QString, QSet<QString>> anchors;
    for (auto it = pages.cbegin(); it != pages.cend(); ++it)
        anchors.insert(it.key(), AnchorsOf(it.value()));

    int checked = 0;
    for (auto it = pages.cbegin(); it != pages.cend(); ++it) {
        // The page's own URL is the base. For example, "system3.html#x" on /help/en/index.html
        // resolves to qrc:/help/en/system3.html with fragment x, while a link to another scheme or
        // out of the folder fails the checks that follow.
        const QUrl base(QStringLiteral("qrc:") + folder + it.key());
        for (const QString& link : LinksOf(it.value())) {
            const QString where = it.key() + QStringLiteral(" → ") + link;
            // Resolved as the help window's browser resolves a click.
            const QUrl target = base.resolved(QUrl(link));
            QVERIFY2(target.scheme() == QLatin1String("qrc"), qPrintable(where + QStringLiteral(": not a built-in page")));
            const QString path = target.path();
            QVERIFY2(path.startsWith(folder), qPrintable(where));
            // What follows the folder is taken as the file name. A link from the Russian guide
            // into en/ yields "en/…", which is no page key and fails.
            const QString page = path.mid(folder.size());
            QVERIFY2(pages.contains(page), qPrintable(where + QStringLiteral(": no such page")));
            // A link without a fragment only needs its page to exist; a fragment must also be
            // among the anchors collected from the target page.
            if (target.hasFragment())
                QVERIFY2(anchors.value(page).contains(target.fragment()),
                         qPrintable(where + QStringLiteral(": no such anchor")));
            ++checked;
        }
    }
    // More than 50 links must have been checked, so a guide whose links were not found at all
    // cannot pass by default.
    QVERIFY(checked > 50);
}

void HelpPagesTest::everyPageIsReachableFromTheContents()
{
    QFETCH(QString, language);
    const QHash<QString, QString>& pages = m_guides.value(language);
    const QString folder = Folder(language).mid(1);
    // Breadth-first walk from index.html over links that stay within the folder. Each page is
    // queued only when first reached, so cycles terminate.
    QSet<QString> reached{QStringLiteral("index.html")};
    QStringList queue{QStringLiteral("index.html")};
    while (!queue.isEmpty()) {
        const QString page = queue.takeFirst();
        const QUrl base(QStringLiteral("qrc:") + folder + page);
        for (const QString& link : LinksOf(pages.value(page))) {
            const QString path = base.resolved(QUrl(link)).path();
            // A target outside the folder becomes an empty string, which is never a page key, so
            // it is skipped.
            const QString target = path.startsWith(folder) ? path.mid(folder.size()) : QString();
            if (pages.contains(target) && !reached.contains(target)) {
                reached.insert(target);
                queue << target;
            }
        }
    }
    for (auto it = pages.cbegin(); it != pages.cend(); ++it) {
        QVERIFY2(reached.contains(it.key()), qPrintable(it.key() + QStringLiteral(" is not reachable")));
        // Every page leads back to the contents and names itself.
        QVERIFY2(it.value().contains(QLatin1String("<title>")), qPrintable(it.key()));
        if (it.key() != QLatin1String("index.html"))
            QVERIFY2(LinksOf(it.value()).contains(QStringLiteral("index.html")), qPrintable(it.key()));
    }
}

void HelpPagesTest::everyPageHasItsTranslation()
{
    const QHash<QString, QString>& english = m_guides.value(QStringLiteral("en"));
    // Both name lists are sorted so that QCOMPARE shows the difference in file sets regardless of
    // hash order.
    QStringList russianNames = m_pages.keys();
    QStringList englishNames = english.keys();
    russianNames.sort();
    englishNames.sort();
    QCOMPARE(englishNames, russianNames);
    // The same anchors, so a link into a page lands at the same place in both.
    for (auto it = m_pages.cbegin(); it != m_pages.cend(); ++it)
        QVERIFY2(AnchorsOf(english.value(it.key())) == AnchorsOf(it.value()), qPrintable(it.key()));
    // Each English page speaks English only; the language menu names each
    // language in itself.
    const QRegularExpression cyrillic(QStringLiteral("[А-Яа-яЁё]"));
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        // Both the readable text and the raw HTML are searched, so Cyrillic in attributes or the
        // title is caught too. The language menu's two strings are removed first.
        QString text = PlainText(it.value()) + QLatin1Char(' ') + it.value();
        text.remove(QStringLiteral("Язык / Language")).remove(QStringLiteral("Русский"));
        // The page must contain "the", "and" or "of" as whole words, as a sign it is written in
        // English at all.
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("\\b(the|and|of)\\b"))), qPrintable(it.key()));
        const QRegularExpressionMatch found = cyrillic.match(text);
        // A failure shows 40 characters around the first Cyrillic letter found.
        QVERIFY2(!found.hasMatch(), qPrintable(it.key() + QStringLiteral(": ") + text.mid(found.capturedStart() - 20, 40)));
    }
}

void HelpPagesTest::thePageInALanguage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("expected");
    // The rows cover switching in either direction, staying in the same language, a resource
    // outside the guide that is left unchanged, and an empty path that stays empty.
    QTest::newRow("Russian to English") << ":/help/system3.html" << true << ":/help/en/system3.html";
    QTest::newRow("English to Russian") << ":/help/en/index.html" << false << ":/help/index.html";
    QTest::newRow("English stays") << ":/help/en/sweep.html" << true << ":/help/en/sweep.html";
    QTest::newRow("Russian stays") << ":/help/quality.html" << false << ":/help/quality.html";
    QTest::newRow("outside the guide") << ":/images/help.svg" << true << ":/images/help.svg";
    QTest::newRow("nothing shown yet") << "" << true << "";
}

void HelpPagesTest::thePageInALanguage()
{
    QFETCH(QString, page);
    QFETCH(bool, english);
    QFETCH(QString, expected);
    // HelpPageIn maps a page to its counterpart in the row's language, as the expected column
    // states.
    QCOMPARE(HelpPageIn(page, english ? InterfaceLanguage::English : InterfaceLanguage::Russian), expected);
    // Every system's page, and the contents, exist in both languages.
    for (const SystemType system : {SystemType::None, SystemType::Free, SystemType::Damped, SystemType::Driven,
                                    SystemType::DrivenDamped, SystemType::DynamicDamper})
        QVERIFY(QFile::exists(HelpPageIn(HelpPageOf(system), english ? InterfaceLanguage::English
                                                                       : InterfaceLanguage::Russian)));
}

void HelpPagesTest::eachSystemHasItsPageWithItsFields()
{
    // SystemType::None maps to the contents page, kHelpContentsPath.
    QCOMPARE(HelpPageOf(SystemType::None), QString::fromLatin1(kHelpContentsPath));
    QSet<QString> pages;
    for (const SystemDescription& system : Systems()) {
        const QString path = HelpPageOf(system.type);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        pages.insert(path);
        // Plain text is used, so a label and its unit in neighbouring table cells can be matched
        // with one space between them.
        const QString text = PlainText(ReadPage(path));

        // A form's row is a row of the page's table: the field, then its unit.
        for (const FieldRule& rule : FormFields(system.type)) {
            const QString field = QString::fromUtf8(rule.entry->label) + QStringLiteral(" ") + QString::fromUtf8(rule.entry->unit);
            QVERIFY2(text.contains(field), qPrintable(path + QStringLiteral(": ") + field));
        }
        // Each field's range must appear exactly as RangeText writes it, for example "0.1 … 50".
        for (const FieldRule& rule : FormFields(system.type))
            QVERIFY2(text.contains(RangeText(rule)), qPrintable(path + QStringLiteral(": ") + RangeText(rule)));
    }
    // The number of distinct paths must equal the number of systems, so no two systems share a
    // page.
    QCOMPARE(pages.size(), static_cast<qsizetype>(Systems().size()));
}

void HelpPagesTest::theGuideNamesEveryMessageAndMenuCommand()
{
    // fields.html must name the input-error caption, the zero-state message, and every field's
    // syntax and range messages across all systems' forms.
    const QString fields = PlainText(m_pages.value(QStringLiteral("fields.html")));
    QVERIFY(fields.contains(QString::fromUtf8(kInputErrorCaption)));
    QVERIFY(fields.contains(QString::fromUtf8(kZeroStateMessage)));
    for (const SystemDescription& system : Systems())
        for (const FieldRule& rule : FormFields(system.type)) {
            QVERIFY2(fields.contains(QString::fromUtf8(rule.syntaxMessage)), rule.syntaxMessage);
            QVERIFY2(fields.contains(QString::fromUtf8(rule.rangeMessage)), rule.rangeMessage);
        }

    const QString commands = PlainText(m_pages.value(QStringLiteral("commands.html")));
    // A main menu is built with FillMainMenu outside any window. The lambda recurses into
    // submenus, so every non-separator item at any depth must be named on the commands page.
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

void HelpPagesTest::theEnglishGuideNamesTheCommandsAsTheEnglishMenuShowsThem()
{
    // The English translation is installed before the menu is built, so the actions' texts are
    // created in English.
    InstalledTranslation translation;
    QVERIFY(translation.Install(InterfaceLanguage::English));
    const QString commands = PlainText(m_guides.value(QStringLiteral("en")).value(QStringLiteral("commands.html")));
    Actions actions;
    QMenuBar bar;
    FillMainMenu(&bar, actions);
    int named = 0;
    const std::function<void(const QList<QAction*>&)> check = [&](const QList<QAction*>& items) {
        for (const QAction* item : items) {
            if (item->isSeparator())
                continue;
            const QString shown = QString(item->text()).remove(QLatin1Char('&')).simplified();
            QVERIFY2(commands.contains(shown), qPrintable(item->text()));
            ++named;
            if (item->menu())
                check(item->menu()->actions());
        }
    };
    check(bar.actions());
    // More than 50 items must have been named, so an empty or missing menu cannot pass.
    QVERIFY(named > 50);
}

void HelpPagesTest::theHelpWindowShowsEveryPage()
{
    QFETCH(QString, language);
    QWidget owner;
    // The help window is parented to a stack-local owner, so Qt destroys it when the owner goes
    // out of scope at the end of each row.
    auto* help = new HelpWindow(&owner);
    const QHash<QString, QString>& pages = m_guides.value(language);
    for (auto it = pages.cbegin(); it != pages.cend(); ++it) {
        const QString path = Folder(language) + it.key();
        // ShowPage must succeed for every page, and Page() must report exactly the path that was
        // asked for.
        QVERIFY2(help->ShowPage(path), qPrintable(it.key()));
        QCOMPARE(help->Page(), path);
        // Cyrillic read as Latin-1 would turn into mojibake: the page must come through as UTF-8.
        const QString shown = help->Browser()->toPlainText();
        if (language == u"ru")
            QVERIFY2(shown.contains(QRegularExpression(QStringLiteral("[а-яё]{4}"))), qPrintable(it.key()));
        else
            QVERIFY2(shown.contains(QRegularExpression(QStringLiteral("\\b[a-z]{4,}\\b"))), qPrintable(it.key()));
        // A title longer than 3 characters shows that the page's <title> was read.
        QVERIFY2(help->Browser()->documentTitle().size() > 3, qPrintable(it.key()));
        // For a person to look at: RESOTRON_TEST_IMAGES=DIR.
        const QString dir = qEnvironmentVariable("RESOTRON_TEST_IMAGES");
        // With the variable unset nothing is saved; otherwise each page's grab is written to
        // DIR/help_<language>_<page>.png.
        if (!dir.isEmpty())
            help->grab().save(dir + QStringLiteral("/help_") + language + QLatin1Char('_') +
                              QFileInfo(it.key()).baseName() + QStringLiteral(".png"));
    }
}

QTEST_MAIN(HelpPagesTest)
#include "help_pages_test.moc"
