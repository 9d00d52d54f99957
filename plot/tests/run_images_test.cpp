#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "diagram_view.h"
#include "view_list.h"
#include "image_support.h"
#include "oscillogram_view.h"
#include "run_controller.h"
#include "system_table.h"

// Both panes after a whole playback of each system through the controller.
// With RESOTRON_TEST_IMAGES set the pictures are saved for a person to judge.

namespace {

struct RunCase {
    const char* name;
    SystemType system;
    DiagramKind kind;
    void (*adjust)(Parameters&);
};

void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

class RunImagesTest : public ::testing::TestWithParam<RunCase> {
protected:
    void SetUp() override
    {
        for (SurfaceView* view : {static_cast<SurfaceView*>(&m_oscillogram), static_cast<SurfaceView*>(&m_diagram)}) {
            view->resize(760, 480);
            view->show();
        }
        QCoreApplication::processEvents();
    }

    RunController m_controller;
    ViewList m_viewList;
    OscillogramView m_oscillogram{m_controller, &m_viewList};
    DiagramView m_diagram{m_controller, &m_viewList};
};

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
    if (c.adjust) {
        Parameters p = m_controller.CurrentParameters();
        c.adjust(p);
        m_controller.SetParameters(p);
    }
    ASSERT_TRUE(m_controller.Start());
    QElapsedTimer timer;
    timer.start();
    while (m_controller.IsPlaying() && timer.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_FALSE(m_controller.IsPlaying());
    ASSERT_GE(m_controller.Result()->load.Count(), 2);
    ASSERT_EQ(m_controller.FrameIndex(), m_controller.Result()->FrameCount() - 1);
    const QImage oscillogram = m_oscillogram.Snapshot();
    const QImage diagram = m_diagram.Snapshot();
    SaveTestImage(oscillogram, QStringLiteral("run_%1_oscillogram").arg(c.name));
    SaveTestImage(diagram, QStringLiteral("run_%1_diagram").arg(c.name));

    const SystemDescription& system = Describe(c.system);
    EXPECT_GT(CountInFrame(m_oscillogram, oscillogram, Plot::kBlue), 200);
    EXPECT_EQ(CountInFrame(m_oscillogram, oscillogram, Plot::kGreen) > 50, system.Fills(MotionSeries::Forced));
    EXPECT_EQ(CountInFrame(m_oscillogram, oscillogram, Plot::kRed) > 50, system.driven);
    // Every curve stays inside the frame: the scale spans them all.
    const QRect frame = m_oscillogram.GetPlot().Frame();
    const QRect above(0, 0, oscillogram.width(), frame.top());
    for (const QColor& colour : {Plot::kBlue, Plot::kRed, Plot::kGreen})
        EXPECT_EQ(CountColour(oscillogram, above, colour), 0);

    if (system.driven)
        EXPECT_GT(CountColour(diagram, diagram.rect(), Plot::kBrown), 100);
    else
        EXPECT_GT(CountColour(diagram, diagram.rect(), Plot::kBlue), 200);
    EXPECT_EQ(CountColour(diagram, diagram.rect(), Plot::kGreen) > 0, system.driven);
}

INSTANTIATE_TEST_SUITE_P(
    EverySystem, RunImagesTest,
    ::testing::Values(RunCase{"type1", SystemType::Free, DiagramKind::Amplitude, nullptr},
                      RunCase{"type2", SystemType::Damped, DiagramKind::Amplitude, nullptr},
                      RunCase{"type3", SystemType::Driven, DiagramKind::Amplitude, nullptr},
                      // At resonance the natural and forced parts outgrow their sum.
                      RunCase{"type3_resonance", SystemType::Driven, DiagramKind::Amplitude,
                              [](Parameters& p) {
                                  p.mass = 1.0;
                                  p.stiffness = 1.0;
                                  p.driveFrequency = 1.0;
                              }},
                      RunCase{"type3_near_resonance", SystemType::Driven, DiagramKind::Amplitude,
                              [](Parameters& p) {
                                  p.mass = 1.0;
                                  p.stiffness = 1.0;
                                  p.driveFrequency = 1.01;
                              }},
                      RunCase{"type4_amplitude", SystemType::DrivenDamped, DiagramKind::Amplitude, nullptr},
                      RunCase{"type4_phase", SystemType::DrivenDamped, DiagramKind::Phase, nullptr},
                      RunCase{"type4_amplitude_phase", SystemType::DrivenDamped, DiagramKind::Nyquist, nullptr},
                      RunCase{"type5", SystemType::DynamicDamper, DiagramKind::Amplitude, nullptr}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });
