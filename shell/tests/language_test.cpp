// The interface's language in the real main window: everything the window
// shows, its menus, bars, dialogs, file choosers and messages, read in
// English without a Cyrillic letter and in Russian without an untranslated
// English word, for each system; the language chosen at run time gives the
// same texts as a start in it, keeps the run and the form's values, and is
// remembered; the help opens in the interface's language.
#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <functional>

#include "shell/tests/fresh_window.h"
#include "shell/tests/window_parts.h"
#include "tests/support/test_images.h"
#include "tests/support/test_pace.h"
#include "tests/support/test_runs.h"
#include "tests/support/test_widgets.h"

using namespace resotron;

namespace {

// Texts that are the same in both languages by design.
bool LanguageNeutral(const QString& text)
{
    const QString shown = QString(text).remove(QLatin1Char('&'));
    return shown == QStringLiteral("Русский") || shown == QStringLiteral("Язык / Language");
}

// Latin words the Russian interface uses as they are: captions of its own
// bars, the styles' product names, lock keys, file formats, key names and
// the program's name.
const QSet<QString>& RussianAllowedWords()
{
    static const QSet<QString> words{
        QStringLiteral("Menu"),   QStringLiteral("Bar"),       QStringLiteral("Standart"),
        QStringLiteral("Visual"), QStringLiteral("Studio"),    QStringLiteral("Office"),
        QStringLiteral("Microsoft"), QStringLiteral("CAP"),    QStringLiteral("NUM"),
        QStringLiteral("SCRL"),   QStringLiteral("English"),   QStringLiteral("Language"),
        QStringLiteral("Resotron"), QStringLiteral("resotron"), QStringLiteral("PNG"),
        QStringLiteral("SVG"),    QStringLiteral("CSV"),       QStringLiteral("PDF"),
        QStringLiteral("png"),    QStringLiteral("svg"),       QStringLiteral("csv"),
        QStringLiteral("pdf"),    QStringLiteral("GNU"),       QStringLiteral("GPL"),
        QStringLiteral("Ctrl"),   QStringLiteral("Shift"),     QStringLiteral("Esc"),
        // The key as its cap reads, and as Qt names it.
        QStringLiteral("Insert"), QStringLiteral("Ins"),
        // The licence's SPDX identifier, GPL-3.0-or-later.
        QStringLiteral("later"),
    };
    return words;
}

// Every text read, each with where it was read: "where\ttext".
class TextWalk {
public:
    void Add(const QString& where, const QString& text)
    {
        if (!text.isEmpty())
            m_texts << where + QLatin1Char('\t') + text;
    }

    void Action(const QAction* action, const QString& where)
    {
        if (action->isSeparator())
            return;
        const QString at = where + QLatin1Char('/') + action->objectName();
        Add(at + QStringLiteral(" text"), action->text());
        Add(at + QStringLiteral(" iconText"), action->iconText());
        Add(at + QStringLiteral(" toolTip"), action->toolTip());
        Add(at + QStringLiteral(" statusTip"), action->statusTip());
        Add(at + QStringLiteral(" whatsThis"), action->whatsThis());
        if (const QMenu* menu = action->menu())
            Menu(menu, at);
    }

    void Menu(const QMenu* menu, const QString& where)
    {
        const QString at = where + QStringLiteral("/menu ") + menu->objectName();
        Add(at + QStringLiteral(" title"), menu->title());
        for (const QAction* action : menu->actions())
            Action(action, at);
    }

