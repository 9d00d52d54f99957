#include <gtest/gtest.h>

#include <QCoreApplication>

#include "document.h"
#include "image_support.h"
#include "model_run.h"
#include "my_view_2d1.h"
#include "my_view_2d2.h"

// Both panes after a whole run of each system, computed by the model itself.
// With RESOTRON_TEST_IMAGES set the pictures are saved for a person to judge.

namespace {

struct RunCase {
    const char* name;
    int type;
    int kind;
    void (*adjust)();
};

void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

class RunImagesTest : public ModelStateTest, public ::testing::WithParamInterface<RunCase> {
protected:
    void SetUp() override
    {
        ModelStateTest::SetUp();
        for (CSurfaceView* view : {static_cast<CSurfaceView*>(&m_oscillogram), static_cast<CSurfaceView*>(&m_diagram)}) {
            view->resize(760, 480);
            view->show();
        }
        QCoreApplication::processEvents();
    }

    CDocument m_document;
    CMyView2D1 m_oscillogram{&m_document};
    CMyView2D2 m_diagram{&m_document};
};

int CountInFrame(const CMyView2D1& view, const QImage& image, const QColor& colour)
{
    return CountColour(image, view.Plot().Frame(), colour);
}

}  // namespace

TEST_P(RunImagesTest, BothPanesShowTheRun)
{
    const RunCase& c = GetParam();
    g_systemType = c.type;
    g_diagramKind = c.kind;
    if (c.adjust)
        c.adjust();
    double time = 0.0;
    ComputeModelRun(0.05, time);
    ASSERT_GE(g_seriesLoad.Count(), 2);
    g_frameIndex = g_seriesLoad.Count() - 1;
    m_oscillogram.OnUpdate(nullptr, kHintRedraw, nullptr);
    m_diagram.OnUpdate(nullptr, kHintRedraw, nullptr);
    const QImage oscillogram = m_oscillogram.Snapshot();
    const QImage diagram = m_diagram.Snapshot();
    SaveTestImage(oscillogram, QStringLiteral("run_%1_oscillogram").arg(c.name));
    SaveTestImage(diagram, QStringLiteral("run_%1_diagram").arg(c.name));

    EXPECT_GT(CountInFrame(m_oscillogram, oscillogram, CPlot::kBlue), 200);
    const bool driven = c.type == 3 || c.type == 4;
    EXPECT_EQ(CountInFrame(m_oscillogram, oscillogram, CPlot::kGreen) > 50, driven);
    EXPECT_EQ(CountInFrame(m_oscillogram, oscillogram, CPlot::kRed) > 50, c.type >= 3);
    // Every curve stays inside the frame: the scale spans them all.
    const QRect frame = m_oscillogram.Plot().Frame();
    const QRect above(0, 0, oscillogram.width(), frame.top());
    for (const QColor& colour : {CPlot::kBlue, CPlot::kRed, CPlot::kGreen})
        EXPECT_EQ(CountColour(oscillogram, above, colour), 0);

    if (c.type <= 2)
        EXPECT_GT(CountColour(diagram, diagram.rect(), CPlot::kBlue), 200);
    else
        EXPECT_GT(CountColour(diagram, diagram.rect(), CPlot::kBrown), 100);
    EXPECT_EQ(CountColour(diagram, diagram.rect(), CPlot::kGreen) > 0, c.type >= 3);
}

INSTANTIATE_TEST_SUITE_P(
    EverySystem, RunImagesTest,
    ::testing::Values(RunCase{"type1", 1, 1, nullptr}, RunCase{"type2", 2, 1, nullptr},
                      RunCase{"type3", 3, 1, nullptr},
                      // At resonance the natural and forced parts outgrow their sum.
                      RunCase{"type3_resonance", 3, 1,
                              [] {
                                  g_mass = 1.0;
                                  g_stiffness = 1.0;
                                  g_driveFrequency = 1.0;
                              }},
                      RunCase{"type3_near_resonance", 3, 1,
                              [] {
                                  g_mass = 1.0;
                                  g_stiffness = 1.0;
                                  g_driveFrequency = 1.01;
                              }},
                      RunCase{"type4_amplitude", 4, 1, nullptr}, RunCase{"type4_phase", 4, 2, nullptr},
                      RunCase{"type4_amplitude_phase", 4, 3, nullptr}, RunCase{"type5", 5, 1, nullptr}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });
