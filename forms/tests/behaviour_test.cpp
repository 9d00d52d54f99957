#include <QApplication>
#include <QFocusEvent>
#include <QTest>
#include <QTimer>
#include <thread>

#include "form_factory.h"
#include "form_fixture.h"
#include "note.h"
#include "type1_form.h"
#include "type2_form.h"
#include "type3_form.h"
#include "type4_form.h"
#include "type5_form.h"

namespace {

bool AllEnabled(const CParameterForm& form)
{
    for (QLineEdit* field : form.Fields())
        if (!field->isEnabled())
            return false;
    return true;
}

bool NoneEnabled(const CParameterForm& form)
{
    for (QLineEdit* field : form.Fields())
        if (field->isEnabled())
            return false;
    return true;
}

void FillTimeSeries()
{
    for (Series* s : {&g_seriesLoad, &g_seriesNatural, &g_seriesForced, &g_seriesDiagram}) {
        s->Release();
        s->Append({0.0, 1.0});
        s->Append({0.05, 0.9});
    }
}

bool TimeSeriesKept() { return g_seriesLoad.Count() == 2 && g_seriesNatural.Count() == 2 && g_seriesForced.Count() == 2; }
bool TimeSeriesReleased()
{
    return g_seriesLoad.Count() == 0 && g_seriesNatural.Count() == 0 && g_seriesForced.Count() == 0;
}

int s_waits = 0;
std::size_t s_loadCountAtWait = 0;
void CountingWaiter()
{
    ++s_waits;
    s_loadCountAtWait = g_seriesLoad.Count();
}

int FrequencyId(int type) { return type == 3 ? 1008 : type == 4 ? 1032 : 1024; }

// A form of type 3..5 in a document after its plot views, shown and active,
// with the focus in its drive-frequency field.
struct KillFocusScene {
    explicit KillFocusScene(int type)
    {
        ResetModel();
        FillTimeSeries();
        plot = std::make_unique<RecordingView>(&document);
        form = MakeForm(type, &document);
        LoadForm(*form);
        form->resize(360, 350);
        form->show();
        form->activateWindow();
        frequency = form->Field(FrequencyId(type));
        other = form->Fields().front();
    }
    bool FocusFrequency()
    {
        if (!QTest::qWaitForWindowActive(form.get()))
            return false;
        frequency->setFocus();
        return frequency->hasFocus();
    }
    // The focus moves on, as a click into another field does.
    void LeaveFrequency() { other->setFocus(); }

    CDocument document;
    std::unique_ptr<RecordingView> plot;
    std::unique_ptr<CParameterForm> form;
    QLineEdit* frequency;
    QLineEdit* other;
};

} // namespace

class BehaviourTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        ResetModel();
        CType1::s_inputsLocked = CType2::s_inputsLocked = CType3::s_inputsLocked = false;
        CType4::s_inputsLocked = CType5::s_inputsLocked = false;
    }
    void cleanup() { SetPreviousPlaybackWaiter(nullptr); }

    void factoryGivesEachFormAndAppendsIt();
    void hintTwoFollowsRunState_data();
    void hintTwoFollowsRunState();
    void lateEndOfPlaybackKeepsNextRunLocked();
    void otherHintsLeaveFieldsAlone();
    void hintFromWorkerIsAppliedOnInterfaceThread();
    void lockFlagIsPerClass();
    void killFocusWithoutChangeDoesNothing_data();
    void killFocusWithoutChangeDoesNothing();
    void killFocusWhileRunningDoesNothing();
    void killFocusAfterChangeStoresAndReleases_data();
    void killFocusAfterChangeStoresAndReleases();
    void killFocusWithBadFieldReportsAndReleases();
    void runDisablingFocusedFieldKeepsSeries();
    void messageBoxTakingFocusGivesOneMessage();
    void realMessageBoxAppearsOnce_data();
    void realMessageBoxAppearsOnce();
    void replacingFormDropsTypedText();
    void formsWithoutFrequencyIgnoreFocus();
    void popupKeepsFocus();
};

void BehaviourTest::factoryGivesEachFormAndAppendsIt()
{
    CDocument document;
    RecordingView first(&document);
    const char* names[] = {"Note", "CType1", "CType2", "CType3", "CType4", "CType5"};
    for (int type = 0; type <= 5; ++type) {
        std::unique_ptr<CView> view(CreateParameterForm(type, &document, nullptr));
        QVERIFY(view);
        QCOMPARE(view->metaObject()->className(), names[type]);
        QCOMPARE(document.GetView(1), view.get());
    }
    QCOMPARE(CreateParameterForm(6, &document, nullptr), nullptr);
    QCOMPARE(CreateParameterForm(-1, &document, nullptr), nullptr);
    QCOMPARE(document.Views().size(), std::size_t(1));
}

void BehaviourTest::hintTwoFollowsRunState_data()
{
    // Run states at successive hint-2 broadcasts, and whether the fields are
    // enabled after each.
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<QList<bool>>("enabled");
    QTest::newRow("one run") << QList<int>{1, 0} << QList<bool>{false, true};
    QTest::newRow("two runs in a row") << QList<int>{1, 0, 1, 0} << QList<bool>{false, true, false, true};
    QTest::newRow("hint 2 twice while idle") << QList<int>{0, 0} << QList<bool>{true, true};
    QTest::newRow("doubled start message") << QList<int>{1, 1, 0} << QList<bool>{false, false, true};
    QTest::newRow("end without start") << QList<int>{0, 1, 0} << QList<bool>{true, false, true};
}

void BehaviourTest::hintTwoFollowsRunState()
{
    QFETCH(QList<int>, states);
    QFETCH(QList<bool>, enabled);
    for (int type = 1; type <= 5; ++type) {
        CDocument document;
        auto form = MakeForm(type, &document);
        LoadForm(*form);
        for (int i = 0; i < states.size(); ++i) {
            g_runState = states[i];
            document.UpdateAllViews(nullptr, kHintPlayback);
            const QString where = QString("type %1, step %2").arg(type).arg(i);
            QVERIFY2(enabled[i] ? AllEnabled(*form) : NoneEnabled(*form), qPrintable(where));
        }
    }
}

void BehaviourTest::lateEndOfPlaybackKeepsNextRunLocked()
{
    // The first worker posts its end message; before it arrives the user
    // starts the next run, which sends its own start message at once.
    CDocument document;
    auto form = MakeForm(4, &document);
    g_runState = 1;
    document.UpdateAllViews(nullptr, kHintPlayback);
    g_runState = 0;
    std::thread([&] { document.PostUpdateAllViews(kHintPlayback); }).join();
    g_runState = 1;
    document.UpdateAllViews(nullptr, kHintPlayback);
    QVERIFY(NoneEnabled(*form));
    QCoreApplication::processEvents();
    QVERIFY(NoneEnabled(*form));
    QVERIFY(CType4::s_inputsLocked);
    g_runState = 0;
    std::thread([&] { document.PostUpdateAllViews(kHintPlayback); }).join();
    QTRY_VERIFY(AllEnabled(*form));
    QVERIFY(!CType4::s_inputsLocked);
}

void BehaviourTest::otherHintsLeaveFieldsAlone()
{
    CDocument document;
    auto form = MakeForm(2, &document);
    g_runState = 1;
    document.UpdateAllViews(nullptr, kHintPlayback);
    g_runState = 0;
    for (int hint : {0, 1, 3, -1})
        document.UpdateAllViews(nullptr, hint);
    QVERIFY(NoneEnabled(*form));
    QVERIFY(CType2::s_inputsLocked);
}

void BehaviourTest::hintFromWorkerIsAppliedOnInterfaceThread()
{
    auto form = MakeForm(5);
    g_runState = 1;
    std::thread([&] { form->OnUpdate(nullptr, kHintPlayback, nullptr); }).join();
    QTRY_VERIFY(NoneEnabled(*form));
    QVERIFY(CType5::s_inputsLocked);
}

void BehaviourTest::lockFlagIsPerClass()
{
    CDocument running, idle;
    auto type3 = MakeForm(3, &running);
    auto type1 = MakeForm(1, &idle);
    g_runState = 1;
    running.UpdateAllViews(nullptr, kHintPlayback);
    QVERIFY(CType3::s_inputsLocked);
    QVERIFY(!CType1::s_inputsLocked);
    QVERIFY(AllEnabled(*type1));
}

