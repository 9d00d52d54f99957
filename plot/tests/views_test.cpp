#include <cmath>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>
#include <memory>

#include "core/compute_run.h"
#include "core/frequency_sweep.h"
#include "plot/diagram_view.h"
#include "plot/oscillogram_view.h"
#include "plot/shown_text.h"
#include "plot/tests/image_support.h"
#include "session/pinned_runs.h"
#include "session/run_controller.h"
#include "session/sweep_runner.h"
#include "tests/support/test_pace.h"
#include "tests/support/test_runs.h"

using namespace resotron;

namespace {

const QColor kWhite(255, 255, 255);

struct Texts {
    QString title, xName, yName;
};

Texts TextsOf(const Plot& plot) { return {plot.Title(), plot.XName(), plot.YName()}; }

bool operator==(const Texts& a, const Texts& b)
{
    return a.title == b.title && a.xName == b.xName && a.yName == b.yName;
}

std::ostream& operator<<(std::ostream& out, const Texts& t)
{
    return out << t.title.toStdString() << " | " << t.xName.toStdString() << " | " << t.yName.toStdString();
}

bool IsBlank(const QImage& image) { return CountColour(image, image.rect(), kWhite) == image.width() * image.height(); }

// A pane of 600 × 400 on the screen, told of a real controller's runs.
template <class ViewType>
class ViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_controller.SetPace(m_pace);
        m_view.resize(600, 400);
        m_view.show();
        QCoreApplication::processEvents();
    }

    // A run of the system that is stopped at once: the panes show its first
    // frame, a characteristic whole.
    void ShowFirstFrame(SystemType system, DiagramKind kind = DiagramKind::Amplitude)
    {
        m_controller.ChooseSystem(system);
        m_controller.SetDiagram(kind);
        RunOnce();
    }
    // Shows the run's last frame, as the worker a seek starts delivers it.
    void ShowLastFrame()
    {
        const int last = m_controller.Result()->FrameCount() - 1;
        m_controller.Seek(last);
        ASSERT_TRUE(WaitForFrame(m_controller, last));
        ASSERT_EQ(m_controller.FrameIndex(), last);
    }
    // A run of the chosen system stopped at its first frame.
    void RunOnce()
    {
        ASSERT_TRUE(m_controller.Start());
        m_controller.Stop();
    }
    // A whole playback, every frame delivered as the interface takes it; the
    // pace does not wait.
    void Play()
    {
        ASSERT_TRUE(m_controller.Start());
        WaitUntilIdle();
    }
    void WaitUntilIdle()
    {
        m_pace->SetMode(TestPace::Mode::Instant);
        ASSERT_TRUE(WaitForRunEnd(m_controller));
        ASSERT_FALSE(m_controller.IsPlaying());
        QCoreApplication::processEvents();
    }
    // The picture a resize draws from scratch at the frame shown.
    QImage Redrawn()
    {
        const QSize size = m_view.size();
        m_view.resize(size + QSize(1, 0));
        QCoreApplication::processEvents();
        m_view.resize(size);
        QCoreApplication::processEvents();
        return m_view.Snapshot();
    }
    // The frames the controller delivers when the interface falls behind.
    void DeliverFrames(std::initializer_list<int> frames)
    {
        for (int frame : frames)
            emit m_controller.frameChanged(frame);
    }
    // What a full redraw at `frame` gives, drawn by a copy of the pane's plot.
    QImage FullPicture(int frame) const
    {
        Plot plot = m_view.GetPlot();
        QImage image = BlankImage(m_view.width(), m_view.height());
        plot.Draw(image, frame);
        return image;
    }

    std::shared_ptr<TestPace> m_pace = std::make_shared<TestPace>(TestPace::Mode::Instant);
    RunController m_controller;
    ViewType m_view{m_controller};
};

using OscillogramViewTest = ViewTest<OscillogramView>;
using DiagramViewTest = ViewTest<DiagramView>;

}  // namespace

TEST_F(OscillogramViewTest, TextsBySystemType)
{
    const QString driven = QStringLiteral("Осциллограмма движения груза, собственные и вынужденные колебания");
    const QString t = QStringLiteral("t, с");
    const QString x = QStringLiteral("x, м");
    const std::pair<SystemType, Texts> cases[] = {
        {SystemType::Free, {QStringLiteral("Осциллограмма движения груза"), t, x}},
        {SystemType::Damped, {QStringLiteral("Осциллограмма движения груза"), t, x}},
        {SystemType::Driven, {driven, t, x}},
        {SystemType::DrivenDamped, {driven, t, x}},
        {SystemType::DynamicDamper, {QStringLiteral("Осциллограммы движения груза и демпфера"), t, QStringLiteral("x, y, м")}},
    };
    for (const auto& [system, texts] : cases) {
        ShowFirstFrame(system);
        EXPECT_EQ(TextsOf(m_view.GetPlot()), texts) << static_cast<int>(system);
        EXPECT_FALSE(IsBlank(m_view.Snapshot())) << static_cast<int>(system);
    }
}

