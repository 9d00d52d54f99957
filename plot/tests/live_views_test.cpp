#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "plot/diagram_view.h"
#include "plot/oscillogram_view.h"
#include "plot/shown_text.h"
#include "plot/tests/image_support.h"
#include "session/run_controller.h"

using namespace resotron;

namespace {

// The interface's event loop for `ms`: the experiment's timer ticks meanwhile.
void Spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool IsMarkColour(QRgb c)
{
    const QColor k = Plot::kTimeMark;
    return std::abs(qRed(c) - k.red()) < 30 && std::abs(qGreen(c) - k.green()) < 30 &&
           std::abs(qBlue(c) - k.blue()) < 30;
}

// The pixel column a time falls on, from the axis's window and the frame
// alone.
int ColumnOf(const Plot& plot, double t)
{
    const QRect& inner = plot.Layout().inner;
    const AxisScale& x = plot.XScale();
    return inner.left() +
           static_cast<int>(std::lround((t - x.realFirstTick) / (x.realLastTick - x.realFirstTick) *
                                        (inner.right() - inner.left())));
}

double LargestSwing(const RunResult& run)
{
    double largest = 0.0;
    for (const Series* s : {&run.load, &run.natural, &run.forced, &run.damper})
        for (int i = 0; i < s->Count(); ++i)
            largest = std::max(largest, std::abs((*s)[static_cast<std::size_t>(i)].second));
    return largest;
}

// The two panes beside a controller, as the window has them.
class LiveViewsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (RetainedSurface* view : {static_cast<RetainedSurface*>(&m_oscillogram), static_cast<RetainedSurface*>(&m_diagram)}) {
            view->resize(1000, 450);
            view->show();
        }
        QCoreApplication::processEvents();
        m_controller.SetSpeed(PlaybackSpeed::Times4);
    }
    void TearDown() override { m_controller.Stop(); }

    // System 4 with the friction given, an experiment started from the form.
    void StartDamped(double friction, double step = 0.05)
    {
        m_controller.ChooseSystem(SystemType::DrivenDamped);
        m_controller.SetStep(step);
        Parameters p = m_controller.CurrentParameters();
        p.friction = friction;
        m_controller.SetParameters(p);
        ASSERT_TRUE(m_controller.StartExperiment());
    }
    // Ticks until the motion has reached model time t.
    void RunTo(double t)
    {
        QElapsedTimer wall;
        wall.start();
        while (m_controller.Live()->Time() < t && wall.elapsed() < 60000)
            Spin(20);
        ASSERT_GE(m_controller.Live()->Time(), t);
    }
    void Turn(double Parameters::*member, double value)
    {
        Parameters p = m_controller.CurrentParameters();
        p.*member = value;
        m_controller.SetParameters(p);
    }
    void Save(RetainedSurface& view, const QString& name, std::initializer_list<QSize> sizes)
    {
        for (QSize size : sizes) {
            view.resize(size);
            QCoreApplication::processEvents();
            SaveTestImage(view.Snapshot(), QStringLiteral("%1_%2x%3").arg(name).arg(size.width()).arg(size.height()));
        }
        view.resize(1000, 450);
        QCoreApplication::processEvents();
    }

    RunController m_controller;
    OscillogramView m_oscillogram{m_controller};
    DiagramView m_diagram{m_controller};
};

TEST_F(LiveViewsTest, TheTimeAxisIsTheWindowsWidthFromTheFirstTickOn)
{
    StartDamped(0.3);
    const double width = m_controller.Settings().totalTime;
    Spin(100);
    const Plot& plot = m_oscillogram.GetPlot();
    EXPECT_LT(m_controller.Live()->Time(), width);
    EXPECT_DOUBLE_EQ(plot.XScale().realFirstTick, 0.0);
    EXPECT_DOUBLE_EQ(plot.XScale().realLastTick, width);

    RunTo(width + 3.0);
    const Series& load = m_controller.Result()->load;
    const double newest = load[static_cast<std::size_t>(load.Count() - 1)].first;
    EXPECT_NEAR(plot.XScale().realLastTick, newest, 1e-9);
    EXPECT_NEAR(plot.XScale().realFirstTick, newest - width, 1e-9);
    // The newest sample is drawn at the frame's right end.
    EXPECT_EQ(plot.ToPixel(newest, 0.0).x(), plot.Layout().inner.right());

    // Paused, the whole history; resumed, the window again.
    m_controller.Pause();
    EXPECT_NEAR(plot.XScale().realFirstTick, m_controller.Result()->load[0].first, 1e-9);
    EXPECT_NEAR(plot.XScale().realLastTick, newest, 0.3);
    m_controller.Resume();
    Spin(60);
    EXPECT_NEAR(plot.XScale().realLastTick - plot.XScale().realFirstTick, width, 1e-9);
}

