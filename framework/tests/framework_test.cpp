#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <vector>

#include "command_target.h"
#include "command_router.h"
#include "dialog_units.h"
#include "view_list.h"
#include "frame_window.h"
#include "message_box.h"

namespace {

// A bare view, to see the document's list.
class PlainView : public View {
public:
    using View::View;
};

// A command target whose handlers write their own name into a log.
class Target : public CommandTarget {
public:
    Target(QString name, QStringList& log) : m_name(std::move(name)), m_log(log) {}
    void Handle(int id) { MapCommand(id, [this] { m_log << m_name; }); }
    void HandleUpdate(int id, std::function<void(CommandState&)> fn) { MapUpdate(id, std::move(fn)); }
    void HandleRange(int first, int last)
    {
        MapCommandRange(first, last, [this](int id) { m_log << m_name + QString::number(id); });
    }

private:
    QString m_name;
    QStringList& m_log;
};

// A view that is also a command target, for the frame's chain.
class CommandView : public View {
public:
    CommandView(ViewList* document, QStringList& log) : View(document), m_log(log) {}
    void Handle(int id) { MapCommand(id, [this] { m_log << "view"; }); }

private:
    QStringList& m_log;
};

class Frame : public FrameWindow {
public:
    explicit Frame(QStringList& log) : m_log(log) {}
    void Handle(int id) { MapCommand(id, [this] { m_log << "frame"; }); }
    void HandleUpdate(int id, std::function<void(CommandState&)> fn) { MapUpdate(id, std::move(fn)); }

private:
    QStringList& m_log;
};

} // namespace

class FrameworkTest : public QObject {
    Q_OBJECT
private slots:
    void viewsLeaveTheListWhenDestroyed();
    void routingOrder_data();
    void routingOrder();
    void commandRangeHandsOverTheId();
    void updateHandlersSetTheActions();
    void markLeftAloneStays();
    void executeRefusesUnavailableCommand();
    void triggeringCheckableActionKeepsHandlerMark();
    void destroyedActiveViewLeavesChain();
    void dialogUnitsScaleWithFont();
    void messageObserverCapturesMessages();
};

void FrameworkTest::viewsLeaveTheListWhenDestroyed()
{
    // Views are listed in creation order; a new view goes to the end, so a
    // replaced form becomes the last view.
    ViewList document;
    PlainView first(&document);
    auto form = std::make_unique<PlainView>(&document);
    PlainView third(&document);
    QCOMPARE(document.Views(), (std::vector<View*>{&first, form.get(), &third}));
    form.reset();
    PlainView newForm(&document);
    QCOMPARE(document.Views(), (std::vector<View*>{&first, &third, &newForm}));

    // A view that outlives its document stops referring to it.
    auto doc = std::make_unique<ViewList>();
    PlainView orphan(doc.get());
    doc.reset();
    QCOMPARE(orphan.List(), nullptr);
}

void FrameworkTest::routingOrder_data()
{
    QTest::addColumn<bool>("view");
    QTest::addColumn<bool>("frame");
    QTest::addColumn<bool>("app");
    QTest::addColumn<QString>("handler");
    QTest::newRow("all three") << true << true << true << "view";
    QTest::newRow("frame and application") << false << true << true << "frame";
    QTest::newRow("view and application") << true << false << true << "view";
    QTest::newRow("application only") << false << false << true << "app";
    QTest::newRow("nobody") << false << false << false << "";
}

void FrameworkTest::routingOrder()
{
    QFETCH(bool, view);
    QFETCH(bool, frame);
    QFETCH(bool, app);
    QFETCH(QString, handler);
    const int id = 32890;
    QStringList log;
    ViewList document;
    Frame frameWnd(log);
    auto* activeView = new CommandView(&document, log);
    activeView->setParent(&frameWnd);
    auto* otherView = new CommandView(&document, log); // not active: never asked
    otherView->setParent(&frameWnd);
    otherView->Handle(id);
    Target application("app", log);
    frameWnd.SetApplicationTarget(&application);
    frameWnd.SetActiveView(activeView);
    if (view)
        activeView->Handle(id);
    if (frame)
        frameWnd.Handle(id);
    if (app)
        application.Handle(id);

    QCOMPARE(GetParentFrame(activeView), &frameWnd);
    QCOMPARE(frameWnd.Router()->QueryState(id).m_enabled, !handler.isEmpty());
    QCOMPARE(frameWnd.Router()->Execute(id), !handler.isEmpty());
    QCOMPARE(log, handler.isEmpty() ? QStringList{} : QStringList{handler});
}

void FrameworkTest::commandRangeHandsOverTheId()
{
    QStringList log;
    Target app("app", log);
    app.HandleRange(32781, 32783);
    CommandRouter router([&] { return std::vector<CommandTarget*>{&app}; });
    QVERIFY(router.Execute(32782));
    QVERIFY(router.Execute(32783));
    QVERIFY(!router.Execute(32784));
    QCOMPARE(log, (QStringList{"app32782", "app32783"}));
}

void FrameworkTest::updateHandlersSetTheActions()
{
    QStringList log;
    Target view("view", log), frame("frame", log);
    int step = 2;
    bool running = false;
    view.HandleRange(1, 3);
    view.HandleUpdate(1, [&](CommandState& ui) { ui.SetRadio(step == 1); });
    view.HandleUpdate(2, [&](CommandState& ui) { ui.SetRadio(step == 2); });
    view.HandleUpdate(3, [&](CommandState& ui) {
        ui.Enable(!running);
        ui.SetRadio(step == 3);
    });
    frame.Handle(10);
    frame.HandleUpdate(10, [&](CommandState& ui) { ui.SetCheck(running ? 1 : 0); });
    // The view's update handler hides the frame's for the same command.
    frame.HandleUpdate(3, [&](CommandState& ui) { ui.Enable(true); });
    // An update handler without any command handler: disabled unless enabled.
    frame.HandleUpdate(20, [](CommandState& ui) { ui.SetCheck(1); });
    CommandRouter router([&] { return std::vector<CommandTarget*>{&view, &frame}; });
    QAction* a1 = router.Action(1);
    QAction* a2 = router.Action(2);
    QAction* a3 = router.Action(3);
    QAction* a10 = router.Action(10);
    QAction* a20 = router.Action(20);
    QAction* unhandled = router.Action(99);
    unhandled->setEnabled(true);

    router.UpdateAll();
    QVERIFY(a1->isCheckable() && !a1->isChecked() && a1->isEnabled());
    QVERIFY(a2->isChecked());
    QVERIFY(a3->isEnabled() && !a3->isChecked());
    QVERIFY(a10->isCheckable() && !a10->isChecked() && a10->isEnabled());
    QVERIFY(!a20->isEnabled() && a20->isChecked());
    QVERIFY(!unhandled->isEnabled());
    QCOMPARE(router.QueryState(2).m_radio, true);
    QCOMPARE(router.QueryState(10).m_radio, false);

    running = true;
    step = 3;
    QVERIFY(router.Execute(1)); // available: its handler leaves it enabled
    QCOMPARE(log, QStringList{"view1"});
    // Execute refreshed every action.
    QVERIFY(!a3->isEnabled() && a3->isChecked());
    QVERIFY(!a1->isChecked());
    QVERIFY(a10->isChecked());

    // Menus are refreshed right before they open.
    running = false;
    QMenu menu;
    menu.addAction(a3);
    router.WatchMenu(&menu);
    QVERIFY(!a3->isEnabled());
    emit menu.aboutToShow();
    QVERIFY(a3->isEnabled());
}

void FrameworkTest::markLeftAloneStays()
{
    QStringList log;
    Target app("app", log);
    bool decide = true;
    app.Handle(5);
    app.HandleUpdate(5, [&](CommandState& ui) {
        if (decide)
            ui.SetCheck(1);
    });
    CommandRouter router([&] { return std::vector<CommandTarget*>{&app}; });
    QAction* action = router.Action(5);
    router.UpdateAll();
    QVERIFY(action->isChecked());
    decide = false;
    router.UpdateAll();
    QVERIFY(action->isChecked());
    QVERIFY(action->isEnabled());
}

void FrameworkTest::executeRefusesUnavailableCommand()
{
    QStringList log;
    Target view("view", log), app("app", log);
    bool running = true;
    view.Handle(32890);
    view.HandleUpdate(32890, [&](CommandState& ui) { ui.Enable(!running); });
    app.Handle(32890); // further down the chain: must not take over
    CommandRouter router([&] { return std::vector<CommandTarget*>{&view, &app}; });
    QAction* action = router.Action(32890);
    action->setEnabled(true); // stale state from before the run
    QVERIFY(!router.Execute(32890));
    QVERIFY(log.isEmpty());
    QVERIFY(!action->isEnabled());
    running = false;
    QVERIFY(router.Execute(32890));
    QCOMPARE(log, QStringList{"view"});
}

void FrameworkTest::triggeringCheckableActionKeepsHandlerMark()
{
    QStringList log;
    Target app("app", log);
    bool decide = true;
    app.Handle(59392);
    app.HandleUpdate(59392, [&](CommandState& ui) {
        if (decide)
            ui.SetCheck(1);
    });
    CommandRouter router([&] { return std::vector<CommandTarget*>{&app}; });
    QAction* toggle = router.Action(59392);
    router.UpdateAll();
    QVERIFY(toggle->isCheckable() && toggle->isChecked());

    // Qt's own flip on a click must not outlive the command.
    decide = false;
    toggle->trigger();
    QCOMPARE(log, QStringList{"app"});
    QVERIFY(toggle->isChecked());
}

void FrameworkTest::destroyedActiveViewLeavesChain()
{
    QStringList log;
    ViewList document;
    Frame frame(log);
    frame.Handle(1);
    auto* view = new CommandView(&document, log);
    view->Handle(1);
    frame.SetActiveView(view);
    delete view;
    QCOMPARE(frame.GetActiveView(), nullptr);
    QVERIFY(frame.Router()->Execute(1));
    QCOMPARE(log, QStringList{"frame"});
}

void FrameworkTest::dialogUnitsScaleWithFont()
{
    QFont small("Liberation Sans");
    small.setPixelSize(11);
    QFont large = small;
    large.setPixelSize(22);
    const DialogUnits s(small), l(large);
    const QFontMetrics m(small);
    // Four horizontal units make one average character, eight vertical one line.
    const int cx = s.X(4);
    QVERIFY(cx > 3 && cx < 9);
    QCOMPARE(s.Y(8), m.height());
    QCOMPARE(s.ToPixels(4, 8, 40, 14), QRect(s.X(4), s.Y(8), s.X(40), s.Y(14)));
    QVERIFY(l.X(240) > s.X(240) * 3 / 2);
    QVERIFY(l.Y(200) > s.Y(200) * 3 / 2);
}

void FrameworkTest::messageObserverCapturesMessages()
{
    struct Message {
        QString caption, text;
        QMessageBox::Icon icon;
    };
    std::vector<Message> seen;
    SetMessageBoxObserver([&](const QString& c, const QString& t, QMessageBox::Icon i) { seen.push_back({c, t, i}); });
    ShowMessageBox(nullptr, "Ошибка входных данных", "Неверно задана масса груза", QMessageBox::Critical);
    SetMessageBoxObserver(nullptr);
    QCOMPARE(seen.size(), std::size_t(1));
    QCOMPARE(seen[0].caption, QString("Ошибка входных данных"));
    QCOMPARE(seen[0].text, QString("Неверно задана масса груза"));
    QCOMPARE(seen[0].icon, QMessageBox::Critical);

    // Without an observer a real modal box appears, owned by the widget.
    QWidget owner;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget* parent = nullptr;
    qsizetype buttons = 0;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                title = box->windowTitle();
                icon = box->icon();
                parent = box->parentWidget();
                buttons = box->buttons().size();
                box->done(0);
            }
        }
    });
    ShowMessageBox(&owner, "Ошибка входных данных", "x", QMessageBox::Warning);
    QCOMPARE(title, QString("Ошибка входных данных"));
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(parent, &owner);
    QCOMPARE(buttons, qsizetype(1));
}

QTEST_MAIN(FrameworkTest)
#include "framework_test.moc"