TEST_F(OscillogramViewTest, ClearsWithoutTwoPoints)
{
    EXPECT_TRUE(IsBlank(m_view.Snapshot()));
    EXPECT_EQ(TextsOf(m_view.GetPlot()),
              (Texts{QStringLiteral("Зависимость координаты груза от времени"), QStringLiteral("t, с"),
                     QStringLiteral("x, м")}));

    ShowFirstFrame(SystemType::Free);
    EXPECT_FALSE(IsBlank(m_view.Snapshot()));
    // A changed value keeps the motion, veiled; only the run's going clears it.
    Parameters changed = m_controller.CurrentParameters();
    changed.mass = 2;
    m_controller.SetParameters(changed);
    EXPECT_FALSE(IsBlank(m_view.Snapshot()));

    ShowFirstFrame(SystemType::Damped);
    EXPECT_FALSE(IsBlank(m_view.Snapshot()));
    m_controller.ClearResult();
    EXPECT_TRUE(IsBlank(m_view.Snapshot()));

    ShowFirstFrame(SystemType::Damped);
    m_controller.ChooseSystem(SystemType::Driven);
    EXPECT_TRUE(IsBlank(m_view.Snapshot()));
}

TEST_F(OscillogramViewTest, FrameStepsAndFullRedrawAgree)
{
    m_controller.ChooseSystem(SystemType::Free);
    m_controller.SetTotalTime(8);
    m_controller.SetStep(0.1);
    Play();
    const int frame = m_controller.FrameIndex();
    EXPECT_EQ(frame, m_controller.Result()->FrameCount() - 1);
    const QImage stepped = m_view.Snapshot();
    const SeriesPoint& last = m_controller.Result()->load[static_cast<std::size_t>(frame)];
    EXPECT_TRUE(HasColourNear(stepped, m_view.GetPlot().ToPixel(last.first, last.second), Plot::kBlue));
    EXPECT_LT(Difference(stepped, Redrawn()).rectCount(), 40);
}

// The interface may fall behind the playback, and the controller then
// delivers only the latest frame. A step from frame 3 to frame 40 draws the
// skipped frames as a full redraw at 40 does: the pictures are compared pixel
// for pixel (each curve's newest and history colours are the same, and the
// curves of these runs do not cross near frame 3, where the segments newest
// at frame 3 lie on top of the others).
TEST_F(OscillogramViewTest, CoalescedFrameStepsDrawWhatAFullRedrawDraws)
{
    for (SystemType system : {SystemType::Free, SystemType::DrivenDamped, SystemType::DynamicDamper}) {
        ShowFirstFrame(system);
        DeliverFrames({3, 40});
        EXPECT_TRUE(Difference(m_view.Snapshot(), FullPicture(40)).isEmpty()) << static_cast<int>(system);
        // A frame before the one shown starts the picture again.
        DeliverFrames({10});
        EXPECT_EQ(m_view.Snapshot(), FullPicture(10)) << static_cast<int>(system);
    }
}

// Resizes while the frames arrive: every new surface is drawn whole at the
// frame shown, and the frames after it continue the picture.
TEST_F(OscillogramViewTest, FrameStepsDuringResizes)
{
    m_controller.ChooseSystem(SystemType::Driven);
    m_pace->SetMode(TestPace::Mode::Held);
    ASSERT_TRUE(m_controller.Start());
    const int lastFrame = m_controller.Result()->FrameCount() - 1;
    // Three frames (10 ms each), then a resize, to the last few frames.
    for (int size = 0; m_controller.FrameIndex() < lastFrame - 3; size = (size + 1) % 3) {
        m_pace->Advance(std::chrono::milliseconds(30));
        ASSERT_TRUE(m_pace->Settle());
        m_view.resize(500 + 100 * size, 400);
        QCoreApplication::processEvents();
    }
    WaitUntilIdle();

    const QImage image = m_view.Snapshot();
    EXPECT_EQ(image.size(), m_view.size());
    const RunResult& result = *m_controller.Result();
    const SeriesPoint& last = result.load[static_cast<std::size_t>(result.load.Count() - 1)];
    EXPECT_TRUE(HasColourNear(image, m_view.GetPlot().ToPixel(last.first, last.second), Plot::kBlue));
    EXPECT_LT(Difference(image, Redrawn()).rectCount(), 40);
}