// The beats of system 4 just past resonance: ω from 1 to 1.35 with little
// friction at t ≈ 15 s.
TEST_F(LiveViewsTest, AChangeIsALabelledLineAtItsTime)
{
    StartDamped(0.1, 0.01);
    RunTo(15.0);
    Turn(&Parameters::driveFrequency, 1.35);
    const Plot& plot = m_oscillogram.GetPlot();
    ASSERT_FALSE(m_controller.Live()->Changes().empty());
    const double changed = m_controller.Live()->Changes().back().time;
    ASSERT_EQ(plot.TimeMarks().size(), 1u);
    EXPECT_EQ(plot.TimeMarks()[0].label, QStringLiteral("ω = ") + ShownText(1.35));
    EXPECT_NEAR(plot.TimeMarks()[0].x, changed, m_controller.Settings().step);
    EXPECT_EQ(plot.Note(), QStringLiteral("Устанавливается…"));

    const QImage image = m_oscillogram.Snapshot();
    const int column = ColumnOf(plot, changed);
    const QRect frame = plot.Frame();
    // A line over much of the frame's height, where no curve passes.
    const int grey = CountPixels(image, IsMarkColour, QRect(column - 1, frame.top() + 30, 3, frame.height() - 60));
    EXPECT_GT(grey, frame.height() / 5) << "column " << column;
    EXPECT_EQ(CountPixels(image, IsMarkColour, QRect(column - 40, frame.top() + 30, 30, frame.height() - 60)), 0);
    // Its label beside it, at the top of the frame.
    const QRect label = plot.TimeMarkLabels()[0];
    EXPECT_NEAR(label.left(), column, 4);
    EXPECT_LT(label.top() - frame.top(), 6);
    Save(m_oscillogram, QStringLiteral("live_change"), {QSize(1600, 1000), QSize(1000, 450), QSize(500, 300)});

    RunTo(changed + 14.0);
    Save(m_oscillogram, QStringLiteral("live_beats"), {QSize(1600, 1000), QSize(1000, 450), QSize(500, 300)});
    // The mark scrolls with its time.
    ASSERT_EQ(plot.TimeMarks().size(), 1u);
    EXPECT_GT(CountPixels(m_oscillogram.Snapshot(), IsMarkColour,
                          QRect(ColumnOf(plot, changed) - 1, frame.top() + 30, 3, frame.height() - 60)),
              frame.height() / 5);
}

TEST_F(LiveViewsTest, ChangesCloseTogetherKeepTheirLabelsApart)
{
    StartDamped(0.3);
    RunTo(4.0);
    m_controller.Pause();
    Turn(&Parameters::driveFrequency, 1.1);
    Turn(&Parameters::forceAmplitude, 2.0);
    Turn(&Parameters::friction, 0.2);
    const Plot& plot = m_oscillogram.GetPlot();
    ASSERT_EQ(plot.TimeMarks().size(), 3u);
    const std::vector<QRect>& labels = plot.TimeMarkLabels();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_FALSE(labels[i].isNull()) << i;
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(labels[i].intersects(labels[j])) << i << " and " << j;
    }
    // A fourth at the same instant has no room left: the newest keeps its
    // label, the oldest goes without, and none overlaps.
    Turn(&Parameters::driveFrequency, 1.2);
    ASSERT_EQ(plot.TimeMarks().size(), 4u);
    EXPECT_FALSE(plot.TimeMarkLabels()[3].isNull());
    EXPECT_TRUE(plot.TimeMarkLabels()[0].isNull());
    for (std::size_t i = 1; i < 4; ++i)
        for (std::size_t j = i + 1; j < 4; ++j)
            EXPECT_FALSE(plot.TimeMarkLabels()[i].intersects(plot.TimeMarkLabels()[j]));
    Save(m_oscillogram, QStringLiteral("live_close_changes"), {QSize(1000, 450), QSize(500, 300)});
}

// A swing that swells near resonance, then dwindles after the drive is
// moved far above it while the large swings scroll out of the window: the
// range must hold the whole window without following it tick by tick.
TEST_F(LiveViewsTest, TheVerticalRangeHoldsTheWindowAndDoesNotFollowEachTick)
{
    StartDamped(0.1);
    Turn(&Parameters::driveFrequency, 1.35);
    struct Tick {
        double time, top, bottom, swing;
    };
    std::vector<Tick> ticks;
    QObject::connect(&m_controller, &RunController::liveAdvanced, &m_controller, [&] {
        const Plot& plot = m_oscillogram.GetPlot();
        const Series& load = m_controller.Result()->load;
        ticks.push_back({load[static_cast<std::size_t>(load.Count() - 1)].first, plot.YScale().realLastTick,
                         plot.YScale().realFirstTick, LargestSwing(*m_controller.Result())});
    });
    RunTo(25.0);
    Turn(&Parameters::driveFrequency, 3.0);
    RunTo(60.0);
    // However slowly the machine ticks, a tick moves on by at most a quarter second of wall time.
    ASSERT_GT(ticks.size(), 8u);
    int shrunk = 0;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        // Nothing leaves the frame: a range grows at the tick that needs it.
        EXPECT_LE(ticks[i].swing, ticks[i].top) << "at t = " << ticks[i].time;
        EXPECT_GE(-ticks[i].swing, ticks[i].bottom) << "at t = " << ticks[i].time;
        if (i == 0 || !(ticks[i].top < ticks[i - 1].top))
            continue;
        ++shrunk;
        // Down only once the window has fitted the smaller range for a while.
        for (std::size_t j = 0; j < i; ++j)
            if (ticks[i].time - ticks[j].time < 1.9) {
                EXPECT_LE(ticks[j].swing, ticks[i].top)
                    << "shrank at t = " << ticks[i].time << " below the swing at t = " << ticks[j].time;
            }
    }
    EXPECT_GT(shrunk, 0);
    // Down to the small swing in the end, not held at the resonance's.
    EXPECT_LT(ticks.back().top, 4.0 * ticks.back().swing);
}

TEST_F(LiveViewsTest, TheNoteSaysWhetherTheMotionHasSettled)
{
    // No friction: never.
    m_controller.ChooseSystem(SystemType::Driven);
    ASSERT_TRUE(m_controller.StartExperiment());
    Spin(60);
    EXPECT_EQ(m_oscillogram.GetPlot().Note(), QStringLiteral("Без трения колебания не установятся"));
    m_controller.Stop();

    // Heavy friction settles within seconds; the note names how long it took.
    StartDamped(2.0);
    Spin(60);
    EXPECT_EQ(m_oscillogram.GetPlot().Note(), QStringLiteral("Устанавливается…"));
    QElapsedTimer wall;
    wall.start();
    while (!m_controller.Live()->Settled() && wall.elapsed() < 60000)
        Spin(20);
    Spin(60);
    ASSERT_TRUE(m_controller.Live()->Settled());
    const double took = m_controller.Live()->SettlingDuration();
    EXPECT_GT(took, 0.0);
    EXPECT_EQ(m_oscillogram.GetPlot().Note(), QStringLiteral("Установилось за %1 с").arg(ShownText(took)));
    Save(m_oscillogram, QStringLiteral("live_settled"), {QSize(1000, 450), QSize(500, 300)});

    // A change starts the transient anew, and the note with it.
    Turn(&Parameters::driveFrequency, 1.6);
    EXPECT_EQ(m_oscillogram.GetPlot().Note(), QStringLiteral("Устанавливается…"));
    // The experiment stopped keeps its window and what it says.
    m_controller.Stop();
    EXPECT_EQ(m_oscillogram.GetPlot().Note(), QStringLiteral("Устанавливается…"));
    EXPECT_FALSE(m_oscillogram.GetPlot().TimeMarks().empty());
    // A computed run after it says nothing of the experiment.
    ASSERT_TRUE(m_controller.Start());
    m_controller.Stop();
    EXPECT_TRUE(m_oscillogram.GetPlot().Note().isEmpty());
    EXPECT_TRUE(m_oscillogram.GetPlot().TimeMarks().empty());
    EXPECT_DOUBLE_EQ(m_oscillogram.GetPlot().XScale().realFirstTick, 0.0);
}

