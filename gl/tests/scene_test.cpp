#include <QRect>
#include <cmath>
#include <gtest/gtest.h>

#include "core/compute_run.h"
#include "gl/tests/gl_test_support.h"

using namespace resotron;

namespace {

// The pane the main window gives the scene, and others of other shapes.
constexpr QSize kWidePane{1230, 350};
const QSize kPanes[] = {kWidePane, {400, 400}, {320, 640}, {1024, 260}};

// The default parameters with a force large enough to see.
Parameters VisibleForce()
{
    Parameters parameters;
    parameters.forceAmplitude = 10;
    parameters.driveFrequency = 1;
    return parameters;
}

QString PaneName(QSize pane) { return QStringLiteral("%1x%2").arg(pane.width()).arg(pane.height()); }

// Whether the pixels lie wholly inside the image, clear of its edges.
void ExpectInside(const ColourStats& stats, QSize image)
{
    ASSERT_GT(stats.count, 0);
    EXPECT_GE(stats.minRow, 2);
    EXPECT_LE(stats.maxRow, image.height() - 3);
    EXPECT_GE(stats.minColumn, 2);
    EXPECT_LE(stats.maxColumn, image.width() - 3);
}

// A motion of ±amplitude about the rest position: frames 0, 1, 2 show the
// load at +amplitude, at rest and at −amplitude.
RunResult Swing(SystemType system, double amplitude)
{
    return SingleMassRun(system, {{0, amplitude}, {M_PI_2, 0}, {M_PI, -amplitude}});
}

RunResult DamperSwing(double x, double y) { return DamperRun({{0, x, y}, {M_PI_2, 0, 0}, {M_PI, -x, -y}}); }

TEST(SceneFraming, LoadStaysInsideThePaneAtResonanceAmplitudesAndMovesVisiblyAtSmallOnes)
{
    for (const QSize pane : kPanes) {
        SCOPED_TRACE(PaneName(pane).toStdString());
        ShownView shown(pane);
        for (const double amplitude : {125.0, 0.02}) {
            SCOPED_TRACE(amplitude);
            const RunResult run = Swing(SystemType::DrivenDamped, amplitude);
            const QImage down = RenderSeriesFrame(*shown.view, run, VisibleForce(), 0);
            const QImage rest = RenderSeriesFrame(*shown.view, run, VisibleForce(), 1);
            const QImage up = RenderSeriesFrame(*shown.view, run, VisibleForce(), 2);
            ASSERT_EQ(down.size(), pane);
            const ColourStats atRest = Measure(rest, IsBlue);
            for (const QImage* image : {&down, &up}) {
                const ColourStats load = Measure(*image, IsBlue);
                ExpectInside(load, pane);
                // The whole load, nothing cut off.
                EXPECT_NEAR(load.Height(), atRest.Height(), atRest.Height() / 5 + 2);
                EXPECT_GT(load.Height(), 4);
            }
            // Down the picture as x grows, and far enough to see.
            EXPECT_GT(Measure(down, IsBlue).meanRow - atRest.meanRow, 4);
            EXPECT_GT(atRest.meanRow - Measure(up, IsBlue).meanRow, 4);
            if (pane == kWidePane && amplitude > 1) {
                SaveTestImage(down, QStringLiteral("single_mass_down_125"));
                SaveTestImage(up, QStringLiteral("single_mass_up_125"));
            }
        }
    }
}

TEST(SceneFraming, DamperMassesStayInsideThePaneAndMoveVisibly)
{
    struct Case {
        double x, y;
    };
    // The damper far out of phase with the load: its spring spans both.
    const Case table[] = {{125, -125}, {-125, 125}, {125, 125}, {0.02, -0.02}, {0.001, 0.02}};
    for (const QSize pane : {kWidePane, QSize(400, 400)}) {
        ShownView shown(pane);
        for (const Case& c : table) {
            SCOPED_TRACE(testing::Message() << PaneName(pane).toStdString() << " x " << c.x << " y " << c.y);
            const RunResult run = DamperSwing(c.x, c.y);
            const QImage image = RenderSeriesFrame(*shown.view, run, VisibleForce(), 0);
            const QImage rest = RenderSeriesFrame(*shown.view, run, VisibleForce(), 1);
            const ColourStats plate = Measure(image, IsBlue);
            const ColourStats block = Measure(image, IsRed);
            ExpectInside(plate, pane);
            ExpectInside(block, pane);
            // The block hangs below the plate whatever the two do.
            EXPECT_GT(block.minRow, plate.maxRow);
            // The larger of the two moves far enough to see.
            const double plateMoved = std::abs(plate.meanRow - Measure(rest, IsBlue).meanRow);
            const double blockMoved = std::abs(block.meanRow - Measure(rest, IsRed).meanRow);
            EXPECT_GT(std::max(plateMoved, blockMoved), 4);
            if (std::abs(c.x) >= std::abs(c.y)) {
                EXPECT_GT(plateMoved, 4);
            }
            if (pane == kWidePane && c.x == 125 && c.y == -125)
                SaveTestImage(image, QStringLiteral("damper_apart_125"));
        }
    }
}

// The picture is laid out for the pane's own shape: centred, and never
// stretched (the load, a cube seen from the front, keeps its proportions).
TEST(SceneFraming, ViewportFollowsThePanesSizeAndAspect)
{
    double loadAspect = 0;
    for (const QSize pane : kPanes) {
        SCOPED_TRACE(PaneName(pane).toStdString());
        ShownView shown(pane);
        const QImage image = RenderSeriesFrame(*shown.view, Swing(SystemType::Driven, 1), VisibleForce(), 1);
        ASSERT_EQ(image.size(), pane);
        const ColourStats drawn = Measure(image, [](QRgb c) { return !IsWhite(c); });
        ExpectInside(drawn, pane);
        // Centred: the margins on either side within a tenth of the pane.
        const int left = drawn.minColumn, right = pane.width() - 1 - drawn.maxColumn;
        const int top = drawn.minRow, bottom = pane.height() - 1 - drawn.maxRow;
        EXPECT_LE(std::abs(left - right), pane.width() / 10) << left << " " << right;
        EXPECT_LE(std::abs(top - bottom), pane.height() / 10) << top << " " << bottom;
        // Filling the pane along its tighter side.
        EXPECT_TRUE(drawn.Height() > pane.height() * 2 / 3 || drawn.Width() > pane.width() * 2 / 3)
            << drawn.Width() << "x" << drawn.Height();
        SaveTestImage(image, QStringLiteral("pane_") + PaneName(pane));
        const ColourStats load = Measure(image, IsBlue);
        const double aspect = static_cast<double>(load.Width()) / load.Height();
        if (loadAspect == 0)
            loadAspect = aspect;
        EXPECT_NEAR(aspect, loadAspect, 0.12 * loadAspect);
    }
}

TEST(SceneFraming, UpperSpringHangsFromADrawnCeiling)
{
    ShownView shown(kWidePane);
    const QImage single = RenderSeriesFrame(*shown.view, Swing(SystemType::Free, 1), Parameters(), 1);
    const QImage damper = RenderSeriesFrame(*shown.view, DamperSwing(1, 1), Parameters(), 1);
    using ColourTest = bool (*)(QRgb);
    for (const auto& [image, isSpring] :
         {std::pair<const QImage*, ColourTest>{&single, IsRed}, std::pair<const QImage*, ColourTest>{&damper, IsSpringGreen}}) {
        const ColourStats spring = Measure(*image, isSpring);
        const ColourStats ceiling = Measure(*image, IsCeilingGrey);
        ASSERT_GT(spring.count, 100);
        ASSERT_GT(ceiling.count, 100);
        // Right above the spring, wider than it, and the spring reaches it.
        EXPECT_LE(ceiling.minRow, spring.minRow);
        EXPECT_LE(spring.minRow - ceiling.maxRow, 3);
        EXPECT_LT(ceiling.minColumn, spring.minColumn);
        EXPECT_GT(ceiling.maxColumn, spring.maxColumn);
        ExpectInside(ceiling, kWidePane);
    }
}

// The arrow and the ruler lie on opposite sides of the load: whatever the
// force does, it covers none of the ruler's labels ("0" among them).
TEST(SceneFraming, ForceArrowKeepsClearOfTheRuler)
{
    ShownView shown(kWidePane);
    for (const double t : {0.0, M_PI}) {
        for (const SystemType system : {SystemType::Driven, SystemType::DynamicDamper}) {
            SCOPED_TRACE(testing::Message() << "t " << t << " system " << static_cast<int>(system));
            const RunResult run = system == SystemType::DynamicDamper ? DamperRun({{t, 0, 0}, {t + 1, 1, 1}})
                                                                      : SingleMassRun(system, {{t, 0}, {t + 1, 1}});
            const QImage image = RenderSeriesFrame(*shown.view, run, VisibleForce(), 0);
            const ColourStats load = Measure(image, IsBlue);
            const ColourStats arrow = Measure(image, IsGreen);
            ASSERT_GT(arrow.count, 20);
            EXPECT_LT(arrow.maxColumn, load.minColumn);
            // Right of the load: the rulers, labelled.
            const QRect right(load.maxColumn + 1, 0, kWidePane.width(), kWidePane.height());
            EXPECT_GT(Measure(image, IsDark, right).count, 50);
            EXPECT_EQ(Measure(image, IsGreen, right).count, 0);
            // Left of the load below the ceiling: only the arrow.
            const int belowCeiling = Measure(image, IsCeilingGrey).maxRow + 3;
            const QRect left(0, belowCeiling, load.minColumn - 1, kWidePane.height());
            EXPECT_EQ(Measure(image, IsDark, left).count, 0);
            if (t == 0 && system == SystemType::Driven)
                SaveTestImage(image, QStringLiteral("single_mass_force_down"));
        }
    }
}

TEST(SceneFraming, ArrowFollowsTheForce)
{
    ShownView shown(kWidePane);
    for (const double t : {0.0, M_PI}) {
        SCOPED_TRACE(t);
        const QImage image = RenderSeriesFrame(*shown.view, SingleMassRun(SystemType::Driven, {{t, 0}, {t + 1, 1}}),
                                               VisibleForce(), 0);
        const ColourStats load = Measure(image, IsBlue);
        const ColourStats arrow = Measure(image, IsGreen);
        const double loadCentre = (load.minRow + load.maxRow) / 2.0;
        // F = 10·cos t: down at t = 0, up at t = π.
        if (t == 0)
            EXPECT_GT(arrow.maxRow, loadCentre + 10);
        else
            EXPECT_LT(arrow.minRow, loadCentre - 10);
        EXPECT_NEAR(t == 0 ? arrow.minRow : arrow.maxRow, loadCentre, 3);
    }
    // No force, no arrow; the free systems have none.
    Parameters still = VisibleForce();
    still.forceAmplitude = 0;
    EXPECT_EQ(Measure(RenderSingleMass(*shown.view, SystemType::Driven, 0, 1, still), IsGreen).count, 0);
    EXPECT_EQ(Measure(RenderSingleMass(*shown.view, SystemType::Damped, 0, 1, VisibleForce()), IsGreen).count, 0);
}

// Real runs of every system: the defaults, at resonance (ω = ω₀, or the
// damper's lower natural frequency) and with a small motion, in the full
// pane and in the pane of the smallest window; saved for a person to look at.
TEST(SceneFraming, RealRunsFitThePaneAtTheirLargestDisplacement)
{
    struct Case {
        const char* name;
        SystemType system;
        Parameters parameters;
        double totalTime;
    };
    const Parameters defaults;
    Parameters resonant = defaults;
    resonant.driveFrequency = std::sqrt(defaults.stiffness / defaults.mass);
    // The damper's two masses resonate at the roots of
    // m₁m₂ω⁴ − (m₁k₂ + m₂(k₁ + k₂))ω² + k₁k₂ = 0.
    Parameters damperResonant = defaults;
    {
        const double a = defaults.mass * defaults.damperMass;
        const double b = defaults.mass * defaults.damperStiffness +
                         defaults.damperMass * (defaults.stiffness + defaults.damperStiffness);
        const double c = defaults.stiffness * defaults.damperStiffness;
        damperResonant.driveFrequency = std::sqrt((b - std::sqrt(b * b - 4 * a * c)) / (2 * a));
    }
    Parameters small = defaults;
    small.initialPosition = 0.02;
    small.initialVelocity = 0;
    small.forceAmplitude = 0;
    small.damperInitialPosition = 0.01;
    small.damperInitialVelocity = 0;
    const Case table[] = {
        {"system1", SystemType::Free, defaults, 20},
        {"system2", SystemType::Damped, defaults, 20},
        {"system3", SystemType::Driven, defaults, 20},
        {"system4", SystemType::DrivenDamped, defaults, 20},
        {"system5", SystemType::DynamicDamper, defaults, 20},
        {"resonance3", SystemType::Driven, resonant, 60},
        {"resonance4", SystemType::DrivenDamped, resonant, 60},
        {"resonance5", SystemType::DynamicDamper, damperResonant, 200},
        {"small1", SystemType::Free, small, 20},
        {"small5", SystemType::DynamicDamper, small, 20},
    };
    for (const QSize pane : {kWidePane, QSize(500, 300)}) {
        ShownView shown(pane);
        for (const Case& c : table) {
            SCOPED_TRACE(testing::Message() << c.name << " " << PaneName(pane).toStdString());
            RunSettings settings;
            settings.system = c.system;
            settings.totalTime = c.totalTime;
            const RunResult run = ComputeRun(c.parameters, settings);
            ASSERT_GT(run.FrameCount(), 0);
            int at = 0;
            double largest = -1;
            for (int i = 0; i < run.FrameCount(); ++i) {
                const auto index = static_cast<std::size_t>(i);
                double shown = std::abs(run.load[index].second);
                if (c.system == SystemType::DynamicDamper)
                    shown = std::max(shown, std::abs(run.damper[index].second));
                if (shown > largest) {
                    largest = shown;
                    at = i;
                }
            }
            const QImage image = RenderSeriesFrame(*shown.view, run, c.parameters, at);
            // In device pixels, at whatever scale the test runs.
            ExpectInside(Measure(image, IsBlue), image.size());
            if (c.system == SystemType::DynamicDamper)
                ExpectInside(Measure(image, IsRed), image.size());
            ExpectInside(Measure(image, IsCeilingGrey), image.size());
            SaveTestImage(image, QStringLiteral("scene_%1_%2").arg(QLatin1String(c.name), PaneName(pane)));
        }
    }
}

} // namespace
