// The shell's parts on their own: the grid splitter, the total-time and About
// dialogs, the help window, the interface looks and the resources.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QSplitterHandle>
#include <QTabWidget>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QTextBrowser>
#include <QtTest>
#include <set>

#include "core/compute_run.h"
#include "core/system_table.h"
#include "res/resources.h"
#include "resotron_version.h"
#include "shell/about_dialog.h"
#include "shell/actions.h"
#include "shell/command_bars.h"
#include "shell/frame_readout.h"
#include "shell/pane_columns.h"
#include "shell/dock_placement.h"
#include "shell/help_window.h"
#include "shell/interface_style.h"
#include "shell/tests/controller_strings.h"
#include "shell/tests/splitter_drag.h"
#include "shell/total_time_dialog.h"
#include "tests/support/test_images.h"
#include "translations/interface_language.h"

using namespace resotron;

namespace {

// The items of a menu and of its submenus, depth first; separators left out.
QList<QAction*> Items(const QList<QAction*>& actions)
{
    // Flattens a menu tree depth first, so a caller can compare the command lists of two menus
    // directly, whatever their nesting.
    QList<QAction*> items;
    for (QAction* action : actions) {
        // A submenu's own entry is replaced by its items through recursion, so a title such as a
        // «Файл» entry never appears in the result.
        if (action->menu())
            items << Items(action->menu()->actions());
        else if (!action->isSeparator())
            items << action;
    }
    return items;
}

// Share of the image's pixels that differ from its corner pixel.
double InkShare(const QImage& image)
{
    // Any pixel that is not exactly equal to the corner pixel counts as ink, so the measure
    // assumes the corner shows background.
    const QRgb background = image.pixel(0, 0);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += image.pixel(x, y) != background;
    // For example, a 16×16 image with 64 pixels unlike its corner gives 64 / 256 = 0.25.
    return double(ink) / (image.width() * image.height());
}

// Builds a two-by-two PaneColumns and shows it. Once the window is exposed, the layout has real
// sizes, so tests can read them.
struct ColumnsFixture {
    PaneColumns columns;
    // The widgets as they were handed over, indexed [row][column], so tests can compare them with
    // Pane() and with the sizes afterwards.
    QWidget* panes[2][2];

    explicit ColumnsFixture(QSize size = QSize(1000, 800))
    {
        panes[0][0] = new QWidget;
        columns.SetForm(panes[0][0]);
        // The form at row 0, column 0 goes in through SetForm. The other three cells go in through
        // SetPane, named by row and column.
        for (const auto& [row, column] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
            panes[row][column] = new QWidget;
            columns.SetPane(row, column, panes[row][column]);
        }
        columns.resize(size);
        columns.show();
        QVERIFY(QTest::qWaitForWindowExposed(&columns));
    }
};

} // namespace

class ShellPartsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test function, so resource paths such as the help contents are
    // available to every test.
    void initTestCase() { InitResources(); }

    // QtTest runs each test with a _data twin once per row that the twin adds, and QFETCH reads
    // that row's values.
    void columnsKeepTheFormWholeAndTheOscillogramReadable_data();
    void columnsKeepTheFormWholeAndTheOscillogramReadable();
    void columnsKeepADraggedBarUntilTheNextForm();
    void resultsFollowTheWindowsWidthAndTheStudentsChoice();

    void timeDialogOpensAtTheTotalTime_data();
    void timeDialogOpensAtTheTotalTime();
    void timeDialogLabelFollowsTheSlider();
    void timeDialogOkAcceptsCancelAndEscapeReject_data();
    void timeDialogOkAcceptsCancelAndEscapeReject();

    void aboutDialogShowsNameAndVersion();
    void helpWindowShowsTheContentsOrFails();

    void looksAreDistinct();

    void everyMenuCommandHasItsPrompt();
    void retranslationSetsEveryTextButTheFilesNames();
    void promptAndTooltipSplitAtTheLastBreak();
    void toolbarsHaveNineteenAndFourButtonsWithImages();

    void frameReadoutTakesEachValueFromItsSeries_data();
    void frameReadoutTakesEachValueFromItsSeries();
    void frameReadoutText();
};

void ShellPartsTest::columnsKeepTheFormWholeAndTheOscillogramReadable_data()
{
    QTest::addColumn<QSize>("size");
    // The rows go from roomy, through the smallest window's panes, down to sizes below the panes'
    // least sums.
    QTest::newRow("wide and tall") << QSize(1500, 1000);
    QTest::newRow("the smallest window's panes") << QSize(1024, 590);
    QTest::newRow("shorter than two readable plots") << QSize(900, 480);
    QTest::newRow("tiny") << QSize(420, 320);
}

