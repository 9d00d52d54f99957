// The real main window playing runs back, driven through its commands: every
// system from start to end, a stop during a frame, an invalid field, closing
// during a playback and a start hard on the end of the previous playback.
// Needs a display (Xvfb) for the 3D pane.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QThread>
#include <QtTest>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "document.h"
#include "fresh_window.h"
#include "grid_splitter.h"
#include "main_frame.h"
#include "message_box.h"
#include "model_state.h"
#include "my_app.h"
#include "my_view.h"
#include "my_view_2d1.h"
#include "my_view_2d2.h"
#include "parameter_form.h"
#include "playback_state.h"
#include "resource_ids.h"

namespace {

constexpr int kSystemIds[] = {ID_SYSTEM_TYPE1, ID_SYSTEM_TYPE2, ID_SYSTEM_TYPE3, ID_SYSTEM_TYPE4, ID_SYSTEM_TYPE5};
// The mass field of each system's form.
constexpr int kMassFieldIds[] = {1003, 1013, 1009, 1027, 1019};
// Generous: a playback here lasts about half a second.
constexpr int kPlaybackTimeoutMs = 20000;

void SaveTestImage(const QImage& image, const QString& name)
{
    const QString dir = qEnvironmentVariable("RESOTRON_TEST_IMAGES");
    if (!dir.isEmpty() && QDir().mkpath(dir))
        image.save(QDir(dir).filePath(name));
}

bool IsBlue(QRgb c) { return qBlue(c) > 200 && qRed(c) < 80 && qGreen(c) < 80; }
bool IsBrown(QRgb c)
{
    return std::abs(qRed(c) - 150) < 30 && std::abs(qGreen(c) - 100) < 30 && std::abs(qBlue(c) - 20) < 30;
}
bool IsWhite(QRgb c) { return (c & 0xFFFFFF) == 0xFFFFFF; }

int CountPixels(const QImage& image, const std::function<bool(QRgb)>& test, QRect area = {})
{
    area = (area.isNull() ? image.rect() : area).intersected(image.rect());
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += test(image.pixel(x, y));
    return n;
}

QImage OnScreen(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Listens to the document's broadcasts as one more view, after the form, so
// the form stays the fourth view the run looks for.
class HintRecorder : public CView {
public:
    struct Heard {
        int hint;
        int runState;
        bool onInterfaceThread;
    };
    using CView::CView;
    void OnUpdate(CView*, int hint, void*) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_heard.push_back({hint, g_runState.load(), QThread::currentThread() == qApp->thread()});
    }
    std::vector<Heard> Log() const
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_heard;
    }
    int Count(int hint) const
    {
        int n = 0;
        for (const Heard& h : Log())
            n += h.hint == hint;
        return n;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_heard.clear();
    }

private:
    mutable std::mutex m_lock;
    std::vector<Heard> m_heard;
};

} // namespace

class PlaybackWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<CMyApp> m_app;
    QPointer<CMainFrame> m_frame;
    std::unique_ptr<HintRecorder> m_recorder;
    QStringList m_messages;

    bool Run(int id) { return m_frame->Router()->Execute(id); }
    bool Available(int id) { return m_frame->Router()->QueryState(id).m_enabled; }
    QWidget* Pane(int row, int column) const { return m_frame->Splitter()->Pane(row, column); }
    CParameterForm* Form() const { return qobject_cast<CParameterForm*>(Pane(0, 0)); }
    CMyView2D2* Diagram() const { return qobject_cast<CMyView2D2*>(Pane(1, 0)); }
    CMyView* Scene() const { return qobject_cast<CMyView*>(Pane(0, 1)); }
    CMyView2D1* Oscillogram() const { return qobject_cast<CMyView2D1*>(Pane(1, 1)); }

    // The frames of the run: for the damper the points both series share.
    static int LastFrame()
    {
        const int frames = g_systemType == 5 ? std::min(g_seriesLoad.Count(), g_seriesNatural.Count())
                                             : g_seriesLoad.Count();
        return frames - 1;
    }

    // How many of the form's fields are enabled.
    int EnabledFields() const
    {
        int n = 0;
        for (const QLineEdit* field : Form()->Fields())
            n += field->isEnabled();
        return n;
    }
    int FieldCount() const { return static_cast<int>(Form()->Fields().size()); }

    // A short run of the system: 5 s in steps of 0.1 s, about 51 frames. The
    // recorder joins after the form, which the system change appends.
    void Choose(int systemType)
    {
        QVERIFY(Run(kSystemIds[systemType - 1]));
        QVERIFY(Run(ID_TOTAL_TIME_5));
        QVERIFY(Run(ID_STEP_01));
        m_recorder = std::make_unique<HintRecorder>(m_frame->GetDocument());
        QCOMPARE(m_frame->GetDocument()->GetView(3), static_cast<CView*>(Form()));
    }

    // Until the worker has given the program back and its end broadcast has
    // reached the views: the last thing they heard is hint 2 while idle.
    void WaitForEnd()
    {
        QTRY_COMPARE_WITH_TIMEOUT(g_runState.load(), 0, kPlaybackTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(HeardTheEnd(), kPlaybackTimeoutMs);
    }
    bool HeardTheEnd() const
    {
        const std::vector<HintRecorder::Heard> log = m_recorder->Log();
        return !log.empty() && log.back().hint == kHintPlayback && log.back().runState == 0;
    }

    // What the worker would present for the frame, drawn here through the
    // same view once its worker is gone.
    QImage RenderFrame(int frameIndex)
    {
        WaitForPreviousPlayback();
        CMyView* view = Scene();
        if (!view->MakeCurrentForPlayback())
            return {};
        ApplyPlaybackState();
        if (g_systemType == 5)
            view->DrawDamperScene(frameIndex);
        else
            view->DrawSingleMassScene(frameIndex);
        view->ReleaseAfterPlayback();
        QCoreApplication::processEvents();
        return OnScreen(view);
    }

    void CheckSceneShowsFrame(int frameIndex);
    void CheckPlotsEndAtFrame(int frameIndex);

private slots:
    void init();
    void cleanup();

    void playsEachSystemToTheEnd_data();
    void playsEachSystemToTheEnd();
    void stopDuringAFrameEndsThereAndTheNextRunPlaysAll_data();
    void stopDuringAFrameEndsThereAndTheNextRunPlaysAll();
    void invalidFieldStartsNothing_data();
    void invalidFieldStartsNothing();
    void closingDuringPlayback_data();
    void closingDuringPlayback();
    void startRightAfterTheEndKeepsTheFieldsInStep();
};

void PlaybackWindowTest::init()
{
    m_frame = StartFreshWindow(m_app, m_messages);
    QVERIFY(m_frame);
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
}

void PlaybackWindowTest::cleanup()
{
    m_recorder.reset();
    m_app.reset();
    SetMessageBoxObserver(nullptr);
}

// The pane shows exactly the scene of that frame: the load (blue) inside the
// 400 × 400 viewport at the lower left, white beyond it.
void PlaybackWindowTest::CheckSceneShowsFrame(int frameIndex)
{
    const QImage shown = OnScreen(Scene());
    const QRect viewport(0, shown.height() - kSceneViewportSize, kSceneViewportSize, kSceneViewportSize);
    QVERIFY2(CountPixels(shown, IsBlue, viewport) > 500, "no load in the 3D viewport");
    // A wide line at the viewport's edge may reach a few pixels past it.
    const QRect reach = viewport.adjusted(0, -4, 4, 0);
    int outside = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            outside += !reach.contains(x, y) && !IsWhite(shown.pixel(x, y));
    QCOMPARE(outside, 0);
    QCOMPARE(shown, RenderFrame(frameIndex));
}