TEST_F(DiagramViewTest, TextsAndSeriesBySystemAndDiagram)
{
    struct Case {
        SystemType system;
        DiagramKind kind;
        Texts texts;
    };
    const QString w = QStringLiteral("ω, рад/с");
    const QString a = QStringLiteral("A, м");
    const Texts portrait{QStringLiteral("Фазовый портрет"), QStringLiteral("x, м"), QStringLiteral("v, м/с")};
    const Texts amplitude{QStringLiteral("АЧХ: установившаяся амплитуда груза A(ω) = |K(iω)|"), w, a};
    const Case cases[] = {
        {SystemType::Free, DiagramKind::Amplitude, portrait},
        {SystemType::Damped, DiagramKind::Amplitude, portrait},
        {SystemType::Driven, DiagramKind::Amplitude, amplitude},
        {SystemType::DynamicDamper, DiagramKind::Amplitude,
         {QStringLiteral("АЧХ: установившаяся амплитуда груза A(ω)"), w, a}},
        {SystemType::DrivenDamped, DiagramKind::Amplitude, amplitude},
        {SystemType::DrivenDamped, DiagramKind::Phase,
         {QStringLiteral("ФЧХ: фаза груза относительно силы arg K(iω)"), w, QStringLiteral("arg K, рад")}},
        {SystemType::DrivenDamped, DiagramKind::Nyquist,
         {QStringLiteral("АФЧХ: K(iω) на комплексной плоскости"), QStringLiteral("Re K, м"), QStringLiteral("Im K, м")}},
    };
    for (const Case& c : cases) {
        const int system = static_cast<int>(c.system);
        ShowFirstFrame(c.system, c.kind);
        const QImage image = m_view.Snapshot();
        EXPECT_EQ(TextsOf(m_view.GetPlot()), c.texts) << system << "/" << static_cast<int>(c.kind);
        EXPECT_FALSE(IsBlank(image));
        // Frequency characteristics are drawn whole in brown from the first frame.
        const bool characteristic = c.system != SystemType::Free && c.system != SystemType::Damped;
        EXPECT_EQ(CountColour(image, image.rect(), Plot::kBrown) > 0, characteristic) << system;
        if (!characteristic)
            continue;
        // The curve is the chosen characteristic: its points nearest to a
        // quarter, a half and three quarters of the amplitude response's
        // frequencies, over which every characteristic of frequency is shown.
        const Series& series = m_controller.Result()->Diagram(c.kind);
        const Series& amplitude = c.system == SystemType::DrivenDamped ? m_controller.Result()->amplitudeResponse : series;
        const double end = amplitude[amplitude.Count() - 1].first;
        for (const double share : {0.25, 0.5, 0.75}) {
            int i = 0;
            if (c.kind == DiagramKind::Nyquist)
                i = static_cast<int>(share * series.Count());
            else
                for (int j = 1; j < series.Count(); ++j)
                    if (std::fabs(series[j].first - share * end) < std::fabs(series[i].first - share * end))
                        i = j;
            EXPECT_TRUE(HasColourNear(image, m_view.GetPlot().ToPixel(series[i].first, series[i].second),
                                      Plot::kBrown, 2))
                << system << "/" << static_cast<int>(c.kind) << " point " << i;
        }
    }
}

TEST_F(DiagramViewTest, PhasePortraitIsSquareAndGrowsWithTheFrames)
{
    ShowFirstFrame(SystemType::Free);
    EXPECT_EQ(m_view.GetPlot().Frame().width(), m_view.GetPlot().Frame().height());
    EXPECT_EQ(CountColour(m_view.Snapshot(), m_view.rect(), Plot::kBlue), 0);
    DeliverFrames({1, 2, 3, 40});
    EXPECT_TRUE(Difference(m_view.Snapshot(), FullPicture(40)).isEmpty());
    EXPECT_GT(CountColour(m_view.Snapshot(), m_view.rect(), Plot::kBlue), 50);
}