    // The widget and everything in it, the pending parts aside.
    void Widget(const QWidget* root)
    {
        QList<const QWidget*> widgets{root};
        for (const QWidget* child : root->findChildren<QWidget*>())
            widgets << child;
        for (const QWidget* w : widgets) {
            const QString at = Where(w);
            Add(at + QStringLiteral(" windowTitle"), w->windowTitle());
            Add(at + QStringLiteral(" toolTip"), w->toolTip());
            Add(at + QStringLiteral(" statusTip"), w->statusTip());
            Add(at + QStringLiteral(" whatsThis"), w->whatsThis());
            if (const auto* label = qobject_cast<const QLabel*>(w))
                Add(at + QStringLiteral(" text"), label->text());
            if (const auto* button = qobject_cast<const QAbstractButton*>(w))
                Add(at + QStringLiteral(" text"), button->text());
            if (const auto* edit = qobject_cast<const QLineEdit*>(w))
                Add(at + QStringLiteral(" placeholder"), edit->placeholderText());
            if (const auto* group = qobject_cast<const QGroupBox*>(w))
                Add(at + QStringLiteral(" title"), group->title());
            if (const auto* progress = qobject_cast<const QProgressBar*>(w))
                Add(at + QStringLiteral(" format"), progress->format());
            if (const auto* menu = qobject_cast<const QMenu*>(w))
                Add(at + QStringLiteral(" title"), menu->title());
            if (const auto* tabs = qobject_cast<const QTabWidget*>(w))
                for (int i = 0; i < tabs->count(); ++i)
                    Add(at + QStringLiteral(" tab"), tabs->tabText(i));
            if (const auto* combo = qobject_cast<const QComboBox*>(w))
                for (int i = 0; i < combo->count(); ++i)
                    Add(at + QStringLiteral(" item"), combo->itemText(i));
            if (const auto* table = qobject_cast<const QTableWidget*>(w)) {
                for (int i = 0; i < table->columnCount(); ++i)
                    if (const QTableWidgetItem* item = table->horizontalHeaderItem(i))
                        Add(at + QStringLiteral(" column"), item->text());
                for (int i = 0; i < table->rowCount(); ++i)
                    if (const QTableWidgetItem* item = table->verticalHeaderItem(i))
                        Add(at + QStringLiteral(" row"), item->text());
            }
            if (const auto* browser = qobject_cast<const QTextBrowser*>(w))
                Add(at + QStringLiteral(" document"), browser->documentTitle());
            for (const QAction* action : w->actions())
                Action(action, at);
        }
    }

    const QStringList& Texts() const { return m_texts; }
    QStringList Sorted() const
    {
        QStringList sorted = m_texts;
        sorted.sort();
        return sorted;
    }

    // Those of the texts with a Cyrillic letter.
    QStringList Cyrillic() const
    {
        static const QRegularExpression letter(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
        QStringList found;
        for (const QString& entry : m_texts) {
            const QString text = entry.section(QLatin1Char('\t'), 1);
            if (!LanguageNeutral(text) && text.contains(letter))
                found << entry;
        }
        return found;
    }

    // Those with a Latin word of three letters or more that the Russian
    // interface does not use as it is.
    QStringList English() const
    {
        static const QRegularExpression word(QStringLiteral("(?<![A-Za-z])[A-Za-z]{3,}(?![A-Za-z])"));
        QStringList found;
        for (const QString& entry : m_texts) {
            const QString text = entry.section(QLatin1Char('\t'), 1);
            for (const QRegularExpressionMatch& m : word.globalMatch(text))
                if (!RussianAllowedWords().contains(m.captured(0))) {
                    found << entry;
                    break;
                }
        }
        return found;
    }

private:
    static QString Where(const QWidget* w)
    {
        QStringList path;
        for (; w; w = w->parentWidget())
            path.prepend(QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('#') + w->objectName());
        return path.join(QLatin1Char('/'));
    }

    QStringList m_texts;
};

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        m_app.reset();
        SetMessageBoxObserver(nullptr);
    }

    void everyTextFollowsTheLanguage_data();
    void everyTextFollowsTheLanguage();
    void aSwitchAtRunTimeGivesTheTextsOfAStartInTheLanguage();
    void theLanguageIsRememberedOrTakenFromTheLocale_data();
    void theLanguageIsRememberedOrTakenFromTheLocale();
    void theHelpOpensInTheInterfaceLanguage();
    void theEnglishWindowFitsItsTexts();
    void theEnglishMenusHaveTheirMnemonics();

private:
    bool Start(const QString& language)
    {
        m_window = StartFreshWindow(m_app, m_messages, language);
        if (!m_window || !QTest::qWaitForWindowExposed(m_window))
            return false;
        // Runs are here for what they show at their end.
        Controller().SetPace(std::make_shared<TestPace>(TestPace::Mode::Instant));
        FilesOf(m_window)->SetFileChooser([this](const FileRequest& request) {
            m_requests << request;
            return m_answers.isEmpty() ? FileChoice{} : m_answers.takeFirst();
        });
        return true;
    }
    RunController& Controller() const { return m_app->Controller(); }
    Actions& A() const { return m_app->Commands(); }