void BehaviourTest::killFocusWithoutChangeDoesNothing_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text"); // typed into the frequency field
    QTest::newRow("3 untouched") << 3 << "1";
    QTest::newRow("4 same value, other spelling") << 4 << "1.0";
    QTest::newRow("5 retyped") << 5 << "+1e0";
}

void BehaviourTest::killFocusWithoutChangeDoesNothing()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    KillFocusScene scene(type);
    QVERIFY(scene.FocusFrequency());
    scene.frequency->setText(text);
    MessageCapture capture;
    g_paramsValid = false; // a validation would set it
    scene.LeaveFrequency();
    QVERIFY(!scene.frequency->hasFocus());
    QVERIFY(TimeSeriesKept());
    QVERIFY(scene.plot->hints.empty());
    QVERIFY(capture.messages.empty());
    QVERIFY(!g_paramsValid);
}

void BehaviourTest::killFocusWhileRunningDoesNothing()
{
    KillFocusScene scene(4);
    QVERIFY(scene.FocusFrequency());
    scene.frequency->setText("2");
    g_runState = 1;
    MessageCapture capture;
    scene.LeaveFrequency();
    QVERIFY(TimeSeriesKept());
    QVERIFY(scene.plot->hints.empty());
    QCOMPARE(g_driveFrequency, 1.0);
}

void BehaviourTest::killFocusAfterChangeStoresAndReleases_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("changedId");
    QTest::newRow("3, frequency changed") << 3 << 1008;
    QTest::newRow("4, mass changed") << 4 << 1027;
    QTest::newRow("5, damper friction changed") << 5 << 1038;
}

void BehaviourTest::killFocusAfterChangeStoresAndReleases()
{
    QFETCH(int, type);
    QFETCH(int, changedId);
    KillFocusScene scene(type);
    SetPreviousPlaybackWaiter(&CountingWaiter);
    s_waits = 0;
    QVERIFY(scene.FocusFrequency());
    scene.form->Field(changedId)->setText("2");
    g_paramsValid = false;
    MessageCapture capture;
    scene.LeaveFrequency();

    QVERIFY(capture.messages.empty());
    QVERIFY(g_paramsValid);
    double* changed = changedId == 1008 ? &g_driveFrequency : changedId == 1027 ? &g_mass : &g_damperFriction;
    QCOMPARE(*changed, 2.0);
    // The earlier worker was waited for before anything was released.
    QCOMPARE(s_waits, 1);
    QCOMPARE(s_loadCountAtWait, std::size_t(2));
    QVERIFY(TimeSeriesReleased());
    QCOMPARE(g_seriesDiagram.Count(), std::size_t(2));
    QCOMPARE(scene.plot->hints, std::vector<int>{kHintRedraw});

    // Now texts and model agree: the next loss of focus does nothing.
    FillTimeSeries();
    scene.frequency->setFocus();
    scene.LeaveFrequency();
    QVERIFY(TimeSeriesKept());
    QCOMPARE(scene.plot->hints.size(), std::size_t(1));
}

void BehaviourTest::killFocusWithBadFieldReportsAndReleases()
{
    KillFocusScene scene(3);
    QVERIFY(scene.FocusFrequency());
    scene.form->Field(1009)->setText("abc");
    scene.frequency->setText("2");
    const ModelValues before = CurrentModelValues();
    MessageCapture capture;
    scene.LeaveFrequency();
    QCOMPARE(capture.messages.size(), std::size_t(1));
    QCOMPARE(capture.messages[0].text, QString("Неверно задана масса груза"));
    QCOMPARE(CurrentModelValues(), before);
    QVERIFY(!g_paramsValid);
    QVERIFY(TimeSeriesReleased());
    QCOMPARE(scene.plot->hints, std::vector<int>{kHintRedraw});
}