// The energy grows with the playback like the motion it is computed from:
// E = ½kx² + ½mv² at a frame, with v from the neighbouring samples, lies on
// the black curve; the curves a system has no drive or friction for are left
// out, and the balance's worst miss stands over the plot.
TEST_F(DiagramViewTest, EnergyGrowsWithTheFramesAndNamesItsBalance)
{
    struct Case {
        SystemType system;
        int curves;
        QString last; // the legend's last item
    };
    const Case cases[] = {
        {SystemType::Free, 3, QStringLiteral("потенциальная U")},
        {SystemType::Damped, 4, QStringLiteral("потери D")},
        {SystemType::Driven, 4, QStringLiteral("работа силы W")},
        {SystemType::DrivenDamped, 5, QStringLiteral("потери D")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.system));
        ShowFirstFrame(c.system, DiagramKind::Energy);
        const Plot& plot = m_view.GetPlot();
        EXPECT_EQ(TextsOf(plot), (Texts{QStringLiteral("Энергия колебаний и работа сил"), QStringLiteral("t, с"),
                                        QStringLiteral("E, Дж")}));
        EXPECT_EQ(plot.CurveCount(), c.curves);
        ASSERT_EQ(static_cast<int>(plot.Legend().size()), c.curves);
        EXPECT_EQ(plot.Legend().back().text, c.last);
        EXPECT_TRUE(plot.Note().startsWith(QStringLiteral("Баланс: |E − E₀ − (W − D)| ≤ "))) << plot.Note().toStdString();
        DeliverFrames({1, 2, 3, 60});
        const QImage shown = m_view.Snapshot();
        EXPECT_TRUE(Difference(shown, FullPicture(60)).isEmpty());
        const Series& x = m_controller.Result()->load;
        const Parameters& p = m_controller.RunParameters();
        for (const int i : {20, 45}) {
            const double v = (x[i + 1].second - x[i - 1].second) / (x[i + 1].first - x[i - 1].first);
            const double energy = 0.5 * p.stiffness * x[i].second * x[i].second + 0.5 * p.mass * v * v;
            EXPECT_TRUE(HasColourNear(shown, plot.ToPixel(x[i].first, energy), Qt::black, 2)) << "frame " << i;
        }
    }
}

// P(ω) peaks at ω₀, and its half-power points ω = ∓δ + √(δ² + ω₀²) lie
// exactly 2δ apart: the band drawn, the note's Q and the dot at the drive
// frequency against their closed forms.
TEST_F(DiagramViewTest, PowerMarksItsHalfPowerBand)
{
    Parameters p;
    p.driveFrequency = 1.1;
    m_controller.SetParameters(p);
    ShowFirstFrame(SystemType::DrivenDamped, DiagramKind::Power);
    const Plot& plot = m_view.GetPlot();
    EXPECT_EQ(TextsOf(plot), (Texts{QStringLiteral("Средняя мощность силы в установившемся режиме P(ω)"),
                                    QStringLiteral("ω, рад/с"), QStringLiteral("P, Вт")}));
    const double w0 = std::sqrt(p.stiffness / p.mass);
    const double delta = p.friction / (2.0 * p.mass);
    ASSERT_TRUE(plot.Band().has_value());
    EXPECT_NEAR(plot.Band()->lower, -delta + std::hypot(delta, w0), 1e-9);
    EXPECT_NEAR(plot.Band()->upper, delta + std::hypot(delta, w0), 1e-9);
    const double peak = p.forceAmplitude * p.forceAmplitude / (2.0 * p.friction);
    EXPECT_NEAR(plot.Band()->level, peak / 2.0, 1e-9 * peak);
    const QString q = ShownText(w0 / (2.0 * delta));
    EXPECT_EQ(plot.Note(), QStringLiteral("Δω = %1 рад/с, Q = ω₀/Δω = %2, ω₀/(2δ) = %2").arg(ShownText(2.0 * delta), q));
    const double w = p.driveFrequency;
    const double power = p.forceAmplitude * p.forceAmplitude * delta * w * w /
                         (p.mass * ((w0 * w0 - w * w) * (w0 * w0 - w * w) + 4.0 * delta * delta * w * w));
    ASSERT_TRUE(plot.Marker().has_value());
    EXPECT_NEAR(plot.Marker()->point.second, power, 1e-12 * peak);
    const QImage image = m_view.Snapshot();
    EXPECT_GT(CountColour(image, image.rect(), Plot::kBrown), 50);
    EXPECT_GT(CountColour(image, image.rect(), Plot::kBand), 20);

    // The damper's frictions share the drive's power; a frictionless load
    // takes none on average and has no band.
    ShowFirstFrame(SystemType::DynamicDamper, DiagramKind::Power);
    EXPECT_EQ(plot.CurveCount(), 3);
    EXPECT_EQ(plot.Legend().size(), 3u);
    ShowFirstFrame(SystemType::Driven, DiagramKind::Power);
    EXPECT_FALSE(plot.Band().has_value());
    EXPECT_TRUE(plot.Note().startsWith(QStringLiteral("Без трения"))) << plot.Note().toStdString();
}