    // The language through its menu item, as the student chooses it; true
    // once the window has heard of it.
    bool Choose(InterfaceLanguage language)
    {
        QAction* item = A().language[language == InterfaceLanguage::English ? 1 : 0];
        if (!Trigger(item))
            return false;
        // The translators' change reaches the widgets as posted events.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return m_window->windowTitle() == MainWindow::WindowTitle() && item->isChecked();
    }

    // The window, its bars' menu and every action of the window's commands.
    TextWalk WalkWindow() const
    {
        TextWalk walk;
        walk.Widget(m_window);
        for (const QAction* action : A().All())
            walk.Action(action, QStringLiteral("Actions"));
        std::unique_ptr<QMenu> bars(m_window->createPopupMenu());
        walk.Menu(bars.get(), QStringLiteral("bars"));
        walk.Add(QStringLiteral("status message"), m_window->statusBar()->currentMessage());
        return walk;
    }

    // Opens the dialog through its action and reads it; the dialog is closed.
    bool WalkDialog(QAction* action, TextWalk& walk)
    {
        bool seen = false;
        WhenModal([&](QWidget* dialog) {
            walk.Widget(dialog);
            seen = true;
            if (auto* d = qobject_cast<QDialog*>(dialog))
                d->reject();
        });
        return Trigger(action) && seen;
    }

    // The file choosers' captions and filters, and the messages a failed save gives.
    void WalkFileCommands(TextWalk& walk)
    {
        m_requests.clear();
        m_messages.clear();
        QTest::mouseClick(SceneOf(m_window), Qt::LeftButton);
        for (QAction* action : {A().open, A().saveParameters, A().saveImage, A().exportData, A().report})
            Trigger(action);
        const QString unwritable = QStringLiteral("/nonexistent-dir/motion.csv");
        m_answers << FileChoice{unwritable, QString()};
        Trigger(A().exportData);
        for (const FileRequest& request : m_requests) {
            walk.Add(QStringLiteral("file dialog caption"), request.caption);
            for (const QString& filter : request.filters)
                walk.Add(QStringLiteral("file dialog filter"), filter);
        }
        QVERIFY(m_requests.size() >= 6);
        QCOMPARE(m_messages.size(), 1);
        // The reason is the system's own, in its own language; the path is the student's.
        walk.Add(QStringLiteral("message"),
                 m_messages.front().section(QStringLiteral(": "), 0, 0).remove(unwritable));
    }

    std::unique_ptr<Application> m_app;
    MainWindow* m_window = nullptr;
    QStringList m_messages;
    QList<FileRequest> m_requests;
    QList<FileChoice> m_answers;
};

void LanguageTest::everyTextFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("en");
    QTest::newRow("Russian") << QStringLiteral("ru");
}

void LanguageTest::everyTextFollowsTheLanguage()
{
    QFETCH(QString, language);
    const bool english = language == u"en";
    QVERIFY(Start(language));
    TextWalk walk;
    // Before a system, then each system with a run shown.
    walk.Widget(m_window);
    for (QAction* system : A().system) {
        QVERIFY(Trigger(system));
        QVERIFY(PlayShortRun(Controller()));
        const TextWalk shown = WalkWindow();
        for (const QString& entry : shown.Texts())
            walk.Add(entry.section(QLatin1Char('\t'), 0, 0), entry.section(QLatin1Char('\t'), 1));
    }
    QVERIFY(WalkDialog(A().about, walk));
    QVERIFY(WalkDialog(A().totalTimeOther, walk));
    WalkFileCommands(walk);
    QVERIFY(walk.Texts().size() > 300);

    const QStringList wrong = english ? walk.Cyrillic() : walk.English();
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("\n") + wrong.join(QLatin1Char('\n'))));
    // The walk reads what it should: the texts of the language itself.
    QVERIFY(english ? walk.English().size() > 100 : walk.Cyrillic().size() > 100);
}

void LanguageTest::aSwitchAtRunTimeGivesTheTextsOfAStartInTheLanguage()
{
    const auto showRun = [this] {
        QVERIFY(Trigger(A().system[4]));
        QLineEdit* mass = FormOf(m_window)->Fields().front();
        mass->setText(QStringLiteral("0.8"));
        QVERIFY(PlayShortRun(Controller()));
    };
    QVERIFY(Start(QStringLiteral("ru")));
    showRun();
    const QStringList russian = WalkWindow().Sorted();
    QVERIFY(Start(QStringLiteral("en")));
    showRun();
    const QStringList english = WalkWindow().Sorted();
    QVERIFY(english != russian);

    const std::shared_ptr<const RunResult> run = Controller().Result();
    QVERIFY(run);
    const int frame = Controller().FrameIndex();
    const QString timeShown = ScrubberOf(m_window)->TimeLabel()->text();
    QVERIFY(!timeShown.isEmpty());

    QVERIFY(Choose(InterfaceLanguage::Russian));
    QCOMPARE(WalkWindow().Sorted(), russian);
    QVERIFY(Choose(InterfaceLanguage::English));
    QCOMPARE(WalkWindow().Sorted(), english);

    // The run and the form's values are still the ones shown.
    QCOMPARE(Controller().Result(), run);
    QCOMPARE(Controller().FrameIndex(), frame);
    QCOMPARE(ScrubberOf(m_window)->TimeLabel()->text(), timeShown);
    QVERIFY(FormOf(m_window));
    QCOMPARE(FormOf(m_window)->Fields().front()->text(), QStringLiteral("0.8"));
    QCOMPARE(FormOf(m_window)->System(), SystemType::DynamicDamper);
    QVERIFY(Trigger(A().start));
    QVERIFY(WaitForRunEnd(Controller()));
    QCOMPARE(Controller().RunParameters().mass, 0.8);
    QVERIFY(m_messages.isEmpty());
}

void LanguageTest::theLanguageIsRememberedOrTakenFromTheLocale_data()
{
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<int>("expected");
    const int system = static_cast<int>(LanguageOfLocale(QLocale::system()));
    QTest::newRow("Russian") << QStringLiteral("ru") << static_cast<int>(InterfaceLanguage::Russian);
    QTest::newRow("English") << QStringLiteral("en") << static_cast<int>(InterfaceLanguage::English);
    QTest::newRow("nothing remembered") << QString() << system;
    QTest::newRow("an unknown code") << QStringLiteral("klingon") << system;
    QTest::newRow("a code in capitals") << QStringLiteral("EN") << system;
}

void LanguageTest::theLanguageIsRememberedOrTakenFromTheLocale()
{
    QFETCH(QString, remembered);
    QFETCH(int, expected);
    m_app.reset();
    QFile::remove(TestSettingsFile());
    if (!remembered.isNull())
        RememberLanguage(TestSettingsFile(), remembered);
    m_app = std::make_unique<Application>(TestSettingsFile());
    QVERIFY(m_app->InitInstance());
    m_window = m_app->Window();
    QCOMPARE(static_cast<int>(m_app->Language()), expected);
    QVERIFY(A().language[static_cast<std::size_t>(expected)]->isChecked());
    QVERIFY(!A().language[static_cast<std::size_t>(1 - expected)]->isChecked());
    QCOMPARE(m_window->windowTitle(), MainWindow::WindowTitle());

    // The other one, chosen, is remembered at once and comes back at the next start.
    const auto other = static_cast<InterfaceLanguage>(1 - expected);
    QVERIFY(Choose(other));
    QCOMPARE(QSettings(TestSettingsFile(), QSettings::IniFormat).value(QString::fromLatin1(kLanguageKey)).toString(),
             LanguageCode(other));
    m_app.reset();
    m_app = std::make_unique<Application>(TestSettingsFile());
    QVERIFY(m_app->InitInstance());
    m_window = m_app->Window();
    QCOMPARE(m_app->Language(), other);
    // Qt's own Russian texts are always at hand; English ones are Qt's own source texts.
    if (other == InterfaceLanguage::Russian)
        QVERIFY(m_app->QtTranslationLoaded());
}

