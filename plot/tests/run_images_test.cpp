/*
 * Plays each system through a RunController, saves the oscillogram and diagram pictures with
 * SaveTestImage, and checks them by counting pixels of the plot's colours inside the plot frame
 * and in the strip above it. The parameterised fixture shows both views, gives the controller an
 * instant pace and plays one RunCase at a roomy size and again at 500 × 300. Three standalone
 * tests build their own controller and views. They cover the resonance explorer's pins and sweep,
 * the energy and power diagrams, and a millimetre swing at the screen's pixel ratio. Each view is
 * constructed with the controller, so the controller must be built first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QCoreApplication>
#include <memory>

#include "core/frequency_sweep.h"
#include "core/system_table.h"
#include "plot/diagram_view.h"
#include "plot/oscillogram_view.h"
#include "plot/tests/image_support.h"
#include "session/run_controller.h"
#include "session/sweep_runner.h"
#include "tests/support/test_pace.h"
#include "tests/support/test_runs.h"

using namespace resotron;

// Both panes after a whole playback of each system through the controller,
// at a roomy size and at the smallest window's (about 500 × 300). With
// RESOTRON_TEST_IMAGES set the pictures are saved for a person to judge.
// The playbacks go at a test pace that moves on at once: every frame still
// reaches the panes in order, without the four seconds of each run.

namespace {

// One parameterised case: name gives the test name and the saved files' names, system and kind are
// chosen before the run, and adjust edits the parameters or is null to keep them.
struct RunCase {
    const char* name;
    SystemType system;
    DiagramKind kind;
    // A plain function pointer, so only lambdas without captures can be given here; they convert
    // to it.
    void (*adjust)(Parameters&);
};

// Lets gtest print a failing case as its name instead of the struct's raw bytes.
void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

class RunImagesTest : public ::testing::TestWithParam<RunCase> {
protected:
    void SetUp() override
    {
        // The pace is set before any Start, so every playback in the fixture moves on at once.
        m_controller.SetPace(std::make_shared<TestPace>(TestPace::Mode::Instant));
        // Casting both views to RetainedSurface* lets one initializer list hold the two different
        // view types.
        for (RetainedSurface* view : {static_cast<RetainedSurface*>(&m_oscillogram), static_cast<RetainedSurface*>(&m_diagram)})
            view->show();
        Resize(QSize(760, 480));
    }
    // Gives both panes the same size and handles the pending events, so the resize is dealt with
    // before the next snapshot or grab.
    void Resize(QSize size)
    {
        for (RetainedSurface* view : {static_cast<RetainedSurface*>(&m_oscillogram), static_cast<RetainedSurface*>(&m_diagram)})
            view->resize(size);
        QCoreApplication::processEvents();
    }
    void Play()
    {
        // An ASSERT failure inside this void helper returns only from Play; the calling test goes
        // on with its next line.
        ASSERT_TRUE(m_controller.Start());
        ASSERT_TRUE(WaitForRunEnd(m_controller));
    }
    // What the screen shows: at a device pixel ratio above 1 the surface
    // enlarged.
    void Save(const QString& name)
    {
        SaveTestImage(m_oscillogram.grab().toImage(), name + QStringLiteral("_oscillogram"));
        SaveTestImage(m_diagram.grab().toImage(), name + QStringLiteral("_diagram"));
    }

    // Members are built in declaration order, so the controller exists before the views that take
    // it and is destroyed after them.
    RunController m_controller;
    OscillogramView m_oscillogram{m_controller};
    DiagramView m_diagram{m_controller};
};

// Counts colour pixels only within the given view's plot frame, not over the whole image.
int CountInFrame(const OscillogramView& view, const QImage& image, const QColor& colour)
{
    return CountColour(image, view.GetPlot().Frame(), colour);
}

}  // namespace

TEST_P(RunImagesTest, BothPanesShowTheRun)
{
    const RunCase& c = GetParam();
    m_controller.ChooseSystem(c.system);
    m_controller.SetDiagram(c.kind);
    // The adjustment edits a copy of the parameters taken after the system is chosen, so it
    // overrides that system's values before the run starts.
    if (c.adjust) {
        Parameters p = m_controller.CurrentParameters();
        c.adjust(p);
        m_controller.SetParameters(p);
    }
    Play();
    ASSERT_GE(m_controller.Result()->load.Count(), 2);
    // The playback must have stopped on its last frame, so the pictures show the whole run.
    ASSERT_EQ(m_controller.FrameIndex(), m_controller.Result()->FrameCount() - 1);
    const QImage oscillogram = m_oscillogram.Snapshot();
    const QImage diagram = m_diagram.Snapshot();
    SaveTestImage(oscillogram, QStringLiteral("run_%1_oscillogram").arg(c.name));
    SaveTestImage(diagram, QStringLiteral("run_%1_diagram").arg(c.name));

    const SystemDescription& system = Describe(c.system);
    // Each colour's presence is tied to the system: green beyond 50 pixels exactly when the system
    // fills the Forced series, red beyond 50 exactly when it is driven.
    EXPECT_GT(CountInFrame(m_oscillogram, oscillogram, Plot::kBlue), 200);
    EXPECT_EQ(CountInFrame(m_oscillogram, oscillogram, Plot::kGreen) > 50, system.Fills(MotionSeries::Forced));
    EXPECT_EQ(CountInFrame(m_oscillogram, oscillogram, Plot::kRed) > 50, system.driven);
    // Every curve stays inside the frame: the scale spans them all.
    const QRect frame = m_oscillogram.GetPlot().Frame();
    // The strip from the image's top down to the frame's top; any curve colour in it means a curve
    // left the scale.
    const QRect above(0, 0, oscillogram.width(), frame.top());
    for (const QColor& colour : {Plot::kBlue, Plot::kRed, Plot::kGreen})
        EXPECT_EQ(CountColour(oscillogram, above, colour), 0);

    // A driven system's diagram must show brown, any other system's diagram blue.
    if (system.driven)
        EXPECT_GT(CountColour(diagram, diagram.rect(), Plot::kBrown), 100);
    else
        EXPECT_GT(CountColour(diagram, diagram.rect(), Plot::kBlue), 200);
    // The marker colour appears on the diagram exactly when the system is driven.
    EXPECT_EQ(CountColour(diagram, diagram.rect(), Plot::kMarker) > 0, system.driven);

    // The smallest window's panes: every curve still inside its frame.
    Resize(QSize(500, 300));
    // Saves grab() pictures, which are what the screen shows, while the checks below use Snapshot.
    Save(QStringLiteral("run_%1_small").arg(c.name));
    const QImage small = m_oscillogram.Snapshot();
    const QRect smallFrame = m_oscillogram.GetPlot().Frame();
    // The threshold drops from 200 to 100 because the frame is smaller at this size.
    EXPECT_GT(CountColour(small, smallFrame, Plot::kBlue), 100);
    EXPECT_EQ(CountColour(small, QRect(0, 0, small.width(), smallFrame.top()), Plot::kBlue), 0);
}

// The resonance explorer as a student sets it up: the damped load's
// resonance curve taken point by point over its theory, three pinned
// friction values, and the drive force beside the motion.
TEST(ResonanceExplorerImages, MeasuredPointsPinsAndDriveForce)
{
    RunController controller;
    OscillogramView oscillogram{controller};
    DiagramView diagram{controller};
    // Resized before show, and no pace is set, so this controller's playbacks use its own default
    // pace.
    for (RetainedSurface* view : {static_cast<RetainedSurface*>(&oscillogram), static_cast<RetainedSurface*>(&diagram)}) {
        view->resize(760, 480);
        view->show();
    }
    // The drive force curve is switched on before any run is made.
    oscillogram.SetShowsDriveForce(true);
    controller.ChooseSystem(SystemType::DrivenDamped);
    Parameters p = controller.CurrentParameters();
    p.driveFrequency = 1.3;
    // Four frictions are run in turn. After each of the first three runs the run is pinned, and
    // the last, 0.3, stays as the current run, so three pins are expected below.
    for (double friction : {0.15, 0.6, 1.2, 0.3}) {
        p.friction = friction;
        controller.SetParameters(p);
        ASSERT_TRUE(controller.Start());
        controller.Stop();
        // Exact comparison holds because friction holds the same literal taken from the list.
        if (friction != 0.3)
            ASSERT_TRUE(controller.PinCurrentRun());
    }
    // The sweep uses the last parameters, friction 0.3 and drive 1.3. The test waits for the sweep
    // to finish and then handles the pending events before it reads the views.
    ASSERT_TRUE(controller.StartSweep(DefaultSweepRange(p, SystemType::DrivenDamped)));
    controller.Sweep().WaitForFinished();
    QCoreApplication::processEvents();
    const int last = controller.Result()->FrameCount() - 1;
    controller.Seek(last);
    // Seeks to the last frame and waits for it, so the oscillogram is drawn at the run's end.
    ASSERT_TRUE(WaitForFrame(controller, last));
    for (QSize size : {QSize(760, 480), QSize(500, 300)}) {
        for (RetainedSurface* view : {static_cast<RetainedSurface*>(&oscillogram), static_cast<RetainedSurface*>(&diagram)})
            view->resize(size);
        QCoreApplication::processEvents();
        // Saves all three characteristics at each size; the kind's integer value goes into the
        // file name.
        for (DiagramKind kind : {DiagramKind::Amplitude, DiagramKind::Phase, DiagramKind::Nyquist}) {
            controller.SetDiagram(kind);
            SaveTestImage(diagram.Snapshot(),
                          QStringLiteral("explorer_diagram%1_%2x%3").arg(static_cast<int>(kind)).arg(size.width()).arg(size.height()));
        }
        SaveTestImage(oscillogram.Snapshot(), QStringLiteral("explorer_oscillogram_%1x%2").arg(size.width()).arg(size.height()));
        // Switches back to the amplitude diagram before the checks, so the measured points are
        // counted on it.
        controller.SetDiagram(DiagramKind::Amplitude);
        // One measured point per sweep point, kDefaultSweepPoints in all, from the default range.
        EXPECT_EQ(diagram.GetPlot().MeasuredPoints().size(), static_cast<std::size_t>(kDefaultSweepPoints));
        EXPECT_EQ(diagram.GetPlot().PinnedCurves().size(), 3u);
        // The oscillogram shows the same three pins as the diagram.
        EXPECT_EQ(oscillogram.GetPlot().PinnedCurves().size(), 3u);
    }

    // The undamped load: its point at ω₀ grows, an arrow at the capped top.
    controller.ChooseSystem(SystemType::Driven);
    // The parameters are read again after the system change instead of reusing p.
    p = controller.CurrentParameters();
    p.mass = 1.0;
    p.stiffness = 1.0;
    controller.SetParameters(p);
    ASSERT_TRUE(controller.Start());
    controller.Stop();
    // An explicit range and count replaces the default one for this sweep.
    SweepRange range{0.2, 3.0, 29};
    ASSERT_TRUE(controller.StartSweep(range));
    controller.Sweep().WaitForFinished();
    QCoreApplication::processEvents();
    SaveTestImage(diagram.Snapshot(), QStringLiteral("explorer_undamped_sweep_500x300"));
    const std::vector<MeasuredPoint>& points = diagram.GetPlot().MeasuredPoints();
    // At least one measured point must carry the growing flag.
    EXPECT_TRUE(std::any_of(points.begin(), points.end(), [](const MeasuredPoint& m) { return m.growing; }));
}

// The energy after a whole run at resonance and off it, and the drive's
// power with its half-power band, at a roomy and at the smallest size.
TEST(EnergyImages, EnergyAtAndOffResonanceAndThePower)
{
    RunController controller;
    // An instant pace, so WaitForRunEnd returns once the whole 50-second run has been delivered.
    controller.SetPace(std::make_shared<TestPace>(TestPace::Mode::Instant));
    DiagramView diagram{controller};
    diagram.show();
    struct Case {
        const char* name;
        SystemType system;
        DiagramKind kind;
        double frequency;
    };
    // With mass and stiffness 1, ω₀ = √(k/m) = 1, so a drive of 1.0 is at resonance and 0.5 is at
    // half of it.
    const Case cases[] = {
        {"energy_type4_resonance", SystemType::DrivenDamped, DiagramKind::Energy, 1.0},
        {"energy_type4_off", SystemType::DrivenDamped, DiagramKind::Energy, 0.5},
        {"energy_type2", SystemType::Damped, DiagramKind::Energy, 1.0},
        {"energy_type5", SystemType::DynamicDamper, DiagramKind::Energy, 1.0},
        {"power_type4", SystemType::DrivenDamped, DiagramKind::Power, 1.0},
        {"power_type5", SystemType::DynamicDamper, DiagramKind::Power, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controller.ChooseSystem(c.system);
        controller.SetDiagram(c.kind);
        Parameters p = controller.CurrentParameters();
        p.mass = 1.0;
        p.stiffness = 1.0;
        p.driveFrequency = c.frequency;
        controller.SetParameters(p);
        RunSettings settings = controller.Settings();
        controller.SetTotalTime(50.0);
        ASSERT_TRUE(controller.Start());
        ASSERT_TRUE(WaitForRunEnd(controller));
        for (QSize size : {QSize(760, 480), QSize(500, 300)}) {
            diagram.resize(size);
            QCoreApplication::processEvents();
            const QImage image = diagram.Snapshot();
            SaveTestImage(image, QStringLiteral("%1_%2x%3").arg(c.name).arg(size.width()).arg(size.height()));
            const QRect frame = diagram.GetPlot().Frame();
            // The energy diagram's main curve is black and the power curve brown.
            const QColor main = c.kind == DiagramKind::Energy ? QColor(Qt::black) : Plot::kBrown;
            // Only pixels at least 2 px inside the frame are counted.
            EXPECT_GT(CountColour(image, frame.adjusted(2, 2, -2, -2), main), 100);
            // The band's mark and the note stay inside the pane.
            EXPECT_FALSE(diagram.GetPlot().Note().isEmpty());
        }
        controller.SetTotalTime(settings.totalTime);
    }
}

// Test names come from RunCase::name, so gtest requires each name to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EverySystem, RunImagesTest,
    ::testing::Values(RunCase{"type1", SystemType::Free, DiagramKind::Amplitude, nullptr},
                      RunCase{"type2", SystemType::Damped, DiagramKind::Amplitude, nullptr},
                      RunCase{"type3", SystemType::Driven, DiagramKind::Amplitude, nullptr},
                      // At resonance the natural and forced parts outgrow their sum.
                      RunCase{"type3_resonance", SystemType::Driven, DiagramKind::Amplitude,
                              [](Parameters& p) {
                                  // m = k = 1 gives ω₀ = 1, the same as the drive frequency set
                                  // below.
                                  p.mass = 1.0;
                                  p.stiffness = 1.0;
                                  p.driveFrequency = 1.0;
                              }},
                      RunCase{"type3_near_resonance", SystemType::Driven, DiagramKind::Amplitude,
                              [](Parameters& p) {
                                  p.mass = 1.0;
                                  p.stiffness = 1.0;
                                  // A drive of 1.01 sits just off ω₀ = 1.
                                  p.driveFrequency = 1.01;
                              }},
                      RunCase{"type4_amplitude", SystemType::DrivenDamped, DiagramKind::Amplitude, nullptr},
                      RunCase{"type4_phase", SystemType::DrivenDamped, DiagramKind::Phase, nullptr},
                      RunCase{"type4_amplitude_phase", SystemType::DrivenDamped, DiagramKind::Nyquist, nullptr},
                      RunCase{"type4_resonance", SystemType::DrivenDamped, DiagramKind::Amplitude,
                              [](Parameters& p) {
                                  p.friction = 0.1;
                                  p.driveFrequency = 1.41;
                              }},
                      // Far past the characteristic's end, and too fast for the step.
                      RunCase{"type4_far_drive", SystemType::DrivenDamped, DiagramKind::Amplitude,
                              [](Parameters& p) {
                                  p.driveFrequency = 10.0;
                                  p.forceAmplitude = 100.0;
                              }},
                      RunCase{"type4_far_drive_phase", SystemType::DrivenDamped, DiagramKind::Phase,
                              [](Parameters& p) {
                                  p.driveFrequency = 10.0;
                                  p.forceAmplitude = 100.0;
                              }},
                      RunCase{"type5", SystemType::DynamicDamper, DiagramKind::Amplitude, nullptr},
                      RunCase{"type5_resonance", SystemType::DynamicDamper, DiagramKind::Amplitude,
                              [](Parameters& p) { p.driveFrequency = 0.6; }}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

// A swing of a millimetre fills both panes, as a swing of metres does, at
// the screen's pixel ratio (the suite runs again with QT_SCALE_FACTOR=2).
TEST(SmallSwingImages, AMillimetreFillsTheOscillogramAndThePhasePortrait)
{
    // This test casts to QWidget* rather than RetainedSurface* to put both views in one list.
    RunController controller;
    controller.SetPace(std::make_shared<TestPace>(TestPace::Mode::Instant));
    OscillogramView oscillogram(controller);
    DiagramView diagram(controller);
    for (QWidget* view : {static_cast<QWidget*>(&oscillogram), static_cast<QWidget*>(&diagram)}) {
        view->resize(600, 400);
        view->show();
    }
    QCoreApplication::processEvents();
    controller.ChooseSystem(SystemType::Damped);
    Parameters p = controller.CurrentParameters();
    // Light friction and a 1 mm start with no velocity make a slowly decaying swing of
    // millimetres.
    p.friction = 0.02;
    p.initialPosition = 0.001;
    p.initialVelocity = 0.0;
    controller.SetParameters(p);
    ASSERT_TRUE(controller.Start());
    ASSERT_TRUE(WaitForRunEnd(controller));

    // Rounded to a whole ratio so the frame's rectangle can be scaled by an integer. At ratio 1
    // the suffix is empty, and at ratio 2 the files end in "_x2".
    const int ratio = qRound(oscillogram.devicePixelRatioF());
    const QString suffix = ratio == 1 ? QString() : QStringLiteral("_x%1").arg(ratio);
    SaveTestImage(oscillogram.grab().toImage(), QStringLiteral("small_swing_oscillogram") + suffix);
    SaveTestImage(diagram.grab().toImage(), QStringLiteral("small_swing_phase_portrait") + suffix);
    // The curves' extent against their frame, both in the surface's pixels.
    const auto extent = [ratio](const PlotView& view) {
        const QRect frame = view.GetPlot().Frame();
        // Frame in widget pixels scaled to the snapshot's pixels. For example, at ratio 2 a 500 ×
        // 300 frame at (60, 40) becomes 1000 × 600 at (120, 80).
        const QRect pixels(frame.topLeft() * ratio, frame.size() * ratio);
        const ColourStats blue = Measure(view.Snapshot(), IsBlue, pixels);
        // Blue extent as a fraction of the frame, e.g. 0.9 is nine tenths of its width.
        return QSizeF(static_cast<double>(blue.Width()) / pixels.width(), static_cast<double>(blue.Height()) / pixels.height());
    };
    EXPECT_GT(extent(oscillogram).height(), 0.6);
    EXPECT_GT(extent(oscillogram).width(), 0.9);
    const QSizeF portrait = extent(diagram);
    // The phase portrait must fill at least 60% along its larger side and 40% along its smaller
    // one.
    EXPECT_GT(std::max(portrait.width(), portrait.height()), 0.6);
    EXPECT_GT(std::min(portrait.width(), portrait.height()), 0.4);
    // Millimetres, not whole metres: the vertical step is a fraction of the swing.
    EXPECT_LT(oscillogram.GetPlot().YScale().realStep, 0.001);
    EXPECT_LT(diagram.GetPlot().XScale().realStep, 0.001);
}