void BehaviourTest::runDisablingFocusedFieldKeepsSeries()
{
    // What a run does: validate and store, compute, mark the run, broadcast
    // hint 2, which disables the focused field and so moves the focus.
    KillFocusScene scene(5);
    QVERIFY(scene.FocusFrequency());
    scene.frequency->setText("2");
    MessageCapture capture;
    QVERIFY(scene.form->UpdateData(true));
    scene.frequency->setText("3"); // a change the run will not see; still no release
    FillTimeSeries();
    g_runState = 1;
    scene.document.UpdateAllViews(nullptr, kHintPlayback);
    QVERIFY(!scene.frequency->hasFocus());
    QVERIFY(NoneEnabled(*scene.form));
    QVERIFY(TimeSeriesKept());
    QCOMPARE(scene.plot->hints, std::vector<int>{kHintPlayback});
    QCOMPARE(g_driveFrequency, 2.0);
    QVERIFY(capture.messages.empty());
}

void BehaviourTest::messageBoxTakingFocusGivesOneMessage()
{
    // The run validates while the focus is in the frequency field; the
    // message box takes the focus away from it.
    KillFocusScene scene(4);
    QVERIFY(scene.FocusFrequency());
    scene.form->Field(1027)->setText("abc");
    MessageCapture capture;
    capture.onMessage = [&] { scene.LeaveFrequency(); };
    scene.form->UpdateData(true);
    QCOMPARE(capture.messages.size(), std::size_t(1));
    QVERIFY(TimeSeriesKept());
    QVERIFY(scene.plot->hints.empty());
}

void BehaviourTest::realMessageBoxAppearsOnce_data()
{
    QTest::addColumn<bool>("byRun");
    QTest::newRow("the run validates") << true;
    QTest::newRow("a click into another field") << false;
}

void BehaviourTest::realMessageBoxAppearsOnce()
{
    // No observer: a real modal box comes up and takes the focus.
    QFETCH(bool, byRun);
    KillFocusScene scene(3);
    QVERIFY(scene.FocusFrequency());
    scene.form->Field(1009)->setText("abc");
    int boxes = 0;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                ++boxes;
                box->done(0);
            }
    });
    closer.start(20);
    if (byRun)
        scene.form->UpdateData(true);
    else
        QTest::mouseClick(scene.other, Qt::LeftButton);
    QTest::qWait(100);
    QCOMPARE(boxes, 1);
    QVERIFY(!g_paramsValid);
    QCOMPARE(scene.plot->hints, byRun ? std::vector<int>{} : std::vector<int>{kHintRedraw});
}

void BehaviourTest::replacingFormDropsTypedText()
{
    // A system change deletes the form while its field may hold the focus;
    // the typed text is lost, nothing is validated or released.
    KillFocusScene scene(3);
    QVERIFY(scene.FocusFrequency());
    scene.frequency->setText("abc");
    MessageCapture capture;
    scene.form.reset();
    QVERIFY(capture.messages.empty());
    QVERIFY(TimeSeriesKept());
    QVERIFY(scene.plot->hints.empty());
    QCOMPARE(g_driveFrequency, 1.0);
}

void BehaviourTest::formsWithoutFrequencyIgnoreFocus()
{
    for (int type : {1, 2}) {
        ResetModel();
        FillTimeSeries();
        CDocument document;
        auto plot = std::make_unique<RecordingView>(&document);
        auto form = MakeForm(type, &document);
        LoadForm(*form);
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        MessageCapture capture;
        for (QLineEdit* field : form->Fields()) {
            field->setText("abc");
            field->setFocus();
        }
        form->Fields().front()->setFocus();
        QVERIFY(capture.messages.empty());
        QVERIFY(TimeSeriesKept());
        QVERIFY(plot->hints.empty());
    }
}

void BehaviourTest::popupKeepsFocus()
{
    KillFocusScene scene(3);
    scene.frequency->setText("2");
    MessageCapture capture;
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(scene.frequency, &popup);
    QVERIFY(scene.plot->hints.empty());
    QFocusEvent tab(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(scene.frequency, &tab);
    QCOMPARE(scene.plot->hints, std::vector<int>{kHintRedraw});
    QCOMPARE(g_driveFrequency, 2.0);
}

QObject* NewBehaviourTest() { return new BehaviourTest; }

#include "behaviour_test.moc"