TEST_F(DiagramViewTest, CharacteristicIgnoresTheFrames)
{
    ShowFirstFrame(SystemType::DrivenDamped, DiagramKind::Nyquist);
    const QImage image = m_view.Snapshot();
    DeliverFrames({5, 300});
    EXPECT_EQ(m_view.Snapshot(), image);
}

TEST_F(DiagramViewTest, EmptyCharacteristicClears)
{
    // Without stiffness there is no natural frequency to sweep the
    // characteristic around.
    Parameters p;
    p.stiffness = 0.0;
    m_controller.SetParameters(p);
    ShowFirstFrame(SystemType::Driven);
    EXPECT_TRUE(m_controller.Result()->diagram.Empty());
    EXPECT_TRUE(IsBlank(m_view.Snapshot()));
}

TEST_F(DiagramViewTest, AnotherDiagramIsDrawnAtOnce)
{
    ShowFirstFrame(SystemType::DrivenDamped, DiagramKind::Amplitude);
    const QImage amplitude = m_view.Snapshot();
    m_controller.SetDiagram(DiagramKind::Phase);
    EXPECT_EQ(m_view.GetPlot().Title(), QStringLiteral("ФЧХ: фаза груза относительно силы arg K(iω)"));
    EXPECT_NE(m_view.Snapshot(), amplitude);
    m_controller.SetDiagram(DiagramKind::Amplitude);
    EXPECT_EQ(m_view.Snapshot(), amplitude);
}

// The dot follows the drive frequency along the curve as it is edited,
// without a run; the axis reaches it however far it goes.
TEST_F(DiagramViewTest, NewDriveFrequencyMovesTheMarkOutsideAPlayback)
{
    ShowFirstFrame(SystemType::DrivenDamped);
    const Oscillator& oscillator = m_controller.Result()->oscillator;
    const auto dot = [&](double w) { return m_view.GetPlot().ToPixel(w, oscillator.Magnitude(w)); };
    const double w = m_controller.CurrentParameters().driveFrequency;
    EXPECT_TRUE(IsColour(m_view.Snapshot(), dot(w), Plot::kMarker));

    Parameters p = m_controller.CurrentParameters();
    for (double next : {2.0, 10.0, 0.3}) {
        p.driveFrequency = next;
        m_controller.SetParameters(p);
        const QImage moved = m_view.Snapshot();
        EXPECT_TRUE(m_view.GetPlot().Frame().contains(dot(next))) << next;
        EXPECT_TRUE(IsColour(moved, dot(next), Plot::kMarker)) << next;
        EXPECT_EQ(CountColour(moved, moved.rect(), Plot::kMarker), CountColour(moved, QRect(dot(next) - QPoint(4, 4), QSize(9, 9)), Plot::kMarker)) << next;
        // The curve runs on to the dot.
        EXPECT_TRUE(HasColourNear(moved, dot(next), Plot::kBrown, 6)) << next;
    }
    EXPECT_EQ(m_controller.Result()->system, SystemType::DrivenDamped);

    // Another value than the frequency leaves the picture as it is; so does
    // any change during a playback.
    const QImage moved = m_view.Snapshot();
    p.initialPosition = -1.0;
    m_controller.SetParameters(p);
    EXPECT_EQ(m_view.Snapshot(), moved);
    ASSERT_TRUE(m_controller.Start());
    const QImage playing = m_view.Snapshot();
    p.driveFrequency = 0.5;
    m_controller.SetParameters(p);
    EXPECT_EQ(m_view.Snapshot(), playing);
    m_controller.Stop();
}

// The dark pixels of the playback's mark within `radius` of p, on what the
// pane shows (the retained picture and what is drawn over it).
int DarkNear(const QImage& image, QPoint p, int radius)
{
    return CountPixels(image, IsDark, QRect(p - QPoint(radius, radius), QSize(2 * radius + 1, 2 * radius + 1)));
}

