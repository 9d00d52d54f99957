/*
 * Tests the shape-list cache by drawing through Frame on the renderer's playback context and
 * reading the image back. Each shape kind keeps a chain of records keyed by parameter values,
 * newest first. A shape's first use compiles a display list and draws it, later uses replay it,
 * and Forget empties the chains. SameParams, the comparison behind the keys, is tested on its own.
 */
#include <GL/gl.h>
#include <GL/glu.h>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "gl/box_primitives.h"
#include "gl/tests/gl_test_support.h"

using namespace resotron;

namespace {

// A context made current on this thread with the playback's state, a
// fresh cache and a camera that looks at the origin from the front.
class BoxCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Renderer().BeginPlayback());
        // Unlit, so every face comes out in the plain colour that Frame sets.
        glDisable(GL_LIGHTING);
        glViewport(0, 0, 400, 400);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // A 45° view with near plane 5 and far plane 300, which holds a shape placed 60 units in
        // front of the camera.
        gluPerspective(45, 1.0, 5, 300);
        glMatrixMode(GL_MODELVIEW);
    }
    void TearDown() override
    {
        // The cache is emptied while the playback is still on, before EndPlayback.
        m_cache.Forget();
        Renderer().EndPlayback();
    }

    SceneRenderer& Renderer() { return m_shown.view->Renderer(); }

    int ChainLength(ShapeKind kind) const
    {
        int n = 0;
        // Follows the next links from the newest record; the count is zero when the kind has none.
        for (const ShapeList* r = m_cache.Head(kind); r; r = r->next.get())
            ++n;
        return n;
    }

    std::vector<double> HeadParams(ShapeKind kind) const
    {
        const ShapeList* head = m_cache.Head(kind);
        // Returns the newest record's count parameters, or an empty vector when the kind has no
        // record.
        return head ? std::vector<double>(head->params.get(), head->params.get() + head->count) : std::vector<double>{};
    }

    // Draws shapes alone and returns what was read back.
    QImage Frame(const std::function<void()>& draw)
    {
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        glTranslated(0, 0, -60);
        // Tilted about (1, 1, 0) so that a box shows more than one face.
        glRotated(30, 1, 1, 0);
        glColor3d(0, 0, 1);
        draw();
        return Renderer().ReadFramebuffer();
    }

    ShownView m_shown;
    ShapeListCache m_cache;
};

TEST_F(BoxCacheTest, FirstUseCompilesAndDrawsLaterUseReplays)
{
    const QImage compiled = Frame([&] { m_cache.SolidCube(10); });
    ASSERT_EQ(ChainLength(ShapeKind::SolidCube), 1);
    const double edge = 10;
    // Find looks up a record by kind and its first count parameters, here the single edge.
    const GLuint list = m_cache.Find(ShapeKind::SolidCube, &edge, 1);
    EXPECT_NE(list, 0u);
    EXPECT_TRUE(glIsList(list));
    // Compiling also draws: the first frame already shows the cube.
    EXPECT_GT(Measure(compiled, IsBlue).count, 1000);

    const QImage replayed = Frame([&] { m_cache.SolidCube(10); });
    EXPECT_EQ(ChainLength(ShapeKind::SolidCube), 1);
    EXPECT_EQ(m_cache.Find(ShapeKind::SolidCube, &edge, 1), list);
    EXPECT_EQ(replayed, compiled);

    const QImage wire = Frame([&] { m_cache.WireCube(10); });
    EXPECT_EQ(ChainLength(ShapeKind::WireCube), 1);
    EXPECT_EQ(ChainLength(ShapeKind::SolidCube), 1);
    const GLuint wireList = m_cache.Find(ShapeKind::WireCube, &edge, 1);
    EXPECT_NE(wireList, 0u);
    EXPECT_NE(wireList, list);
    // Outlines only: far fewer pixels than the solid cube.
    const int wirePixels = Measure(wire, IsBlue).count;
    EXPECT_GT(wirePixels, 50);
    EXPECT_LT(wirePixels, Measure(compiled, IsBlue).count / 3);
}

TEST_F(BoxCacheTest, EachSizeGetsItsOwnRecordNewestFirst)
{
    Frame([&] {
        m_cache.SolidBox(20, 20, 5);
        m_cache.SolidBox(10, 10, 5);
        // The repeated size is found rather than added, so the chain holds two records and its
        // head is 10, 10, 5.
        m_cache.SolidBox(20, 20, 5);
    });
    EXPECT_EQ(ChainLength(ShapeKind::SolidBox), 2);
    EXPECT_EQ(HeadParams(ShapeKind::SolidBox), (std::vector<double>{10, 10, 5}));
    EXPECT_EQ(ChainLength(ShapeKind::WireBox), 0);
}

TEST_F(BoxCacheTest, ZeroAndNegativeZeroShareOneList)
{
    Frame([&] {
        m_cache.SolidCube(0.0);
        // 0.0 == -0.0, so the second call finds the first record.
        m_cache.SolidCube(-0.0);
    });
    EXPECT_EQ(ChainLength(ShapeKind::SolidCube), 1);
}

TEST_F(BoxCacheTest, NegativeSizeDrawsTheSameBoxUnderItsOwnRecord)
{
    const QImage positive = Frame([&] { m_cache.SolidBox(20, 12, 5); });
    const QImage negative = Frame([&] { m_cache.SolidBox(-20, 12, -5); });
    // Parameters are compared by value, so the negative sizes make a second record, yet the box
    // drawn is the same.
    EXPECT_EQ(ChainLength(ShapeKind::SolidBox), 2);
    EXPECT_EQ(negative, positive);
}

TEST_F(BoxCacheTest, ForgettingTheCacheCompilesAgain)
{
    Frame([&] { m_cache.WireBox(20, 20, 5); });
    m_cache.Forget();
    EXPECT_EQ(ChainLength(ShapeKind::WireBox), 0);
    const QImage again = Frame([&] { m_cache.WireBox(20, 20, 5); });
    EXPECT_EQ(ChainLength(ShapeKind::WireBox), 1);
    EXPECT_GT(Measure(again, IsBlue).count, 50);
}

TEST(SameParams, ComparesTheFirstCountValues)
{
    const double a[] = {1, 2, 3};
    const double b[] = {1, 2, 4};
    // A count of zero compares nothing and yields true.
    EXPECT_TRUE(SameParams(a, b, 0));
    EXPECT_TRUE(SameParams(a, b, 2));
    EXPECT_FALSE(SameParams(a, b, 3));
    const double z[] = {0.0}, nz[] = {-0.0};
    EXPECT_TRUE(SameParams(z, nz, 1));
}

} // namespace