// The oscillogram's load curve (blue) ends at the frame's point, the phase
// portrait likewise; a frequency characteristic is there whole, in brown.
void PlaybackWindowTest::CheckPlotsEndAtFrame(int frameIndex)
{
    QRect frame;
    QPoint tip;
    {
        std::lock_guard<std::recursive_mutex> guard(Oscillogram()->ViewLock());
        frame = Oscillogram()->Plot().Frame();
        const SeriesPoint& p = g_seriesLoad[static_cast<std::size_t>(frameIndex)];
        tip = Oscillogram()->Plot().ToPixel(p.first, p.second);
    }
    const QImage oscillogram = OnScreen(Oscillogram());
    QVERIFY2(CountPixels(oscillogram, IsBlue, frame) > 50, "no load curve");
    QVERIFY2(CountPixels(oscillogram, IsBlue, QRect(tip - QPoint(3, 3), QSize(7, 7))) > 0,
             "the load curve does not reach the frame's point");
    // Nothing of the load drawn after that moment.
    QCOMPARE(CountPixels(oscillogram, IsBlue, QRect(QPoint(tip.x() + 4, frame.top()), frame.bottomRight())), 0);

    const QImage diagram = OnScreen(Diagram());
    {
        std::lock_guard<std::recursive_mutex> guard(Diagram()->ViewLock());
        frame = Diagram()->Plot().Frame();
        if (g_systemType <= 2) {
            const SeriesPoint& p = g_seriesDiagram[static_cast<std::size_t>(frameIndex)];
            tip = Diagram()->Plot().ToPixel(p.first, p.second);
        }
    }
    if (g_systemType <= 2) {
        QVERIFY2(CountPixels(diagram, IsBlue, frame) > 50, "no phase portrait");
        QVERIFY2(CountPixels(diagram, IsBlue, QRect(tip - QPoint(3, 3), QSize(7, 7))) > 0,
                 "the phase portrait does not reach the frame's point");
    } else {
        QVERIFY2(CountPixels(diagram, IsBrown, frame) > 50, "no frequency characteristic");
        QCOMPARE(CountPixels(diagram, IsBlue, frame), 0);
    }
}

void PlaybackWindowTest::playsEachSystemToTheEnd_data()
{
    QTest::addColumn<int>("systemType");
    for (int type = 1; type <= 5; ++type)
        QTest::addRow("type %d", type) << type;
}

void PlaybackWindowTest::playsEachSystemToTheEnd()
{
    QFETCH(int, systemType);
    Choose(systemType);
    QCOMPARE(EnabledFields(), FieldCount());

    QVERIFY(Run(ID_MODEL_START));
    // Right after the start: locked, running, only the stop available.
    QCOMPARE(EnabledFields(), 0);
    QCOMPARE(g_runState.load(), 1);
    QVERIFY(!Available(ID_MODEL_START));
    QVERIFY(!m_frame->Router()->Action(ID_MODEL_START)->isEnabled());
    QVERIFY(Available(ID_MODEL_STOP));
    QVERIFY(m_frame->Router()->Action(ID_MODEL_STOP)->isEnabled());
    const int last = LastFrame();
    QVERIFY2(last >= 40 && last <= 60, qPrintable(QString::number(last)));

    QTRY_VERIFY_WITH_TIMEOUT(g_frameIndex >= last / 2, kPlaybackTimeoutMs);
    SaveTestImage(m_frame->grab().toImage(), QStringLiteral("playback_type%1_mid.png").arg(systemType));
    WaitForEnd();

    QCOMPARE(g_frameIndex.load(), last);
    QCOMPARE(g_runState.load(), 0);
    QCOMPARE(EnabledFields(), FieldCount());
    QVERIFY(Available(ID_MODEL_START));
    // The bars follow a broadcast on the next turn of the event loop.
    QTRY_VERIFY(m_frame->Router()->Action(ID_MODEL_START)->isEnabled());
    QTRY_VERIFY(!m_frame->Router()->Action(ID_MODEL_STOP)->isEnabled());
    QVERIFY(m_messages.isEmpty());
    // Hint 2 twice, on the interface thread: from the run while it runs, and
    // from the worker's end once the program is idle again.
    const std::vector<HintRecorder::Heard> heard = m_recorder->Log();
    QCOMPARE(heard.size(), std::size_t(2));
    QCOMPARE(heard[0].runState, 1);
    QCOMPARE(heard[1].runState, 0);
    QVERIFY(heard[0].onInterfaceThread && heard[1].onInterfaceThread);

    QApplication::processEvents();
    SaveTestImage(m_frame->grab().toImage(), QStringLiteral("playback_type%1_end.png").arg(systemType));
    CheckPlotsEndAtFrame(last);
    CheckSceneShowsFrame(last);
}