// A paused playback at a known frame: a dot on the phase portrait at (x, v)
// of that frame, over the picture and not in it, moving with a seek and gone
// when the playback ends.
TEST_F(DiagramViewTest, PlaybackDotMarksTheStateOfTheFrameShown)
{
    auto pace = std::make_shared<TestPace>(TestPace::Mode::Held);
    m_controller.SetPace(pace);
    m_controller.ChooseSystem(SystemType::Free);
    ASSERT_TRUE(m_controller.Start());
    ASSERT_TRUE(pace->Settle());
    m_controller.Pause();
    const Series& portrait = m_controller.Result()->diagram;
    const auto dotAt = [&](int frame) {
        m_controller.Seek(frame);
        EXPECT_TRUE(WaitForFrame(m_controller, frame));
        QCoreApplication::processEvents();
        return m_view.GetPlot().ToPixel(portrait[frame].first, portrait[frame].second);
    };
    // A quarter of the way round the ellipse, and further on.
    // Dark pixels the pane shows over its retained picture near p.
    const auto added = [&](QPoint p) { return DarkNear(m_view.grab().toImage(), p, 3) - DarkNear(m_view.Snapshot(), p, 3); };
    const QPoint first = dotAt(60);
    SaveTestImage(m_view.grab().toImage(), QStringLiteral("phase_portrait_playback_dot"));
    EXPECT_GE(added(first), 25);

    const QPoint second = dotAt(130);
    ASSERT_GT((second - first).manhattanLength(), 20);
    EXPECT_GE(added(second), 25);
    EXPECT_EQ(added(first), 0);

    m_controller.Stop();
    QCoreApplication::processEvents();
    EXPECT_EQ(added(second), 0);
}

// On a characteristic the ring stands where the load's amplitude and phase
// are now: far from the drive frequency's dot while the transient lasts, on
// it once the motion has settled.
TEST_F(DiagramViewTest, PlaybackRingSettlesOntoTheDriveFrequencysPoint)
{
    auto pace = std::make_shared<TestPace>(TestPace::Mode::Held);
    m_controller.SetPace(pace);
    m_controller.ChooseSystem(SystemType::DrivenDamped);
    Parameters p = m_controller.CurrentParameters();
    p.friction = 1.0;  // δ = 1: the transient is gone after a few seconds
    m_controller.SetParameters(p);
    m_controller.SetTotalTime(20);
    for (const DiagramKind kind : {DiagramKind::Amplitude, DiagramKind::Phase, DiagramKind::Nyquist}) {
        m_controller.SetDiagram(kind);
        ASSERT_TRUE(m_controller.Start());
        ASSERT_TRUE(pace->Settle());
        m_controller.Pause();
        const SeriesPoint marker = m_view.GetPlot().Marker()->point;
        const QPoint dot = m_view.GetPlot().ToPixel(marker.first, marker.second);
        const auto ringAt = [&](int frame) {
            m_controller.Seek(frame);
            EXPECT_TRUE(WaitForFrame(m_controller, frame));
            return m_view.GetPlot().CurrentState().value_or(SeriesPoint{NAN, NAN});
        };
        const SeriesPoint early = ringAt(5);
        const SeriesPoint late = ringAt(m_controller.Result()->FrameCount() - 2);
        const QPoint settled = m_view.GetPlot().ToPixel(late.first, late.second);
        EXPECT_LE((settled - dot).manhattanLength(), 2) << static_cast<int>(kind);
        const QPoint start = m_view.GetPlot().ToPixel(early.first, early.second);
        EXPECT_GT((start - dot).manhattanLength(), 10) << static_cast<int>(kind);
        QCoreApplication::processEvents();
        const QImage shown = m_view.grab().toImage();
        EXPECT_GE(DarkNear(shown, settled + QPoint(6, 0), 1), 2) << static_cast<int>(kind);
        EXPECT_TRUE(IsColour(shown, dot, Plot::kMarker)) << "the ring leaves the dot in sight";
        if (kind == DiagramKind::Nyquist)
            SaveTestImage(shown, QStringLiteral("nyquist_playback_ring"));
        m_controller.Stop();
        QCoreApplication::processEvents();
        EXPECT_FALSE(m_view.GetPlot().CurrentState());
    }
}

// The undamped load's dot at its own frequency stands on the capped top.
TEST_F(DiagramViewTest, UndampedResonanceMarkStandsOnTheTop)
{
    Parameters p;
    p.mass = 1.0;
    p.stiffness = 1.0;
    p.driveFrequency = 1.0;
    m_controller.SetParameters(p);
    ShowFirstFrame(SystemType::Driven);
    const QImage image = m_view.Snapshot();
    const QRect frame = m_view.GetPlot().Frame();
    const int x = m_view.GetPlot().ToPixel(1.0, 0.0).x();
    EXPECT_TRUE(HasColourNear(image, QPoint(x, frame.top()), Plot::kMarker, 3));
    EXPECT_EQ(CountColour(image, image.rect(), Plot::kBrown), CountColour(image, frame, Plot::kBrown));
}

