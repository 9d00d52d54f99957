#include <QRect>
#include <cmath>
#include <map>
#include <gtest/gtest.h>

#include "gl_test_support.h"

namespace {

constexpr double kLoadCentreAtRest = 24.04283;     // zEnd + 3.7 with x = 0
constexpr double kPlateCentreAtRest = 21.34283;    // zLoad + 1
constexpr double kBlockCentreAtRest = 41.68566;    // zLoad + zDamper + 1

// The default parameters with a force large enough to see.
Parameters VisibleForce()
{
    Parameters parameters;
    parameters.forceAmplitude = 10;
    parameters.driveFrequency = 1;
    return parameters;
}

// A shown 3D view.
class SceneTest : public ::testing::Test {
protected:
    QImage SingleMass(SceneView& view, SystemType system, double t, double x)
    {
        return RenderSingleMass(view, system, t, x, VisibleForce());
    }
    QImage SingleMass(SystemType system, double t, double x) { return SingleMass(*m_shown.view, system, t, x); }
    QImage Damper(double t, double x, double y) { return RenderDamper(*m_shown.view, t, x, y, VisibleForce()); }

    ShownView m_shown;
};

class SingleMassSceneTest : public SceneTest {};

TEST_F(SingleMassSceneTest, LoadHangsWhereItsDisplacementPutsIt)
{
    double previousRow = -1;
    for (double x : {-10.0, 0.0, 10.0}) {
        SCOPED_TRACE(x);
        const QImage image = SingleMass(SystemType::Free, 0, x);
        const QPoint centre = ProjectScenePoint(2, -1, kLoadCentreAtRest + x, 400);
        EXPECT_TRUE(IsBlue(image.pixel(centre))) << std::hex << image.pixel(centre);
        const ColourStats blue = Measure(image, IsBlue);
        EXPECT_GT(blue.count, 1500);
        // Down the picture as x grows.
        EXPECT_GT(blue.meanRow, previousRow);
        EXPECT_NEAR(blue.meanColumn, centre.x(), 8);
        previousRow = blue.meanRow;
        if (x == 0)
            SaveTestImage(image, "single_mass_rest");
        if (x == 10)
            SaveTestImage(image, "single_mass_down");
    }
}

TEST_F(SingleMassSceneTest, SpringReachesFromTheAnchorToTheLoad)
{
    for (double x : {0.0, 15.0}) {
        SCOPED_TRACE(x);
        const QImage image = SingleMass(SystemType::Free, 0, x);
        const QPoint top = ProjectScenePoint(-3, 0, 1, 400);
        const QPoint bottom = ProjectScenePoint(3, 0, x + 18, 400);
        const QRect spring(top, bottom);
        const ColourStats red = Measure(image, IsRed, spring);
        EXPECT_GT(red.count, spring.width() * spring.height() / 4);
        EXPECT_LE(red.minRow, top.y() + 3);
        EXPECT_GE(red.maxRow, bottom.y() - 3);
        // Nothing red far below the load.
        const QPoint below = ProjectScenePoint(-3, 0, x + 32, 400);
        EXPECT_EQ(Measure(image, IsRed, QRect(below, QSize(below.x() + 40, 400))).count, 0);
    }
}

struct ArrowCase {
    SystemType system;
    double t;           // f = 10·cos(t)
    int expected;       // +1 down, -1 up, 0 no arrow
};

TEST_F(SingleMassSceneTest, ForceArrowOnlyForTheDrivenSystemsAlongTheForce)
{
    const ArrowCase table[] = {
        {SystemType::Free, 0, 0},          {SystemType::Damped, 0, 0},
        {SystemType::Driven, 0, +1},       {SystemType::DrivenDamped, 0, +1},
        {SystemType::Driven, M_PI, -1},    {SystemType::DrivenDamped, M_PI, -1},
    };
    for (const ArrowCase& c : table) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.system) << " t " << c.t);
        const QImage image = SingleMass(c.system, c.t, 0);
        const ColourStats green = Measure(image, IsGreen);
        if (c.expected == 0) {
            EXPECT_EQ(green.count, 0);
            continue;
        }
        const QPoint centre = ProjectScenePoint(-8, -1, kLoadCentreAtRest, 400);
        const QPoint tip = ProjectScenePoint(-8, -1, kLoadCentreAtRest + 10 * std::cos(c.t), 400);
        // The vertical stroke, in the arrow's column.
        const ColourStats stroke = Measure(image, IsGreen, QRect(centre.x() - 3, 0, 7, 400));
        ASSERT_GT(stroke.count, 20);
        if (c.expected > 0) {
            EXPECT_GT(stroke.meanRow, centre.y() + 5);
            EXPECT_NEAR(stroke.maxRow, tip.y(), 4);
        } else {
            EXPECT_LT(stroke.meanRow, centre.y() - 5);
            EXPECT_NEAR(stroke.minRow, tip.y(), 4);
        }
        if (c.system == SystemType::DrivenDamped && c.t == 0)
            SaveTestImage(image, "single_mass_force_down");
    }
}