TEST_F(LiveViewsTest, ThePhasePortraitsTrailFades)
{
    m_controller.ChooseSystem(SystemType::Damped);
    Parameters p = m_controller.CurrentParameters();
    p.friction = 0.1;
    m_controller.SetParameters(p);
    ASSERT_TRUE(m_controller.StartExperiment());
    ASSERT_EQ(m_controller.Settings().diagram, DiagramKind::PhasePortrait);
    RunTo(12.0);
    const Plot& plot = m_diagram.GetPlot();
    ASSERT_EQ(plot.Style(), PlotStyle::PhasePortrait);
    // The window's trail, not the run's whole motion.
    EXPECT_EQ(plot.CurveCount(), 1);
    const QImage image = m_diagram.Snapshot();
    const auto pureBlue = [](QRgb c) { return qBlue(c) > 240 && qRed(c) < 20 && qGreen(c) < 20; };
    const auto paleBlue = [](QRgb c) {
        return qBlue(c) > 240 && qRed(c) > 150 && qRed(c) < 225 && std::abs(qRed(c) - qGreen(c)) < 6;
    };
    EXPECT_GT(CountPixels(image, pureBlue, plot.Frame()), 50);
    EXPECT_GT(CountPixels(image, paleBlue, plot.Frame()), 50);
    // The newest stretch, near the state's dot, is the darkest.
    const Series& portrait = m_controller.Result()->diagram;
    const SeriesPoint newest = portrait[static_cast<std::size_t>(portrait.Count() - 3)];
    const QPoint at = plot.ToPixel(newest.first, newest.second);
    EXPECT_GT(CountPixels(image, pureBlue, QRect(at - QPoint(4, 4), QSize(9, 9))), 0);
    for (QSize size : {QSize(700, 700), QSize(400, 300)}) {
        m_diagram.resize(size);
        QCoreApplication::processEvents();
        SaveTestImage(m_diagram.grab().toImage(),
                      QStringLiteral("live_phase_trail_%1x%2").arg(size.width()).arg(size.height()));
    }
}

// The theory of system 4's defaults worked out here: h = F₀/m, ω₀² = k/m,
// δ = c/(2m).
struct Steady {
    double amplitude, lag;
};
Steady SteadyAt(const Parameters& p, double w)
{
    const double h = p.forceAmplitude / p.mass;
    const double w0sq = p.stiffness / p.mass;
    const double delta = p.friction / (2.0 * p.mass);
    return {h / std::hypot(w0sq - w * w, 2.0 * delta * w), std::atan2(2.0 * delta * w, w0sq - w * w)};
}

TEST_F(LiveViewsTest, PointsTakenByHandStandHollowOnTheResponses)
{
    m_controller.ChooseSystem(SystemType::DrivenDamped);
    m_controller.SetDiagram(DiagramKind::Amplitude);
    const Parameters p = m_controller.CurrentParameters();
    std::vector<LivePoint> taken;
    for (const double w : {0.6, 1.0, 1.3, 1.45, 1.8, 2.4}) {
        const Steady s = SteadyAt(p, w);
        LivePoint point;
        point.frequency = w;
        point.amplitude = s.amplitude * (w == 1.45 ? 0.8 : 1.0); // one taken early, off the curve
        point.phaseLag = s.lag;
        point.settled = w != 1.45;
        taken.push_back(point);
    }
    m_controller.Recorded().Set(taken);
    const Plot& plot = m_diagram.GetPlot();
    ASSERT_EQ(plot.HandPoints().size(), taken.size());
    const auto checkRings = [&](const QImage& image, bool phase) {
        for (const LivePoint& t : taken) {
            const double y = phase ? -t.phaseLag : t.amplitude;
            const QPoint at = plot.ToPixel(t.frequency, y);
            const QColor ring = t.settled ? Plot::kHand : Plot::kHandEarly;
            EXPECT_TRUE(HasColourNear(image, at + QPoint(5, 0), ring, 1) || HasColourNear(image, at - QPoint(5, 0), ring, 1))
                << "ω = " << t.frequency;
            // Hollow: the centre shows what is under it, not the ring's colour.
            EXPECT_FALSE(IsColour(image, at, ring)) << "ω = " << t.frequency;
        }
    };
    checkRings(m_diagram.Snapshot(), false);
    const std::vector<LegendItem>& legend = plot.Legend();
    EXPECT_TRUE(std::any_of(legend.begin(), legend.end(), [](const LegendItem& i) {
        return i.text == QStringLiteral("Мои измерения") && i.swatch == LegendItem::Swatch::Ring;
    }));
    EXPECT_TRUE(std::any_of(legend.begin(), legend.end(),
                            [](const LegendItem& i) { return i.swatch == LegendItem::Swatch::DashedRing; }));
    Save(m_diagram, QStringLiteral("live_hand_points_amplitude"), {QSize(1000, 600), QSize(500, 300)});

    // The phase response: arg K = −φ, on the curve's branch.
    m_controller.SetDiagram(DiagramKind::Phase);
    ASSERT_EQ(plot.HandPoints().size(), taken.size());
    for (std::size_t i = 0; i < taken.size(); ++i)
        EXPECT_NEAR(plot.HandPoints()[i].y, -taken[i].phaseLag, 1e-12);
    checkRings(m_diagram.Snapshot(), true);
    Save(m_diagram, QStringLiteral("live_hand_points_phase"), {QSize(1000, 600)});

    // The scale reaches a point beyond the curve's frequencies.
    m_controller.SetDiagram(DiagramKind::Amplitude);
    LivePoint far = taken.back();
    far.frequency = 9.0;
    far.amplitude = SteadyAt(p, 9.0).amplitude;
    m_controller.Recorded().Add(far);
    EXPECT_GE(plot.XScale().realLastTick, 9.0);
    EXPECT_EQ(plot.HandPoints().size(), taken.size() + 1);

    // They outlast an experiment, and stay in a variant, which hides the theory.
    ASSERT_TRUE(m_controller.StartExperiment());
    Spin(60);
    m_controller.Stop();
    EXPECT_EQ(plot.HandPoints().size(), taken.size() + 1);
    m_controller.SetHiddenValues({&Parameters::stiffness});
    EXPECT_EQ(plot.HandPoints().size(), taken.size() + 1);
    EXPECT_TRUE(plot.Marker() == std::nullopt);
    checkRings(m_diagram.Snapshot(), false);
    Save(m_diagram, QStringLiteral("live_hand_points_variant"), {QSize(1000, 600)});
    m_controller.SetHiddenValues({});

    // Another system takes them away.
    m_controller.ChooseSystem(SystemType::Driven);
    EXPECT_TRUE(plot.HandPoints().empty());
}

