// The shell's parts on their own: the grid splitter, the total-time and About
// dialogs, the help window, the interface looks and the resources.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDialogButtonBox>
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
#include "shell/grid_splitter.h"
#include "shell/help_window.h"
#include "shell/interface_style.h"
#include "shell/tests/controller_strings.h"
#include "shell/total_time_dialog.h"
#include "tests/support/test_images.h"
#include "translations/interface_language.h"

using namespace resotron;

namespace {

// The items of a menu and of its submenus, depth first; separators left out.
QList<QAction*> Items(const QList<QAction*>& actions)
{
    QList<QAction*> items;
    for (QAction* action : actions) {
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
    const QRgb background = image.pixel(0, 0);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += image.pixel(x, y) != background;
    return double(ink) / (image.width() * image.height());
}

struct SplitterFixture {
    GridSplitter splitter;
    QWidget* panes[2][2];

    explicit SplitterFixture(QSize size = QSize(1000, 800))
    {
        splitter.resize(size);
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 2; ++column) {
                panes[row][column] = new QWidget;
                splitter.SetPane(row, column, panes[row][column],
                                 QSize(column == 0 ? 360 : 400, row == 0 ? 350 : 300));
            }
        splitter.show();
        splitter.RecalcLayout();
    }
};

} // namespace

class ShellPartsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitResources(); }

    void splitterGivesTheFirstColumnAndRowTheirIdealSizes();
    void splitterDragSetsTheIdealSizeOnRelease_data();
    void splitterDragSetsTheIdealSizeOnRelease();
    void splitterEscapeCancelsTheDrag();
    void splitterReplacedPaneRestoresIdealSizes();
    void splitterTooSmallForTheIdealSizes();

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

void ShellPartsTest::splitterGivesTheFirstColumnAndRowTheirIdealSizes()
{
    SplitterFixture f;
    const int b = GridSplitter::kBorder;
    const int gap = GridSplitter::kGap;
    QCOMPARE(f.panes[0][0]->geometry(), QRect(b, b, 360, 350));
    QCOMPARE(f.panes[1][0]->geometry().width(), 360);
    QCOMPARE(f.panes[0][1]->geometry().height(), 350);
    // The second column and row take everything that remains.
    const int x1 = 360 + 2 * b + gap + b;
    const int y1 = 350 + 2 * b + gap + b;
    QCOMPARE(f.panes[1][1]->geometry(), QRect(x1, y1, 1000 - x1 - b, 800 - y1 - b));
    // One bar across both rows, one across both columns.
    QCOMPARE(f.splitter.ColumnBar(), QRect(360 + 2 * b, 0, gap, 800));
    QCOMPARE(f.splitter.RowBar(), QRect(0, 350 + 2 * b, 1000, gap));
}

void ShellPartsTest::splitterDragSetsTheIdealSizeOnRelease_data()
{
    QTest::addColumn<QPoint>("grab");  // relative to the crossing of the bars
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<QSize>("pane");   // of pane (0, 0) afterwards
    QTest::newRow("column bar") << QPoint(1, 100) << QPoint(140, 70) << QSize(500, 350);
    QTest::newRow("row bar") << QPoint(100, 1) << QPoint(-60, -150) << QSize(360, 200);
    QTest::newRow("crossing") << QPoint(1, 1) << QPoint(-60, 50) << QSize(300, 400);
    QTest::newRow("column bar beyond the edge") << QPoint(1, 100) << QPoint(5000, 0)
                                                << QSize(1000 - GridSplitter::kGap - 4 * GridSplitter::kBorder, 350);
}

void ShellPartsTest::splitterDragSetsTheIdealSizeOnRelease()
{
    QFETCH(QPoint, grab);
    QFETCH(QPoint, move);
    QFETCH(QSize, pane);
    SplitterFixture f;
    const QPoint crossing(f.splitter.ColumnBar().left(), f.splitter.RowBar().top());
    const QPoint start = crossing + grab;
    QTest::mousePress(&f.splitter, Qt::LeftButton, {}, start);
    QMouseEvent moveEvent(QEvent::MouseMove, start + move, f.splitter.mapToGlobal(start + move), Qt::NoButton,
                          Qt::LeftButton, {});
    QApplication::sendEvent(&f.splitter, &moveEvent);
    // Only a tracker moves while dragging.
    QCOMPARE(f.panes[0][0]->size(), QSize(360, 350));
    QTest::mouseRelease(&f.splitter, Qt::LeftButton, {}, start + move);
    QCOMPARE(f.panes[0][0]->size(), pane);
    QCOMPARE(f.splitter.IdealColumnWidth(), pane.width());
    QCOMPARE(f.splitter.IdealRowHeight(), pane.height());
}

void ShellPartsTest::splitterEscapeCancelsTheDrag()
{
    SplitterFixture f;
    const QPoint start = f.splitter.ColumnBar().center();
    QTest::mousePress(&f.splitter, Qt::LeftButton, {}, start);
    QMouseEvent moveEvent(QEvent::MouseMove, start + QPoint(100, 0), f.splitter.mapToGlobal(start + QPoint(100, 0)),
                          Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&f.splitter, &moveEvent);
    QTest::keyClick(&f.splitter, Qt::Key_Escape);
    QTest::mouseRelease(&f.splitter, Qt::LeftButton, {}, start + QPoint(100, 0));
    QCOMPARE(f.panes[0][0]->size(), QSize(360, 350));
}

void ShellPartsTest::splitterReplacedPaneRestoresIdealSizes()
{
    SplitterFixture f;
    QPointer<QWidget> old = f.panes[0][0];
    const QPoint start = f.splitter.ColumnBar().topLeft() + QPoint(1, 1);
    QTest::mousePress(&f.splitter, Qt::LeftButton, {}, start);
    QTest::mouseRelease(&f.splitter, Qt::LeftButton, {}, start + QPoint(200, 200));
    QVERIFY(f.panes[0][0]->width() > 500);

    f.splitter.DeletePane(0, 0);
    QVERIFY(old.isNull()); // destroyed at once
    QVERIFY(!f.splitter.Pane(0, 0));
    auto* fresh = new QWidget;
    f.splitter.SetPane(0, 0, fresh, QSize(360, 350));
    f.splitter.RecalcLayout();
    QCOMPARE(fresh->size(), QSize(360, 350));
    QCOMPARE(f.panes[1][0]->width(), 360);
    QCOMPARE(f.panes[0][1]->height(), 350);
    QVERIFY(fresh->isVisible());
}

void ShellPartsTest::splitterTooSmallForTheIdealSizes()
{
    SplitterFixture f(QSize(200, 150));
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column) {
            const QRect r = f.panes[row][column]->geometry();
            QVERIFY2(r.width() >= 0 && r.height() >= 0, qPrintable(QString("%1,%2").arg(row).arg(column)));
            QVERIFY(QRect(0, 0, 200, 150).contains(r.topLeft()));
        }
    QCOMPARE(f.panes[0][0]->geometry().right() + 1 + GridSplitter::kBorder + GridSplitter::kGap + 2 * GridSplitter::kBorder
                 + f.panes[0][1]->width(),
             200);
    // Growing again brings the ideal sizes back.
    f.splitter.resize(1000, 800);
    QCOMPARE(f.panes[0][0]->size(), QSize(360, 350));
}

void ShellPartsTest::timeDialogOpensAtTheTotalTime_data()
{
    QTest::addColumn<double>("total");
    QTest::addColumn<int>("position");
    QTest::newRow("default") << 20.0 << 20;
    QTest::newRow("truncated") << 37.9 << 37;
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
    QTest::keyClick(dialog.Slider(), Qt::Key_End);
    QCOMPARE(dialog.ValueLabel()->text(), QStringLiteral("400"));
    QTest::keyClick(dialog.Slider(), Qt::Key_Home);
    QCOMPARE(dialog.ValueLabel()->text(), QStringLiteral("5"));
    QTest::keyClick(dialog.Slider(), Qt::Key_Right);
    QCOMPARE(dialog.ValueLabel()->text(), QString::number(dialog.Slider()->value()));
    QVERIFY(dialog.Slider()->value() > 5);
    // A click in the channel pages towards it.
    const int before = dialog.Slider()->value();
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
    dialog.Slider()->setValue(400);
    // Qt's standard buttons, in whatever language Qt's texts are.
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(buttons);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    QVERIFY(ok && cancel && ok->isDefault());
    QCOMPARE(dialog.findChildren<QPushButton*>().size(), 2);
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
    QCOMPARE(dialog.Seconds(), 400);
}

void ShellPartsTest::aboutDialogShowsNameAndVersion()
{
    AboutDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("О программе"));
    QStringList texts;
    const QLabel* icon = nullptr;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        texts << label->text();
        if (!label->pixmap().isNull())
            icon = label;
    }
    // The version comes from the build, the Qt version from the library in use.
    QVERIFY2(texts.contains(QStringLiteral("Resotron %1").arg(QString::fromLatin1(kProgramVersion))), qPrintable(texts.join('|')));
    QVERIFY(QString::fromLatin1(kProgramVersion).contains(QRegularExpression(QStringLiteral("^\\d+\\.\\d+"))));
    QVERIFY(texts.contains(QStringLiteral("Библиотека Qt %1").arg(QString::fromLatin1(qVersion()))));
    QVERIFY(texts.join('\n').contains(QStringLiteral("GPL-3.0-or-later")));
    QVERIFY(icon);
    QVERIFY(InkShare(icon->pixmap().toImage()) > 0.2);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    SaveTestImage(dialog.grab().toImage(), QStringLiteral("about.png"));
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (!label->text().isEmpty())
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void ShellPartsTest::helpWindowShowsTheContentsOrFails()
{
    QWidget owner;
    auto* help = new HelpWindow(&owner);
    QVERIFY(!help->ShowPage(QStringLiteral(":/help/missing.html")));
    QVERIFY(!help->isVisible());
    QVERIFY(help->ShowPage(QString::fromLatin1(kHelpContentsPath)));
    QVERIFY(help->isVisible());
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
    actions.style[1]->setChecked(true);
    window.menuBar()->addMenu(QStringLiteral("Тип системы"));
    window.menuBar()->addMenu(QStringLiteral("Настройки"));
    window.statusBar()->showMessage(QStringLiteral("Готово"));
    window.setCentralWidget(new QLineEdit(QStringLiteral("0.5")));
    window.resize(420, 160);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    std::vector<QImage> renders;
    for (InterfaceStyle style : {InterfaceStyle::kStudio2005, InterfaceStyle::kOffice2003, InterfaceStyle::kOfficeXP,
                                 InterfaceStyle::kOffice2000}) {
        const QStyle* before = QApplication::style();
        InstallInterfaceStyle(style);
        QVERIFY(QApplication::style() != before); // a new style every time
        QApplication::processEvents();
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
    QCOMPARE(seen.size(), qsizetype(65));
    QCOMPARE(exits, 1);
    // Every action but the two buttons' own is in the main menu.
    QCOMPARE(actions.All().size(), qsizetype(67));
    QVERIFY(!seen.contains(actions.totalTimeButton) && !seen.contains(actions.speedButton));

    // The total-time button's drop-down holds the same eleven items as «Время расчета».
    std::unique_ptr<QMenu> popup(NewTotalTimeMenu(actions, nullptr));
    QCOMPARE(popup->title(), QStringLiteral("Общее время расчета"));
    const QList<QAction*> times = Items(popup->actions());
    QCOMPARE(times.size(), qsizetype(11));
    QCOMPARE(Items(bar.actions()[3]->menu()->actions()), times);
    QCOMPARE(popup->actions().size(), qsizetype(12));
    QVERIFY(popup->actions()[10]->isSeparator());
    // The speed button's holds the same six speeds as «Старт/Стоп» → «Скорость».
    std::unique_ptr<QMenu> speeds(NewSpeedMenu(actions, nullptr));
    QCOMPARE(speeds->title(), QStringLiteral("Скорость"));
    QCOMPARE(speeds->actions().size(), qsizetype(6));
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
    const QString space = QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText);
    const QString escape = QKeySequence(Qt::Key_Escape).toString(QKeySequence::NativeText);
    const QString shiftF5 = QKeySequence(Qt::SHIFT | Qt::Key_F5).toString(QKeySequence::NativeText);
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
    int groups = 1;
    for (QAction* action : main.actions())
        action->isSeparator() ? ++groups : ++buttons;
    QCOMPARE(buttons, 19);
    QCOMPARE(groups, 6);
    QCOMPARE(styles.actions().size(), qsizetype(4));
    QCOMPARE(styles.toolButtonStyle(), Qt::ToolButtonTextBesideIcon);

    QList<QAction*> all = main.actions() + styles.actions();
    // The frame steps and the pins have images for their menu items.
    all << actions.frameBack << actions.frameForward << actions.pin << actions.clearPins;
    std::set<QByteArray> renders;
    for (QAction* action : all) {
        if (action->isSeparator())
            continue;
        QVERIFY2(!action->icon().isNull(), qPrintable(action->objectName()));
        QVERIFY2(!action->toolTip().isEmpty() && !action->toolTip().contains(QLatin1Char('&')),
                 qPrintable(action->objectName()));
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
    QCOMPARE(renders.size(), std::size_t(27)); // all images different
    QCOMPARE(actions.style[0]->iconText(), QStringLiteral("2005"));
    QCOMPARE(actions.style[3]->iconText(), QStringLiteral("2000"));
}

void ShellPartsTest::frameReadoutTakesEachValueFromItsSeries_data()
{
    QTest::addColumn<SystemType>("system");
    QTest::addColumn<double>("step");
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
    QVERIFY(last > 100);
    const bool portrait = Describe(system).diagrams.empty();
    for (const int frame : {0, 1, last / 3, last / 2 + 1, last - 1, last}) {
        const auto i = static_cast<std::size_t>(frame);
        const FrameValues values = ReadFrame(run, frame);
        QCOMPARE(values.t, run.load[i].first);
        QCOMPARE(values.x, run.load[i].second);
        QCOMPARE(values.y.has_value(), system == SystemType::DynamicDamper);
        if (values.y)
            QCOMPARE(*values.y, run.damper[i].second);
        if (portrait) {
            QCOMPARE(values.v, run.diagram[i].second);
            continue;
        }
        const std::size_t before = frame > 0 ? i - 1 : i;
        const std::size_t after = frame < last ? i + 1 : i;
        const double slope =
            (run.load[after].second - run.load[before].second) / (run.load[after].first - run.load[before].first);
        QCOMPARE(values.v, slope);
    }
    // The same difference on a run with a phase portrait comes close to the
    // portrait's exact velocity: it is a velocity, not merely a slope.
    if (portrait && step == 0.01) {
        RunResult withoutPortrait = run;
        withoutPortrait.system = SystemType::Driven;
        for (const int frame : {1, last / 3, last / 2, last - 1}) {
            const double exact = run.diagram[static_cast<std::size_t>(frame)].second;
            QVERIFY2(std::abs(ReadFrame(withoutPortrait, frame).v - exact) < 0.01 * (std::abs(exact) + 0.1),
                     qPrintable(QString::number(frame)));
        }
    }
}

void ShellPartsTest::frameReadoutText()
{
    FrameValues values;
    values.t = 12.3456;
    values.x = -0.012345;
    values.v = 1.5;
    QCOMPARE(FrameReadoutText(values), QStringLiteral("t = 12.35 с    x = -0.01235 м    v = 1.500 м/с"));
    values.y = 0.25;
    QCOMPARE(FrameReadoutText(values), QStringLiteral("t = 12.35 с    x = -0.01235 м    v = 1.500 м/с    y = 0.25 м"));
}

void ShellPartsTest::retranslationSetsEveryTextButTheFilesNames()
{
    // Qt's Russian key names in the tooltips from the start, as the program has them.
    InstalledTranslation translation;
    translation.Install(InterfaceLanguage::Russian);
    Actions actions;
    QMenuBar bar;
    FillMainMenu(&bar, actions);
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
    for (const QString& text : english)
        if (!text.contains(QStringLiteral("опыт.resotron")) && !text.contains(QStringLiteral("Русский")) &&
            !text.contains(QStringLiteral("Язык")))
            QVERIFY2(!text.contains(cyrillic), qPrintable(text));
    QCOMPARE(actions.recent[0]->text(), QStringLiteral("&1 опыт.resotron"));
    QCOMPARE(actions.recent[1]->text(), QStringLiteral("&2 Recent File"));
    // The keys stay in the tooltips, once, in Qt's English names.
    QCOMPARE(actions.pause->toolTip(), QStringLiteral("Pause (Space)"));
    QCOMPARE(actions.start->toolTip(), QStringLiteral("Run Model (F5)"));
    for (QAction* title : bar.actions())
        QVERIFY2(!title->text().contains(cyrillic) || title->text().isEmpty(), qPrintable(title->text()));
    QCOMPARE(bar.actions()[0]->text(), QStringLiteral("&File"));

    // Back in Russian, every text is the source's again.
    QVERIFY(translation.Install(InterfaceLanguage::Russian));
    actions.recent[0]->setVisible(false);
    actions.Retranslate();
    RetranslateMenus(&bar);
    QCOMPARE(texts(), russian);
    QCOMPARE(bar.actions()[0]->text(), QStringLiteral("&Файл"));
}

QTEST_MAIN(ShellPartsTest)
#include "shell_parts_test.moc"