TEST_F(SingleMassSceneTest, ViewportStaysAtTheLowerLeftOfALargerPane)
{
    ShownView large(QSize(640, 520));
    const QImage image = SingleMass(*large.view, SystemType::Driven, 0, 0);
    ASSERT_EQ(image.size(), QSize(640, 520));
    EXPECT_TRUE(IsBlue(image.pixel(ProjectScenePoint(2, -1, kLoadCentreAtRest, 520))));
    // Outside the 400 × 400 square only the clear colour.
    EXPECT_EQ(Measure(image, [](QRgb c) { return !IsWhite(c); }, QRect(402, 0, 238, 520)).count, 0);
    EXPECT_EQ(Measure(image, [](QRgb c) { return !IsWhite(c); }, QRect(0, 0, 640, 118)).count, 0);
    // Inside it, the same picture as in a pane of exactly that size.
    const QImage square = SingleMass(SystemType::Driven, 0, 0);
    EXPECT_EQ(image.copy(0, 120, 400, 400), square);
}

class DamperSceneTest : public SceneTest {};

struct DamperCase {
    double x, y;
};

TEST_F(DamperSceneTest, PlateFollowsXAndBlockFollowsYAlone)
{
    const DamperCase table[] = {{0, 0}, {5, 1}, {-5, 1}, {5, -4}, {8, 8}};
    std::map<double, double> blockRowOfY;
    for (const DamperCase& c : table) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " y " << c.y);
        const QImage image = Damper(0, c.x, c.y);
        // The centres of the front faces (the plate is 20 deep, the block 10).
        const QPoint plate = ProjectScenePoint(6, 9, kPlateCentreAtRest + c.x, 400);
        EXPECT_TRUE(IsBlue(image.pixel(plate))) << std::hex << image.pixel(plate);

        const QPoint block = ProjectScenePoint(6, 9, kBlockCentreAtRest + c.y, 400);
        EXPECT_TRUE(IsRed(image.pixel(block))) << std::hex << image.pixel(block);
        const ColourStats red = Measure(image, IsRed, QRect(block.x() - 30, 0, 60, 400));
        EXPECT_NEAR(red.meanRow, ProjectScenePoint(6, 4, kBlockCentreAtRest + c.y, 400).y(), 6);
        // Where the load is makes no difference to the block: its lower
        // edge (which nothing covers) stays on the same row.
        if (!blockRowOfY.count(c.y))
            blockRowOfY[c.y] = red.maxRow;
        EXPECT_EQ(red.maxRow, blockRowOfY[c.y]);

        if (c.x == 0 && c.y == 0)
            SaveTestImage(image, "damper_rest");
        if (c.x == 5 && c.y == 1)
            SaveTestImage(image, "damper_displaced");
    }
}

TEST_F(DamperSceneTest, TwoSpringsOneAboveAndOneBelowThePlate)
{
    const QImage image = Damper(0, 5, -2);
    // The load's spring between the anchor and the plate.
    const QRect upper(ProjectScenePoint(3, 0, 2, 400), ProjectScenePoint(7, 0, 5 + 18, 400));
    EXPECT_GT(Measure(image, IsSpringGreen, upper).count, upper.width() * upper.height() / 4);
    // The damper's spring between the plate and the block.
    const double plateBottom = 5 + 20.34283 + 3.5;
    const QRect lower(ProjectScenePoint(3, 2, plateBottom + 1, 400), ProjectScenePoint(7, 2, kBlockCentreAtRest - 2 - 4, 400));
    EXPECT_GT(Measure(image, IsSpringGreen, lower).count, lower.width() * lower.height() / 4);
}

TEST_F(DamperSceneTest, ForceArrowPointsAlongTheForce)
{
    for (double t : {0.0, M_PI}) {
        const QImage image = Damper(t, 0, 0);
        const double f = 10 * std::cos(t);
        const QPoint centre = ProjectScenePoint(-9, -1, kPlateCentreAtRest, 400);
        const QPoint tip = ProjectScenePoint(-9, -1, kPlateCentreAtRest + f, 400);
        const ColourStats stroke = Measure(image, IsGreen, QRect(centre.x() - 3, 0, 7, 400));
        ASSERT_GT(stroke.count, 20) << t;
        if (f > 0)
            EXPECT_NEAR(stroke.maxRow, tip.y(), 4);
        else
            EXPECT_NEAR(stroke.minRow, tip.y(), 4);
    }
}

} // namespace
