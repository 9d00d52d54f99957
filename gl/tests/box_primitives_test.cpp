#include <GL/gl.h>
#include <gtest/gtest.h>
#include <vector>

#include "box_primitives.h"
#include "gl_test_support.h"
#include "playback_state.h"

namespace {

int ChainLength(ShapeKind kind)
{
    int n = 0;
    for (const ShapeList* r = g_shapeLists[static_cast<int>(kind)].get(); r; r = r->next.get())
        ++n;
    return n;
}

std::vector<double> HeadParams(ShapeKind kind)
{
    const ShapeList* head = g_shapeLists[static_cast<int>(kind)].get();
    return head ? std::vector<double>(head->params.get(), head->params.get() + head->count) : std::vector<double>{};
}

// A context made current on this thread, a fresh cache and a camera that
// looks at the origin from the front.
class BoxCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_shown.view->MakeCurrentForPlayback());
        ForgetShapeLists();
        ApplyPlaybackState();
        glDisable(GL_LIGHTING);
    }
    void TearDown() override
    {
        ForgetShapeLists();
        m_shown.view->ReleaseAfterPlayback();
    }

    // Draws one shape alone and returns what was presented.
    QImage Frame(const std::function<void()>& draw)
    {
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        glTranslated(0, 0, -60);
        glRotated(30, 1, 1, 0);
        glColor3d(0, 0, 1);
        draw();
        m_shown.view->PresentFrame();
        return PaneImage(*m_shown.view);
    }

    ShownView m_shown;
};

TEST_F(BoxCacheTest, FirstUseCompilesAndDrawsLaterUseReplays)
{
    const QImage compiled = Frame([] { SolidCube(10); });
    ASSERT_EQ(ChainLength(ShapeKind::SolidCube), 1);
    const double edge = 10;
    const GLuint list = FindShapeList(ShapeKind::SolidCube, &edge, 1);
    EXPECT_NE(list, 0u);
    EXPECT_TRUE(glIsList(list));
    // Compiling also draws: the first frame already shows the cube.
    EXPECT_GT(Measure(compiled, IsBlue).count, 1000);

    const QImage replayed = Frame([] { SolidCube(10); });
    EXPECT_EQ(ChainLength(ShapeKind::SolidCube), 1);
    EXPECT_EQ(FindShapeList(ShapeKind::SolidCube, &edge, 1), list);
    EXPECT_EQ(replayed, compiled);

    const QImage wire = Frame([] { WireCube(10); });
    EXPECT_EQ(ChainLength(ShapeKind::WireCube), 1);
    EXPECT_EQ(ChainLength(ShapeKind::SolidCube), 1);
    const GLuint wireList = FindShapeList(ShapeKind::WireCube, &edge, 1);
    EXPECT_NE(wireList, 0u);
    EXPECT_NE(wireList, list);
    // Outlines only: far fewer pixels than the solid cube.
    const int wirePixels = Measure(wire, IsBlue).count;
    EXPECT_GT(wirePixels, 50);
    EXPECT_LT(wirePixels, Measure(compiled, IsBlue).count / 3);
}

TEST_F(BoxCacheTest, EachSizeGetsItsOwnRecordNewestFirst)
{
    Frame([] {
        SolidBox(20, 20, 5);
        SolidBox(10, 10, 5);
        SolidBox(20, 20, 5);
    });
    EXPECT_EQ(ChainLength(ShapeKind::SolidBox), 2);
    EXPECT_EQ(HeadParams(ShapeKind::SolidBox), (std::vector<double>{10, 10, 5}));
    EXPECT_EQ(ChainLength(ShapeKind::WireBox), 0);
}

TEST_F(BoxCacheTest, ZeroAndNegativeZeroShareOneList)
{
    Frame([] {
        SolidCube(0.0);
        SolidCube(-0.0);
    });
    EXPECT_EQ(ChainLength(ShapeKind::SolidCube), 1);
}

TEST_F(BoxCacheTest, NegativeSizeDrawsTheSameBoxUnderItsOwnRecord)
{
    const QImage positive = Frame([] { SolidBox(20, 12, 5); });
    const QImage negative = Frame([] { SolidBox(-20, 12, -5); });
    EXPECT_EQ(ChainLength(ShapeKind::SolidBox), 2);
    EXPECT_EQ(negative, positive);
}

TEST_F(BoxCacheTest, ForgettingTheCacheCompilesAgain)
{
    Frame([] { WireBox(20, 20, 5); });
    ForgetShapeLists();
    EXPECT_EQ(ChainLength(ShapeKind::WireBox), 0);
    const QImage again = Frame([] { WireBox(20, 20, 5); });
    EXPECT_EQ(ChainLength(ShapeKind::WireBox), 1);
    EXPECT_GT(Measure(again, IsBlue).count, 50);
}

TEST(SameParams, ComparesTheFirstCountValues)
{
    const double a[] = {1, 2, 3};
    const double b[] = {1, 2, 4};
    EXPECT_TRUE(SameParams(a, b, 0));
    EXPECT_TRUE(SameParams(a, b, 2));
    EXPECT_FALSE(SameParams(a, b, 3));
    const double z[] = {0.0}, nz[] = {-0.0};
    EXPECT_TRUE(SameParams(z, nz, 1));
}

} // namespace