// The damper: two masses, no parts; the range holds both, and the
// damper's friction is a knob like the others.
TEST_F(LiveViewsTest, TheDampersWindowHoldsBothMassesAndItsKnob)
{
    m_controller.ChooseSystem(SystemType::DynamicDamper);
    ASSERT_TRUE(m_controller.StartExperiment());
    RunTo(3.0);
    Turn(&Parameters::damperFriction, 0.4);
    const Plot& plot = m_oscillogram.GetPlot();
    ASSERT_EQ(plot.TimeMarks().size(), 1u);
    EXPECT_EQ(plot.TimeMarks()[0].label.toStdString(),
              m_controller.Live()->Changes().back().Text(InterfaceDecimalSign().toStdString()));
    EXPECT_EQ(plot.CurveCount(), 2);
    const double swing = LargestSwing(*m_controller.Result());
    EXPECT_GT(swing, 0.0);
    EXPECT_LE(swing, plot.YScale().realLastTick);
    EXPECT_GE(-swing, plot.YScale().realFirstTick);
    EXPECT_DOUBLE_EQ(plot.XScale().realLastTick - plot.XScale().realFirstTick, m_controller.Settings().totalTime);
}

TEST_F(LiveViewsTest, TheDriveMarkerFollowsTheKnobWhileLive)
{
    StartDamped(0.3);
    m_controller.SetDiagram(DiagramKind::Amplitude);
    Spin(60);
    Turn(&Parameters::driveFrequency, 1.35);
    ASSERT_TRUE(m_diagram.GetPlot().Marker());
    EXPECT_DOUBLE_EQ(m_diagram.GetPlot().Marker()->point.first, 1.35);
    EXPECT_NEAR(m_diagram.GetPlot().Marker()->point.second, SteadyAt(m_controller.CurrentParameters(), 1.35).amplitude,
                1e-9);
}

}  // namespace

namespace {

// A characteristic zoomed on its peak stays zoomed while the experiment's
// windows follow one another and the knob turns; the next experiment, like
// the next run, shows the whole curve again.
TEST_F(LiveViewsTest, AZoomedCharacteristicStaysZoomedThroughAnExperiment)
{
    StartDamped(0.3);
    m_controller.SetDiagram(DiagramKind::Amplitude);
    Spin(60);
    const ZoomRange peak{0.8, 1.2, 0.0, 2.0};
    m_diagram.SetZoom(peak);
    ASSERT_TRUE(m_diagram.GetPlot().Zoom());
    const double before = m_controller.Live()->Time();
    RunTo(before + 1.0);
    Turn(&Parameters::driveFrequency, 1.1);
    Spin(60);
    ASSERT_TRUE(m_diagram.GetPlot().Zoom());
    EXPECT_DOUBLE_EQ(m_diagram.GetPlot().Zoom()->xMin, peak.xMin);
    EXPECT_DOUBLE_EQ(m_diagram.GetPlot().Zoom()->xMax, peak.xMax);

    m_controller.Stop();
    ASSERT_TRUE(m_controller.StartExperiment());
    Spin(60);
    EXPECT_FALSE(m_diagram.GetPlot().Zoom());
}

}  // namespace