void ShellPartsTest::columnsKeepTheFormWholeAndTheOscillogramReadable()
{
    QFETCH(QSize, size);
    ColumnsFixture f(size);
    const QWidget* form = f.panes[0][0];
    const QWidget* diagram = f.panes[1][0];
    const QWidget* scene = f.panes[0][1];
    const QWidget* oscillogram = f.panes[1][1];
    const QString shown = QStringLiteral("form %1×%2, scene %3, oscillogram %4")
                              .arg(form->width())
                              .arg(form->height())
                              .arg(scene->height())
                              .arg(oscillogram->height());
    // Every pane keeps its least size; nothing is collapsed away.
    for (const QWidget* pane : {diagram, scene, oscillogram})
        QVERIFY2(pane->width() >= 200 && pane->height() >= 150, qPrintable(shown));
    const int column = f.columns.Column(1)->height();
    // The left column is pinned to 360 only when the width also leaves room for the right column's
    // 200 and the handle. With a 5-pixel handle that means at least 565, so the tiny row skips
    // this check.
    if (size.width() >= 360 + 200 + f.columns.handleWidth())
        QCOMPARE(f.columns.Column(0)->width(), 360);
    // The form keeps its 350 only when the left column also fits the diagram's 150 and the handle
    // between them.
    if (column >= 350 + 150 + f.columns.Column(0)->handleWidth())
        QVERIFY2(form->height() >= 350, qPrintable(shown));
    // The oscillogram is readable wherever the scene can spare the room, and
    // the scene gets the larger half of a tall column.
    QVERIFY2(oscillogram->height() >= std::min(PaneColumns::kReadablePlotHeight, column - 150 - 8), qPrintable(shown));
    // In a column that holds two readable plots plus 10 pixels, the scene must be at least as tall
    // as the oscillogram. One pixel is allowed for an odd split.
    if (column >= 2 * PaneColumns::kReadablePlotHeight + 10)
        QVERIFY2(scene->height() >= oscillogram->height() - 1, qPrintable(shown));
    // The window's extra width goes to the right column.
    f.columns.resize(size + QSize(300, 0));
    if (size.width() >= 360 + 200 + f.columns.handleWidth())
        QCOMPARE(f.columns.Column(0)->width(), 360);
}

void ShellPartsTest::columnsKeepADraggedBarUntilTheNextForm()
{
    ColumnsFixture f;
    // The first drag moves the outer bar 150 pixels right. The second moves the right column's bar
    // 100 pixels up, which shrinks the scene.
    DragBar(&f.columns, 150);
    DragBar(f.columns.Column(1), -100);
    const int left = f.columns.Column(0)->width();
    const int scene = f.panes[0][1]->height();
    // 510 is the 360 default plus the 150-pixel drag, so the drag is taken in full.
    QCOMPARE(left, 510);
    // Resizing the window must not undo either dragged bar.
    f.columns.resize(1100, 800);
    QCOMPARE(f.columns.Column(0)->width(), left);
    QCOMPARE(f.panes[0][1]->height(), scene);

    // A new form replaces the old one at once and undoes the dragging.
    QPointer<QWidget> old = f.panes[0][0];
    auto* fresh = new QWidget;
    f.columns.SetForm(fresh);
    QVERIFY(old.isNull());
    QCOMPARE(f.columns.Pane(0, 0), fresh);
    QVERIFY(fresh->isVisible());
    // The left column returns to its 360 default, so the earlier drag is forgotten.
    QCOMPARE(f.columns.Column(0)->width(), 360);
        // The other panes are the same widgets.
    QCOMPARE(f.columns.Pane(1, 0), f.panes[1][0]);
    QCOMPARE(f.columns.Pane(0, 1), f.panes[0][1]);
    QCOMPARE(f.columns.Pane(1, 1), f.panes[1][1]);
}

void ShellPartsTest::resultsFollowTheWindowsWidthAndTheStudentsChoice()
{
    QMainWindow window;
    auto* columns = new PaneColumns;
    window.setCentralWidget(columns);
    columns->SetForm(new QWidget);
    columns->SetPane(0, 1, new QWidget);
    auto* dock = new QDockWidget(QStringLiteral("Результаты"), &window);
    auto* results = new QWidget;
    dock->setWidget(results);
    window.addDockWidget(Qt::RightDockWidgetArea, dock);
    // The lambda gives the title under which the results appear as a tab in the scene's tab
    // widget.
    DockPlacement placement(dock, columns->SceneTabs(), results, [] { return QStringLiteral("Результаты"); });
    window.resize(1600, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTabWidget* tabs = columns->SceneTabs();
    const auto inTab = [&] { return tabs->indexOf(results) >= 0; };

    // One step of the script. It optionally resizes, optionally issues the show command, and then
    // states where the results must be.
    struct Step {
        const char* what;
        int width;           // 0: the width stays
        int show;            // -1: the choice stays; 0/1 the command
        bool docked, shown, tabbed;
    };
    // The steps check that the show choice outlives width changes. Hiding in a narrow window stays
    // hidden when the window widens, and showing twice while tabbed adds no second tab.
    const Step steps[] = {
        {"wide: in the dock", 1600, -1, true, true, false},
        {"narrow: a tab beside the form", 1024, -1, false, true, true},
        {"hidden in a narrow window", 0, 0, false, false, false},
        {"wide again: still hidden", 1500, -1, true, false, false},
        {"shown in a wide window", 0, 1, true, true, false},
        {"narrow again: tabbed", 1100, -1, false, true, true},
        {"shown again: no second tab", 0, 1, false, true, true},
    };
    for (const Step& step : steps) {
        if (step.width)
            placement.FitWidth(step.width);
        if (step.show >= 0)
            placement.SetShown(step.show == 1);
        // Lets the dock and the tab widget settle the visibility changes before they are read.
        QApplication::processEvents();
        QVERIFY2(placement.IsDocked() == step.docked, step.what);
        QVERIFY2(placement.IsShown() == step.shown, step.what);
        QVERIFY2(inTab() == step.tabbed, step.what);
        // The dock itself is visible only while the results are both docked and shown.
        QVERIFY2(dock->isVisible() == (step.docked && step.shown), step.what);
        QVERIFY2(!step.docked || !step.shown || dock->widget() == results, step.what);
        // The tab widget holds one tab besides the results, so it holds two tabs exactly when the
        // results are tabbed.
        QVERIFY2(tabs->count() == (step.tabbed ? 2 : 1), step.what);
        // Only a step that issues the show command requires the results tab to be brought to the
        // front.
        if (step.tabbed && step.show == 1)
            QVERIFY2(tabs->currentWidget() == results, step.what);
    }
    // The dock's own close button hides the results as the command does.
    placement.FitWidth(1600);
    placement.SetShown(true);
    dock->close();
    QVERIFY(!placement.IsShown());
}

void ShellPartsTest::timeDialogOpensAtTheTotalTime_data()
{
    QTest::addColumn<double>("total");
    QTest::addColumn<int>("position");
    QTest::newRow("default") << 20.0 << 20;
    // The slider starts at the whole seconds, cut off rather than rounded: 37.9 gives 37, not 38.
    QTest::newRow("truncated") << 37.9 << 37;
    // 5 and 400 are the slider's own limits, so these rows open it at either end.
    QTest::newRow("lowest") << 5.0 << 5;
    QTest::newRow("highest") << 400.0 << 400;
}

void ShellPartsTest::timeDialogOpensAtTheTotalTime()
{
    QFETCH(double, total);
    QFETCH(int, position);
    TotalTimeDialog dialog(total);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Выберите общее время расчета:"));
    QCOMPARE(dialog.Slider()->minimum(), 5);
    QCOMPARE(dialog.Slider()->maximum(), 400);
    QCOMPARE(dialog.Slider()->orientation(), Qt::Horizontal);
    QCOMPARE(dialog.Slider()->tickPosition(), QSlider::NoTicks);
    QCOMPARE(dialog.Slider()->value(), position);
    QCOMPARE(dialog.ValueLabel()->text(), QString::number(position));
    QCOMPARE(dialog.Seconds(), position);
}

void ShellPartsTest::timeDialogLabelFollowsTheSlider()
{
    TotalTimeDialog dialog(20);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.Slider()->setFocus();
    // End and Home move the slider to its maximum and minimum. Each label check shows that the
    // label updates on every change.
    QTest::keyClick(dialog.Slider(), Qt::Key_End);
    QCOMPARE(dialog.ValueLabel()->text(), QStringLiteral("400"));
    QTest::keyClick(dialog.Slider(), Qt::Key_Home);
    QCOMPARE(dialog.ValueLabel()->text(), QStringLiteral("5"));
    // Right moves one single step up from 5. The test requires only growth and a matching label,
    // not the size of the step.
    QTest::keyClick(dialog.Slider(), Qt::Key_Right);
    QCOMPARE(dialog.ValueLabel()->text(), QString::number(dialog.Slider()->value()));
    QVERIFY(dialog.Slider()->value() > 5);
    // A click in the channel pages towards it.
    const int before = dialog.Slider()->value();
    // The click lands 3 pixels from the right end of the channel. So a page step, or a jump,
    // towards it must raise the value.
    QTest::mouseClick(dialog.Slider(), Qt::LeftButton, {}, QPoint(dialog.Slider()->width() - 3, dialog.Slider()->height() / 2));
    QVERIFY(dialog.Slider()->value() > before);
    QCOMPARE(dialog.ValueLabel()->text(), QString::number(dialog.Slider()->value()));
    QCOMPARE(dialog.Seconds(), dialog.Slider()->value());
}

void ShellPartsTest::timeDialogOkAcceptsCancelAndEscapeReject_data()
{
    QTest::addColumn<QString>("close");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("OK") << "OK" << true;
    QTest::newRow("Enter") << "Enter" << true;
    QTest::newRow("Cancel") << "Cancel" << false;
    QTest::newRow("Esc") << "Esc" << false;
    QTest::newRow("close box") << "close" << false;
}

void ShellPartsTest::timeDialogOkAcceptsCancelAndEscapeReject()
{
    QFETCH(QString, close);
    QFETCH(bool, accepted);
    TotalTimeDialog dialog(20);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The value moves off the initial 20, so the closing check can show that the chosen 400
    // survives a rejection as well.
    dialog.Slider()->setValue(400);
    // Qt's standard buttons, in whatever language Qt's texts are.
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(buttons);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    QVERIFY(ok && cancel && ok->isDefault());
    // Exactly two push buttons exist: the box's OK and Cancel.
    QCOMPARE(dialog.findChildren<QPushButton*>().size(), 2);
    // The row's name picks the way of closing. The close box is modelled by close(), which rejects
    // the dialog.
    if (close == "OK")
        QTest::mouseClick(ok, Qt::LeftButton);
    else if (close == "Cancel")
        QTest::mouseClick(cancel, Qt::LeftButton);
    else if (close == "Enter")
        QTest::keyClick(&dialog, Qt::Key_Return);
    else if (close == "Esc")
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        dialog.close();
    QVERIFY(!dialog.isVisible());
    // The caller stores Seconds() only on acceptance.
    QCOMPARE(dialog.result(), int(accepted ? QDialog::Accepted : QDialog::Rejected));
    // Seconds() is not reset on rejection, so the caller must look at result() before using it.
    QCOMPARE(dialog.Seconds(), 400);
}

void ShellPartsTest::aboutDialogShowsNameAndVersion()
{
    AboutDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("О программе"));
    QStringList texts;
    const QLabel* icon = nullptr;
    // Collects every label's text. The icon is the last label that carries a pixmap.
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        texts << label->text();
        if (!label->pixmap().isNull())
            icon = label;
    }
    // The version comes from the build, the Qt version from the library in use.
    QVERIFY2(texts.contains(QStringLiteral("Resotron %1").arg(QString::fromLatin1(kProgramVersion))), qPrintable(texts.join('|')));
    // The build's version must start with two dot-separated numbers, such as 1.2.
    QVERIFY(QString::fromLatin1(kProgramVersion).contains(QRegularExpression(QStringLiteral("^\\d+\\.\\d+"))));
    QVERIFY(texts.contains(QStringLiteral("Библиотека Qt %1").arg(QString::fromLatin1(qVersion()))));
    QVERIFY(texts.join('\n').contains(QStringLiteral("GPL-3.0-or-later")));
    QVERIFY(icon);
    // More than a fifth of the icon's pixels must differ from its corner, so a blank or almost
    // empty pixmap fails.
    QVERIFY(InkShare(icon->pixmap().toImage()) > 0.2);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    SaveTestImage(dialog.grab().toImage(), QStringLiteral("about.png"));
    // Each non-empty label's text must fit its label's width in the label's own font, so no text
    // is cut off.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (!label->text().isEmpty())
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
    // Return triggers the default button, and the dialog must close as accepted.
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void ShellPartsTest::helpWindowShowsTheContentsOrFails()
{
    QWidget owner;
    auto* help = new HelpWindow(&owner);
    // A page that cannot be loaded makes ShowPage return false and leaves the window hidden.
    QVERIFY(!help->ShowPage(QStringLiteral(":/help/missing.html")));
    QVERIFY(!help->isVisible());
    QVERIFY(help->ShowPage(QString::fromLatin1(kHelpContentsPath)));
    QVERIFY(help->isVisible());
    // The help window has an owner but is shown as a separate top-level window.
    QVERIFY(help->isWindow());
    const QString text = help->Browser()->toPlainText();
    QVERIFY2(text.contains(QStringLiteral("Резонанс в линейных колебательных системах")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("руководство пользователя")));
}

void ShellPartsTest::looksAreDistinct()
{
    // A small window with bars, rendered in each look: every two renders
    // differ in a good share of their pixels.
    QMainWindow window;
    auto* bar = window.addToolBar(QStringLiteral("Standart"));
    Actions actions;
    bar->addActions(actions.styles->actions());
    // A checked style button puts a pressed button in the render, so checked states are drawn too.
    actions.style[1]->setChecked(true);
    window.menuBar()->addMenu(QStringLiteral("Тип системы"));
    window.menuBar()->addMenu(QStringLiteral("Настройки"));
    window.statusBar()->showMessage(QStringLiteral("Готово"));
    window.setCentralWidget(new QLineEdit(QStringLiteral("0.5")));
    window.resize(420, 160);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    std::vector<QImage> renders;
    // The four looks are rendered in turn on the same window, each grab taken after the new style
    // is installed.
    for (InterfaceStyle style : {InterfaceStyle::kStudio2005, InterfaceStyle::kOffice2003, InterfaceStyle::kOfficeXP,
                                 InterfaceStyle::kOffice2000}) {
        const QStyle* before = QApplication::style();
        InstallInterfaceStyle(style);
        // Compares style objects by address, so each install must put a new QStyle in place.
        QVERIFY(QApplication::style() != before); // a new style every time
        QApplication::processEvents();
        // Converted to RGB32, so the pixel comparison ignores alpha and format differences between
        // grabs.
        renders.push_back(window.grab().toImage().convertToFormat(QImage::Format_RGB32));
        SaveTestImage(renders.back(), QStringLiteral("look_%1.png").arg(renders.size()));
    }
    for (std::size_t i = 0; i < renders.size(); ++i)
        for (std::size_t j = i + 1; j < renders.size(); ++j) {
            QCOMPARE(renders[i].size(), renders[j].size());
            int differing = 0;
            for (int y = 0; y < renders[i].height(); ++y)
                for (int x = 0; x < renders[i].width(); ++x)
                    differing += renders[i].pixel(x, y) != renders[j].pixel(x, y);
            // More than a tenth of the pixels must differ. For the 420×160 window that is over
            // 6720 of 67200 pixels.
            const double share = double(differing) / (renders[i].width() * renders[i].height());
            QVERIFY2(share > 0.1, qPrintable(QString("looks %1 and %2 differ in %3").arg(i).arg(j).arg(share)));
        }
}

void ShellPartsTest::everyMenuCommandHasItsPrompt()
{
    Actions actions;
    QMenuBar bar;
    FillMainMenu(&bar, actions);
    QSet<QAction*> seen;
    int exits = 0;
    const QList<QAction*> main = Items(bar.actions());
    for (QAction* action : main) {
        QVERIFY2(!action->text().isEmpty(), qPrintable(action->objectName()));
        QVERIFY2(!action->statusTip().isEmpty(), qPrintable(action->text()));
        // Each command once in the main menu; «Выход» ends both «Файл» and «Настройки».
        QVERIFY2(!seen.contains(action) || (action == actions.exit && exits++ == 0), qPrintable(action->text()));
        seen.insert(action);
    }
    // With the two languages of «Язык / Language».
    QCOMPARE(seen.size(), qsizetype(72));
    QCOMPARE(exits, 1);
    // Every action but the two buttons' own is in the main menu.
    QCOMPARE(actions.All().size(), qsizetype(74));
    QVERIFY(!seen.contains(actions.totalTimeButton) && !seen.contains(actions.speedButton));

    // The total-time button's drop-down holds the same eleven items as «Время расчета».
    std::unique_ptr<QMenu> popup(NewTotalTimeMenu(actions, nullptr));
    QCOMPARE(popup->title(), QStringLiteral("Общее время расчета"));
    const QList<QAction*> times = Items(popup->actions());
    QCOMPARE(times.size(), qsizetype(11));
    // The fourth top-level menu, flattened, must list the same eleven actions in the same order as
    // the drop-down.
    QCOMPARE(Items(bar.actions()[3]->menu()->actions()), times);
    QCOMPARE(popup->actions().size(), qsizetype(12));
    // Twelve entries with a separator at index 10 means the drop-down sets its last item apart,
    // which Items() hides from the comparison.
    QVERIFY(popup->actions()[10]->isSeparator());
    // The speed button's holds the same six speeds as «Старт/Стоп» → «Скорость».
    std::unique_ptr<QMenu> speeds(NewSpeedMenu(actions, nullptr));
    QCOMPARE(speeds->title(), QStringLiteral("Скорость"));
    QCOMPARE(speeds->actions().size(), qsizetype(6));
    // The last entry of the sixth top-level menu is the «Скорость» submenu. Its actions must be
    // the very same objects as the speed button's menu.
    QCOMPARE(bar.actions()[5]->menu()->actions().back()->menu()->actions(), speeds->actions());
    // The menu names a system in the words of its prompt, with a mnemonic.
    QCOMPARE(actions.system[1]->text(), QStringLiteral("&Затухающий осциллятор"));
    QCOMPARE(actions.system[1]->statusTip(), QStringLiteral("Затухающий осциллятор"));
}