// Points of a sweep over the theory, only while they describe the run shown.
TEST_F(DiagramViewTest, MeasuredPointsOfTheRunsParameters)
{
    m_controller.ChooseSystem(SystemType::DrivenDamped);
    // The drive's dot away from the points, which it would cover: the sweep
    // puts one near the peak, and the default drive is there.
    Parameters away = m_controller.CurrentParameters();
    away.driveFrequency = 0.1;
    m_controller.SetParameters(away);
    SweepRange range = DefaultSweepRange(m_controller.CurrentParameters(), SystemType::DrivenDamped);
    range.count = 8;
    ASSERT_TRUE(m_controller.StartSweep(range));
    m_controller.Sweep().WaitForFinished();
    QCoreApplication::processEvents();
    ASSERT_TRUE(m_controller.Sweep().Result());
    RunOnce();
    ASSERT_EQ(m_view.GetPlot().MeasuredPoints().size(), 8u);
    const QImage image = m_view.Snapshot();
    for (const SweepPoint& p : m_controller.Sweep().Result()->points)
        EXPECT_TRUE(HasColourNear(image, m_view.GetPlot().ToPixel(p.frequency, p.amplitude), Plot::kMeasured, 1))
            << p.frequency;

    // On the phase characteristic at −φ.
    m_controller.SetDiagram(DiagramKind::Phase);
    const QImage phase = m_view.Snapshot();
    for (const SweepPoint& p : m_controller.Sweep().Result()->points)
        EXPECT_TRUE(HasColourNear(phase, m_view.GetPlot().ToPixel(p.frequency, -p.phaseLag), Plot::kMeasured, 1))
            << p.frequency;
    m_controller.SetDiagram(DiagramKind::Amplitude);

    // A new drive frequency keeps them; a new friction's run does not.
    Parameters p = m_controller.CurrentParameters();
    p.driveFrequency = 2.0;
    m_controller.SetParameters(p);
    RunOnce();
    EXPECT_EQ(m_view.GetPlot().MeasuredPoints().size(), 8u);
    p.friction = 0.9;
    m_controller.SetParameters(p);
    RunOnce();
    EXPECT_TRUE(m_view.GetPlot().MeasuredPoints().empty());
    EXPECT_EQ(CountColour(m_view.Snapshot(), m_view.rect(), Plot::kMeasured), 0);
}

// Pinned characteristics behind the current one, named by what differs.
TEST_F(DiagramViewTest, PinnedCharacteristicsWithTheirLegend)
{
    Parameters p = m_controller.CurrentParameters();
    ShowFirstFrame(SystemType::DrivenDamped);
    for (double friction : {0.2, 0.6}) {
        ASSERT_TRUE(m_controller.PinCurrentRun());
        p.friction = friction;
        m_controller.SetParameters(p);
        RunOnce();
    }
    const Plot& plot = m_view.GetPlot();
    ASSERT_EQ(plot.PinnedCurves().size(), 2u);
    std::vector<QString> texts;
    for (const LegendItem& item : plot.Legend())
        texts.push_back(item.text);
    EXPECT_EQ(texts, (std::vector<QString>{QStringLiteral("теория"), QStringLiteral("c = 0.3"),
                                           QStringLiteral("c = 0.2")}));
    const QImage image = m_view.Snapshot();
    SaveTestImage(image, "view_pinned_characteristics");
    for (int pin : {0, 1})
        EXPECT_GT(CountColour(image, plot.Frame(), Plot::PinColour(pin)), 50) << pin;
    // The pins go with the system.
    m_controller.ChooseSystem(SystemType::Driven);
    ShowFirstFrame(SystemType::Driven);
    EXPECT_TRUE(m_view.GetPlot().PinnedCurves().empty());
}

TEST_F(DiagramViewTest, ResizeRedrawsTheWholePicture)
{
    ShowFirstFrame(SystemType::Driven);
    m_view.resize(700, 500);
    QCoreApplication::processEvents();
    const QImage image = m_view.Snapshot();
    EXPECT_EQ(image.size(), QSize(700, 500));
    EXPECT_GT(CountColour(image, image.rect(), Plot::kBrown), 0);
    EXPECT_EQ(image, FullPicture(0));
}