void LanguageTest::theHelpOpensInTheInterfaceLanguage()
{
    QVERIFY(Start(QStringLiteral("en")));
    QVERIFY(Trigger(A().helpContents));
    QVERIFY(HelpOf(m_window));
    QCOMPARE(HelpOf(m_window)->Page(), QStringLiteral(":/help/en/index.html"));
    QVERIFY(Trigger(A().system[2]));
    QVERIFY(Trigger(A().helpContents));
    QCOMPARE(HelpOf(m_window)->Page(), QStringLiteral(":/help/en/system3.html"));
    const QString englishTitle = HelpOf(m_window)->windowTitle();
    QVERIFY(!englishTitle.contains(QRegularExpression(QStringLiteral("[А-Яа-яЁё]"))));

    // The open guide turns to the same page in Russian.
    QVERIFY(Choose(InterfaceLanguage::Russian));
    QCOMPARE(HelpOf(m_window)->Page(), QStringLiteral(":/help/system3.html"));
    // Titled by the page, now the Russian one.
    QCOMPARE(HelpOf(m_window)->windowTitle(), HelpOf(m_window)->Browser()->documentTitle());
    QVERIFY(HelpOf(m_window)->windowTitle().startsWith(QStringLiteral("Система 3")));
    QVERIFY(HelpOf(m_window)->Browser()->toPlainText().contains(QRegularExpression(QStringLiteral("[а-я]{4}"))));
    QVERIFY(Trigger(A().system[4]));
    QVERIFY(Trigger(A().helpContents));
    QCOMPARE(HelpOf(m_window)->Page(), QStringLiteral(":/help/system5.html"));
    QVERIFY(m_messages.isEmpty());
}

void LanguageTest::theEnglishWindowFitsItsTexts()
{
    QVERIFY(Start(QStringLiteral("en")));
    QVERIFY(Trigger(A().system[3]));
    QVERIFY(Trigger(A().showStyleBar)); // hidden at start; shown, it fits all the same
    QVERIFY(PlayShortRun(Controller()));
    for (const QSize size : {QSize(1600, 1000), QSize(1024, 700)}) {
        m_window->showNormal();
        m_window->resize(size);
        QTRY_COMPARE(m_window->size(), size);
        // Every command of the toolbars is on screen, none pushed into the
        // overflow, once the bars have laid themselves out anew.
        const auto offScreen = [this] {
            for (const QToolBar* bar : {ToolBarOf(m_window), StyleBarOf(m_window)})
                for (QAction* action : bar->actions())
                    if (const QWidget* button = bar->widgetForAction(action); button && !action->isSeparator()
                        && (!button->isVisible() || !bar->rect().contains(button->geometry())))
                        return action->objectName();
            return QString();
        };
        QTRY_VERIFY2(offScreen().isEmpty(), qPrintable(offScreen()));
        QVERIFY(SaveTestImage(m_window->grab().toImage(),
                              QStringLiteral("language_en_%1x%2").arg(size.width()).arg(size.height())));
        // The menu bar's titles all show.
        const QMenuBar* menu = MainMenuOf(m_window);
        for (QAction* title : menu->actions())
            QVERIFY2(menu->rect().contains(menu->actionGeometry(title)), qPrintable(title->text()));
    }
    // Each menu opened, for a person to look at.
    for (QAction* title : MainMenuOf(m_window)->actions()) {
        QMenu* menu = title->menu();
        menu->popup(m_window->mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QVERIFY(SaveTestImage(menu->grab().toImage(), QStringLiteral("language_en_menu_") + menu->objectName()));
        menu->hide();
    }
}

void LanguageTest::theEnglishMenusHaveTheirMnemonics()
{
    QVERIFY(Start(QStringLiteral("en")));
    // One '&' in each title and item, none twice in one menu; the speeds and
    // times are numbers, reached by the arrows alone.
    int marked = 0;
    const std::function<void(const QList<QAction*>&, const QString&)> check = [&](const QList<QAction*>& items,
                                                                                  const QString& where) {
        QSet<QChar> used;
        for (const QAction* action : items) {
            if (action->isSeparator())
                continue;
            const QString text = action->text();
            const qsizetype mark = text.indexOf(QLatin1Char('&'));
            if (mark < 0 && (text.startsWith(QChar(0xD7)) || text.endsWith(QStringLiteral(" s")) ||
                             text == QStringLiteral("Real Time")))
                continue;
            QVERIFY2(mark >= 0 && mark + 1 < text.size(), qPrintable(where + QStringLiteral(" → ") + text));
            QVERIFY2(!used.contains(text[mark + 1].toLower()), qPrintable(where + QStringLiteral(" → ") + text));
            used.insert(text[mark + 1].toLower());
            ++marked;
            if (action->menu())
                check(action->menu()->actions(), text);
        }
    };
    check(MainMenuOf(m_window)->actions(), QStringLiteral("menu bar"));
    QVERIFY(marked > 50);
}

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