void ShellPartsTest::promptAndTooltipSplitAtTheLastBreak()
{
    // The status prompt and the tooltip of a command; a command the bars do
    // not show has Qt's tooltip, its text without the mnemonic's marker.
    Actions actions;
    // Key names come from Qt in the platform's native form, so the expected tooltips follow
    // whatever Qt names them, while the prompts keep fixed text.
    const QString space = QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText);
    const QString escape = QKeySequence(Qt::Key_Escape).toString(QKeySequence::NativeText);
    const QString shiftF5 = QKeySequence(Qt::SHIFT | Qt::Key_F5).toString(QKeySequence::NativeText);
    // Each case pairs a command's status prompt with its tooltip. A short tooltip, a keyed tooltip
    // and a full-length tooltip are all covered.
    const struct {
        QAction* action;
        QString prompt;
        QString tooltip;
    } cases[] = {
        {actions.style[2], "Интерфейс в стиле Microsoft Office XP", "Стиль Office XP"},
        {actions.system[4], "Линейный резонансный динамический демпфер", "Линейный резонансный динамический демпфер"},
        {actions.totalTime[7], "Общее время расчета: 150 с", "150 с"},
        {actions.totalTimeOther, "Выбрать другое общее время расчета", "Другое"},
        {actions.showStyleBar, "Отображать панель стилей интерфейса?", "Отображать панель стилей интерфейса"},
        {actions.exit, "Выход из программы", "Выход"},
        {actions.totalTimeButton, "Выбрать общее время расчета", "Выбрать общее время расчета"},
        {actions.pause, "Приостановить воспроизведение или продолжить его (Пробел)", "Пауза (" + space + ")"},
        {actions.stop, "Останов модели (Esc или Shift+F5)", "Останов модели (" + escape + ", " + shiftF5 + ")"},
        {actions.speedButton, "Выбрать скорость воспроизведения", "Скорость"},
        {actions.speed[1], "Скорость воспроизведения: ×0.5", "×0.5"},
        {actions.sweep,
         "Снять АЧХ по точкам: рассчитать движение при многих частотах воздействия и измерить установившиеся "
         "амплитуду и фазу",
         "Снять АЧХ по точкам"},
        {actions.recent[2], "Открыть этот файл параметров", "3 Недавний файл"},
    };
    // Both texts are compared exactly, including the keys in parentheses and the ', ' that joins
    // two keys.
    for (const auto& c : cases) {
        QCOMPARE(c.action->statusTip(), c.prompt);
        QCOMPARE(c.action->toolTip(), c.tooltip);
    }
}