// F(t)/k beside the motion of a driven load, off until asked for.
TEST_F(OscillogramViewTest, DriveForceCurveOnRequest)
{
    ShowFirstFrame(SystemType::DrivenDamped);
    ShowLastFrame();
    EXPECT_FALSE(m_view.ShowsDriveForce());
    EXPECT_EQ(CountColour(m_view.Snapshot(), m_view.rect(), Plot::kMagenta), 0);

    m_view.SetShowsDriveForce(true);
    const QImage shown = m_view.Snapshot();
    SaveTestImage(shown, "view_drive_force");
    EXPECT_GT(CountColour(shown, m_view.GetPlot().Frame(), Plot::kMagenta), 200);
    // F₀·cos ωt / k at t = 0 and half a period later.
    const Parameters& p = m_controller.RunParameters();
    const double amplitude = p.forceAmplitude / p.stiffness;
    const double half = 3.14159265358979 / p.driveFrequency;
    for (QPointF at : {QPointF(0.0, amplitude), QPointF(half, -amplitude)})
        EXPECT_TRUE(HasColourNear(shown, m_view.GetPlot().ToPixel(at.x(), at.y()), Plot::kMagenta, 2)) << at.x();
    EXPECT_EQ(m_view.GetPlot().Legend().back().text, QStringLiteral("F(t)/k"));

    // The damper's load is driven too; a system without a drive has none.
    ShowFirstFrame(SystemType::DynamicDamper);
    ShowLastFrame();
    EXPECT_GT(CountColour(m_view.Snapshot(), m_view.GetPlot().Frame(), Plot::kMagenta), 50);
    ShowFirstFrame(SystemType::Damped);
    EXPECT_EQ(CountColour(m_view.Snapshot(), m_view.rect(), Plot::kMagenta), 0);
    m_view.SetShowsDriveForce(false);
    ShowFirstFrame(SystemType::DrivenDamped);
    EXPECT_EQ(CountColour(m_view.Snapshot(), m_view.rect(), Plot::kMagenta), 0);
}

// Step 0.1 against ω = 50 draws a false slow wave: the pane says so.
TEST_F(OscillogramViewTest, CoarseStepIsNamed)
{
    m_controller.ChooseSystem(SystemType::DrivenDamped);
    m_controller.SetStep(0.1);
    Parameters p = m_controller.CurrentParameters();
    p.driveFrequency = 50.0;
    m_controller.SetParameters(p);
    ShowFirstFrame(SystemType::DrivenDamped);
    const QImage image = m_view.Snapshot();
    SaveTestImage(image, "view_coarse_step");
    EXPECT_EQ(m_view.GetPlot().Warning(), QStringLiteral("Шаг 0.1 с слишком велик для частоты 50 рад/с: кривая искажена"));
    EXPECT_GT(CountColour(image, QRect(0, 0, image.width(), m_view.GetPlot().Frame().top()), Plot::kWarning), 50);

    p.driveFrequency = 1.0;
    m_controller.SetParameters(p);
    ShowFirstFrame(SystemType::DrivenDamped);
    EXPECT_TRUE(m_view.GetPlot().Warning().isEmpty());
}

// Pinned runs' loads behind the run, with legend items naming the difference.
TEST_F(OscillogramViewTest, PinnedLoadsWithTheirLegend)
{
    Parameters p = m_controller.CurrentParameters();
    p.friction = 0.05;
    m_controller.SetParameters(p);
    ShowFirstFrame(SystemType::Damped);
    ASSERT_TRUE(m_controller.PinCurrentRun());
    p.friction = 0.6;
    m_controller.SetParameters(p);
    RunOnce();
    const Plot& plot = m_view.GetPlot();
    ASSERT_EQ(plot.PinnedCurves().size(), 1u);
    ASSERT_EQ(plot.Legend().size(), 2u);
    EXPECT_EQ(plot.Legend()[1].text, QStringLiteral("c = 0.05"));
    const QImage image = m_view.Snapshot();
    SaveTestImage(image, "view_pinned_loads");
    EXPECT_GT(CountColour(image, plot.Frame(), Plot::PinColour(0)), 100);
    // The pin is drawn whole, though the run shows its first frame.
    const Series& pinned = *plot.PinnedCurves()[0].series;
    const SeriesPoint& late = pinned[static_cast<std::size_t>(pinned.Count() * 3 / 4)];
    EXPECT_TRUE(HasColourNear(image, plot.ToPixel(late.first, late.second), Plot::PinColour(0), 1));
    // Clearing the pins clears them from the pane at once.
    m_controller.Pins().Clear();
    EXPECT_EQ(CountColour(m_view.Snapshot(), m_view.rect(), Plot::PinColour(0)), 0);
}