void PlaybackWindowTest::stopDuringAFrameEndsThereAndTheNextRunPlaysAll_data()
{
    QTest::addColumn<int>("systemType");
    QTest::addColumn<int>("stopFrom");
    QTest::addColumn<bool>("twice");
    QTest::newRow("type 1 near the start") << 1 << 3 << false;
    QTest::newRow("type 4 midway, two stops") << 4 << 20 << true;
    QTest::newRow("type 5 midway") << 5 << 25 << false;
}

void PlaybackWindowTest::stopDuringAFrameEndsThereAndTheNextRunPlaysAll()
{
    QFETCH(int, systemType);
    QFETCH(int, stopFrom);
    QFETCH(bool, twice);
    Choose(systemType);
    QVERIFY(Run(ID_MODEL_START));
    // Not painting meanwhile, which can take longer than the frames left.
    QElapsedTimer timer;
    timer.start();
    while (g_frameIndex < stopFrom && g_runState == 1 && timer.elapsed() < kPlaybackTimeoutMs)
        std::this_thread::sleep_for(std::chrono::microseconds(200));

    // Holding the oscillogram's lock, as its painting does, keeps the worker
    // inside its next frame, so the stop lands during a known frame.
    int stopFrame = -1;
    {
        std::lock_guard<std::recursive_mutex> guard(Oscillogram()->ViewLock());
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        stopFrame = g_frameIndex;
        QCOMPARE(g_runState.load(), 1);
        QVERIFY(Run(ID_MODEL_STOP));
        if (twice)
            QVERIFY(Run(ID_MODEL_STOP));
        QCOMPARE(g_frameIndex.load(), stopFrame);
    }
    WaitForEnd();

    // That frame is completed and shown everywhere, and no further one is drawn.
    QCOMPARE(g_frameIndex.load(), stopFrame);
    QVERIFY(stopFrame < LastFrame());
    QCOMPARE(EnabledFields(), FieldCount());
    QVERIFY(Available(ID_MODEL_START));
    SaveTestImage(m_frame->grab().toImage(), QStringLiteral("stopped_type%1.png").arg(systemType));
    CheckPlotsEndAtFrame(stopFrame);
    CheckSceneShowsFrame(stopFrame);

    // The next run plays every frame.
    m_recorder->Clear();
    QVERIFY(Run(ID_MODEL_START));
    WaitForEnd();
    QCOMPARE(g_frameIndex.load(), LastFrame());
    CheckPlotsEndAtFrame(LastFrame());
}

void PlaybackWindowTest::invalidFieldStartsNothing_data()
{
    QTest::addColumn<int>("systemType");
    for (int type = 1; type <= 5; ++type)
        QTest::addRow("type %d", type) << type;
}

void PlaybackWindowTest::invalidFieldStartsNothing()
{
    QFETCH(int, systemType);
    Choose(systemType);
    // A finished run first, so that there is something to clear.
    QVERIFY(Run(ID_MODEL_START));
    WaitForEnd();
    QVERIFY(CountPixels(OnScreen(Oscillogram()), IsBlue) > 0);
    m_recorder->Clear();

    QLineEdit* mass = Form()->Field(kMassFieldIds[systemType - 1]);
    QVERIFY(mass);
    mass->setFocus();
    mass->selectAll();
    QTest::keyClicks(mass, QStringLiteral("abc"));
    QCOMPARE(mass->text(), QStringLiteral("abc"));
    const double massBefore = g_mass;

    QVERIFY(Run(ID_MODEL_START));
    QCOMPARE(m_messages, QStringList{QStringLiteral("Неверно задана масса груза")});
    QCOMPARE(g_runState.load(), 0);
    QCOMPARE(g_mass, massBefore);
    QVERIFY(g_seriesLoad.Empty());
    QVERIFY(Available(ID_MODEL_START));
    QVERIFY(m_frame->Router()->Action(ID_MODEL_START)->isEnabled());
    QVERIFY(!Available(ID_MODEL_STOP));
    QCOMPARE(EnabledFields(), FieldCount());

    // No playback follows: only the run's hint 0, and the panes stay clear.
    QTest::qWait(100);
    QCOMPARE(g_runState.load(), 0);
    QCOMPARE(m_recorder->Count(kHintPlayback), 0);
    QCOMPARE(m_recorder->Count(kHintReleased), 1);
    const QImage oscillogram = OnScreen(Oscillogram());
    const QImage diagram = OnScreen(Diagram());
    const QImage scene = OnScreen(Scene());
    QCOMPARE(CountPixels(oscillogram, IsWhite), oscillogram.width() * oscillogram.height());
    QCOMPARE(CountPixels(diagram, IsWhite), diagram.width() * diagram.height());
    QCOMPARE(CountPixels(scene, IsWhite), scene.width() * scene.height());
    QCOMPARE(m_messages.size(), 1);
}