void ShellPartsTest::toolbarsHaveNineteenAndFourButtonsWithImages()
{
    Actions actions;
    QToolBar main;
    FillMainToolBar(&main, actions);
    QToolBar styles;
    FillStyleBar(&styles, actions);
    int buttons = 0;
    // Groups start at 1 because n separators split a bar into n + 1 groups, so 5 groups means 4
    // separators.
    int groups = 1;
    for (QAction* action : main.actions())
        action->isSeparator() ? ++groups : ++buttons;
    QCOMPARE(buttons, 19);
    QCOMPARE(groups, 5);
    QCOMPARE(styles.actions().size(), qsizetype(4));
    QCOMPARE(styles.toolButtonStyle(), Qt::ToolButtonTextBesideIcon);

    // 19 main buttons, 4 style buttons and the 4 extra commands make 27 actions with images.
    QList<QAction*> all = main.actions() + styles.actions();
    // The frame steps and the pins have images for their menu items.
    all << actions.frameBack << actions.frameForward << actions.pin << actions.clearPins;
    std::set<QByteArray> renders;
    for (QAction* action : all) {
        if (action->isSeparator())
            continue;
        QVERIFY2(!action->icon().isNull(), qPrintable(action->objectName()));
        // A tooltip must not keep the mnemonic's '&'.
        QVERIFY2(!action->toolTip().isEmpty() && !action->toolTip().contains(QLatin1Char('&')),
                 qPrintable(action->objectName()));
        // Each image is painted onto a transparent square at 16 and at 24 pixels. Over a tenth of
        // its pixels must differ from the corner, so an icon missing at either size fails.
        for (const int size : {16, 24}) {
            QImage image(size, size, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            action->icon().paint(&painter, image.rect());
            painter.end();
            QVERIFY2(InkShare(image) > 0.1, qPrintable(QString("%1 at %2").arg(action->objectName()).arg(size)));
            if (size == 16)
                renders.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
        }
    }
    // 27 entries for 27 actions proves that no two icons render alike at 16 pixels.
    QCOMPARE(renders.size(), std::size_t(27)); // all images different
    QCOMPARE(actions.style[0]->iconText(), QStringLiteral("2005"));
    QCOMPARE(actions.style[3]->iconText(), QStringLiteral("2000"));
}

void ShellPartsTest::frameReadoutTakesEachValueFromItsSeries_data()
{
    QTest::addColumn<SystemType>("system");
    QTest::addColumn<double>("step");
    // Five systems times two steps make ten rows, named by the system's integer value.
    for (const SystemType system : {SystemType::Free, SystemType::Damped, SystemType::Driven, SystemType::DrivenDamped,
                                    SystemType::DynamicDamper})
        for (const double step : {0.01, 0.1})
            QTest::addRow("system %d, step %g", int(system), step) << system << step;
}

// t and x are the load's sample; v is the phase portrait's where there is one
// and otherwise the slope of the load between the frame's neighbours; y only
// for the damper.
void ShellPartsTest::frameReadoutTakesEachValueFromItsSeries()
{
    QFETCH(SystemType, system);
    QFETCH(double, step);
    RunSettings settings;
    settings.system = system;
    settings.step = step;
    settings.totalTime = 20;
    const RunResult run = ComputeRun(Parameters(), settings);
    const int last = run.FrameCount() - 1;
    // More than 100 frames keep the sampled frames apart from one another and from the ends.
    QVERIFY(last > 100);
    const bool portrait = Describe(system).Offers(DiagramKind::PhasePortrait);
    // Both ends and their neighbours are sampled, so the one-sided differences at the ends get
    // checked too.
    for (const int frame : {0, 1, last / 3, last / 2 + 1, last - 1, last}) {
        const auto i = static_cast<std::size_t>(frame);
        const FrameValues values = ReadFrame(run, frame);
        QCOMPARE(values.t, run.load[i].first);
        QCOMPARE(values.x, run.load[i].second);
        // Only the dynamic damper has a y value, and it is the damper series at the same index.
        QCOMPARE(values.y.has_value(), system == SystemType::DynamicDamper);
        if (values.y)
            QCOMPARE(*values.y, run.damper[i].second);
        if (portrait) {
            QCOMPARE(values.v, run.diagram[i].second);
            continue;
        }
        // At frame 0 the difference runs forward over load[0] and load[1]. At the last frame it
        // runs backward. Inside the run it spans the two neighbours, over two intervals.
        const std::size_t before = frame > 0 ? i - 1 : i;
        const std::size_t after = frame < last ? i + 1 : i;
        const double slope =
            (run.load[after].second - run.load[before].second) / (run.load[after].first - run.load[before].first);
        QCOMPARE(values.v, slope);
    }
    // The same difference on a run with a phase portrait comes close to the
    // portrait's exact velocity: it is a velocity, not merely a slope.
    if (portrait && step == 0.01) {
        // A copy that claims to be Driven is read without a portrait, so ReadFrame returns the
        // difference over the very same samples.
        RunResult withoutPortrait = run;
        withoutPortrait.system = SystemType::Driven;
        for (const int frame : {1, last / 3, last / 2, last - 1}) {
            const double exact = run.diagram[static_cast<std::size_t>(frame)].second;
            // The tolerance is 1% of the exact velocity plus 0.001. For example, an exact 2 m/s
            // allows a gap under 0.021.
            QVERIFY2(std::abs(ReadFrame(withoutPortrait, frame).v - exact) < 0.01 * (std::abs(exact) + 0.1),
                     qPrintable(QString::number(frame)));
        }
    }
}

// The readout joins its fields with four spaces. The expected text shows t with two decimals, x
// with four significant digits and v with three decimals.
void ShellPartsTest::frameReadoutText()
{
    FrameValues values;
    values.t = 12.3456;
    values.x = -0.012345;
    values.v = 1.5;
    // 12.3456 gives 12.35, -0.012345 gives -0.01235, and 1.5 is padded to 1.500.
    QCOMPARE(FrameReadoutText(values), QStringLiteral("t = 12.35 с    x = -0.01235 м    v = 1.500 м/с"));
    // Setting y appends a fourth field. Without it the damper field is left out entirely.
    values.y = 0.25;
    QCOMPARE(FrameReadoutText(values), QStringLiteral("t = 12.35 с    x = -0.01235 м    v = 1.500 м/с    y = 0.25 м"));
}

void ShellPartsTest::retranslationSetsEveryTextButTheFilesNames()
{
    // Qt's Russian key names in the tooltips from the start, as the program has them.
    InstalledTranslation translation;
    // Russian is installed before the actions are built, so the first snapshot already holds Qt's
    // Russian key names in the tooltips.
    translation.Install(InterfaceLanguage::Russian);
    Actions actions;
    QMenuBar bar;
    FillMainMenu(&bar, actions);
    // One entry per action, with its four texts joined by '|', so one list comparison checks every
    // text of every action.
    const auto texts = [&actions] {
        QStringList all;
        for (const QAction* action : actions.All())
            all << action->text() + QLatin1Char('|') + action->statusTip() + QLatin1Char('|') + action->toolTip() +
                       QLatin1Char('|') + action->iconText();
        return all;
    };
    const QStringList russian = texts();
    // A remembered file shows its name at its place, as the file commands set it.
    actions.recent[0]->setText(QStringLiteral("&1 опыт.resotron"));
    actions.recent[0]->setStatusTip(QStringLiteral("/home/student/опыт.resotron"));
    actions.recent[0]->setVisible(true);
    actions.recent[1]->setVisible(false);

    QVERIFY(translation.Install(InterfaceLanguage::English));
    actions.Retranslate();
    RetranslateMenus(&bar);
    const QStringList english = texts();
    QCOMPARE(english.size(), russian.size());
    static const QRegularExpression cyrillic(QStringLiteral("[А-Яа-яЁё]"));
    // The file's name, the language's own name «Русский» and the «Язык» menu may keep Cyrillic.
    // Every other text must have none.
    for (const QString& text : english)
        if (!text.contains(QStringLiteral("опыт.resotron")) && !text.contains(QStringLiteral("Русский")) &&
            !text.contains(QStringLiteral("Язык")))
            QVERIFY2(!text.contains(cyrillic), qPrintable(text));
    QCOMPARE(actions.recent[0]->text(), QStringLiteral("&1 опыт.resotron"));
    // A hidden recent entry does get its translated default text.
    QCOMPARE(actions.recent[1]->text(), QStringLiteral("&2 Recent File"));
    // The keys stay in the tooltips, once, in Qt's English names.
    QCOMPARE(actions.pause->toolTip(), QStringLiteral("Pause (Space)"));
    QCOMPARE(actions.start->toolTip(), QStringLiteral("Run Model (F5)"));
    // No top-level menu title may keep Cyrillic, except an empty one.
    for (QAction* title : bar.actions())
        QVERIFY2(!title->text().contains(cyrillic) || title->text().isEmpty(), qPrintable(title->text()));
    QCOMPARE(bar.actions()[0]->text(), QStringLiteral("&File"));

    // Back in Russian, every text is the source's again.
    QVERIFY(translation.Install(InterfaceLanguage::Russian));
    // Hiding the remembered file lets its entry take the default text again, so the whole snapshot
    // can match the first one.
    actions.recent[0]->setVisible(false);
    actions.Retranslate();
    RetranslateMenus(&bar);
    QCOMPARE(texts(), russian);
    QCOMPARE(bar.actions()[0]->text(), QStringLiteral("&Файл"));
}

// QTEST_MAIN creates the application object and runs every private slot as a test. The moc include
// is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ShellPartsTest)
#include "shell_parts_test.moc"