void PlaybackWindowTest::closingDuringPlayback_data()
{
    QTest::addColumn<int>("systemType");
    QTest::addColumn<bool>("atTheEnd");
    QTest::addColumn<bool>("withoutClose");
    QTest::newRow("type 1, long run") << 1 << false << false;
    QTest::newRow("type 5, long run") << 5 << false << false;
    QTest::newRow("type 3, as the playback ends") << 3 << true << false;
    QTest::newRow("type 2, destroyed as the playback ends") << 2 << true << true;
}

void PlaybackWindowTest::closingDuringPlayback()
{
    QFETCH(int, systemType);
    QFETCH(bool, atTheEnd);
    QFETCH(bool, withoutClose);
    Choose(systemType);
    if (!atTheEnd) {
        QVERIFY(Run(ID_TOTAL_TIME_400));
        QVERIFY(Run(ID_STEP_001));
    }
    QVERIFY(Run(ID_MODEL_START));
    if (atTheEnd) {
        // The worker has given the run state back and ended, its notices
        // not yet delivered: this thread was busy meanwhile.
        QElapsedTimer timer;
        timer.start();
        while (g_runState == 1 && timer.elapsed() < kPlaybackTimeoutMs)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(g_frameIndex > 3, kPlaybackTimeoutMs);
    }
    QPointer<CMainFrame> frame = m_frame;
    if (withoutClose) {
        // The application going away deletes the window without closing it.
        m_recorder.reset();
        m_app.reset();
        QVERIFY(frame.isNull());
    } else {
        QVERIFY(frame->close());
        QTRY_VERIFY(frame.isNull());
        QVERIFY(!m_app->MainFrame());
    }
    QCOMPARE(g_runState.load(), 0);
    if (!atTheEnd)
        QVERIFY(g_frameIndex < LastFrame());
    // Whatever the worker left queued finds no view to touch.
    QTest::qWait(50);
    QVERIFY(m_messages.isEmpty());
}

void PlaybackWindowTest::startRightAfterTheEndKeepsTheFieldsInStep()
{
    Choose(2);
    QVERIFY(Run(ID_MODEL_START));
    for (int round = 0; round < 3; ++round) {
        // Locked throughout the playback, whatever arrives meanwhile. The
        // fields change only on this thread, so a run state of 1 seen before
        // looking at them still holds.
        while (g_frameIndex < LastFrame() - 10 && g_runState == 1) {
            QTest::qWait(5);
            if (g_runState == 1)
                QCOMPARE(EnabledFields(), 0);
        }
        // The click lands as soon as the run state returns to 0, before the
        // worker's end broadcast has been delivered.
        QElapsedTimer timer;
        timer.start();
        while (g_runState == 1 && timer.elapsed() < kPlaybackTimeoutMs)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        QCOMPARE(g_runState.load(), 0);
        QVERIFY(Run(ID_MODEL_START));
        QCOMPARE(g_runState.load(), 1);
        QCOMPARE(EnabledFields(), 0);
        QVERIFY(!Available(ID_MODEL_START));
        // Whatever of the old playback's end is still queued must not unlock them.
        QCoreApplication::processEvents();
        if (g_runState == 1)
            QCOMPARE(EnabledFields(), 0);
    }
    WaitForEnd();
    QCOMPARE(g_frameIndex.load(), LastFrame());
    QCOMPARE(EnabledFields(), FieldCount());
    QVERIFY(Available(ID_MODEL_START));
    // Nothing left over to lock them again.
    QTest::qWait(50);
    QCOMPARE(EnabledFields(), FieldCount());
}

QTEST_MAIN(PlaybackWindowTest)
#include "playback_window_test.moc"
