#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "diagram_view.h"
#include "view_list.h"
#include "image_support.h"
#include "oscillogram_view.h"
#include "run_controller.h"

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
        ASSERT_TRUE(m_controller.Start());
        m_controller.Stop();
    }
    // A whole playback, every frame delivered as the interface takes it.
    void Play()
    {
        ASSERT_TRUE(m_controller.Start());
        WaitUntilIdle();
    }
    void WaitUntilIdle()
    {
        QElapsedTimer timer;
        timer.start();
        while (m_controller.IsPlaying() && timer.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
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

    RunController m_controller;
    ViewList m_viewList;
    ViewType m_view{m_controller, &m_viewList};
};

using OscillogramViewTest = ViewTest<OscillogramView>;
using DiagramViewTest = ViewTest<DiagramView>;

}  // namespace

TEST_F(OscillogramViewTest, TextsBySystemType)
{
    const QString driven = QStringLiteral("Осциллограмма движения груза, собственные и вынужденные колебания");
    const std::pair<SystemType, Texts> cases[] = {
        {SystemType::Free, {QStringLiteral("Осциллограмма движения груза"), "t", "X(t)"}},
        {SystemType::Damped, {QStringLiteral("Осциллограмма движения груза"), "t", "X(t)"}},
        {SystemType::Driven, {driven, "t", "X(t)"}},
        {SystemType::DrivenDamped, {driven, "t", "X(t)"}},
        {SystemType::DynamicDamper, {QStringLiteral("Осциллограммы движения груза и демпфера"), "t", "X,Y"}},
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
              (Texts{QStringLiteral("Зависимость координаты груза от времени"), "t", "x(t)"}));

    ShowFirstFrame(SystemType::Free);
    EXPECT_FALSE(IsBlank(m_view.Snapshot()));
    // A new drive frequency leaves no motion to show.
    m_controller.DiscardMotion();
    EXPECT_TRUE(IsBlank(m_view.Snapshot()));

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
    ASSERT_TRUE(m_controller.Start());
    for (int size = 0; m_controller.IsPlaying(); size = (size + 1) % 3) {
        m_view.resize(500 + 100 * size, 400);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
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
    const Case cases[] = {
        {SystemType::Free, DiagramKind::Amplitude, {QStringLiteral("Фазовый портрет"), "X", "X'"}},
        {SystemType::Damped, DiagramKind::Amplitude, {QStringLiteral("Фазовый портрет"), "X", "X'"}},
        {SystemType::Driven, DiagramKind::Amplitude, {QStringLiteral("АЧХ"), "w", "|K(iw)|"}},
        {SystemType::DynamicDamper, DiagramKind::Amplitude, {QStringLiteral("АЧХ"), "w", "|K(iw)|"}},
        {SystemType::DrivenDamped, DiagramKind::Amplitude, {QStringLiteral("АЧХ:   |K(iw)|"), "w", "|K(iw)|"}},
        {SystemType::DrivenDamped, DiagramKind::Phase, {QStringLiteral("ФЧХ:   arg K(iw)"), "w", "argK(iw)"}},
        {SystemType::DrivenDamped, DiagramKind::Nyquist, {QStringLiteral("АФЧХ:   K(iw)"), "Re K", "Im K"}},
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
        // The curve is the chosen characteristic.
        const Series& series = m_controller.Result()->Diagram(c.kind);
        for (int i : {series.Count() / 4, series.Count() / 2, series.Count() * 3 / 4})
            EXPECT_TRUE(HasColourNear(image, m_view.GetPlot().ToPixel(series[i].first, series[i].second),
                                      Plot::kBrown, 2))
                << system << "/" << static_cast<int>(c.kind) << " point " << i;
    }
}

TEST_F(DiagramViewTest, PhasePortraitIsSquareAndGrowsWithTheFrames)
{
    ShowFirstFrame(SystemType::Free);
    EXPECT_EQ(m_view.GetPlot().Frame(), QRect(QPoint(156, 56), QPoint(444, 344)));
    EXPECT_EQ(CountColour(m_view.Snapshot(), m_view.rect(), Plot::kBlue), 0);
    DeliverFrames({1, 2, 3, 40});
    EXPECT_TRUE(Difference(m_view.Snapshot(), FullPicture(40)).isEmpty());
    EXPECT_GT(CountColour(m_view.Snapshot(), m_view.rect(), Plot::kBlue), 50);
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
    EXPECT_EQ(TextsOf(m_view.GetPlot()), (Texts{QStringLiteral("ФЧХ:   arg K(iw)"), "w", "argK(iw)"}));
    EXPECT_NE(m_view.Snapshot(), amplitude);
    m_controller.SetDiagram(DiagramKind::Amplitude);
    EXPECT_EQ(m_view.Snapshot(), amplitude);
}

TEST_F(DiagramViewTest, NewDriveFrequencyMovesTheMarkOutsideAPlayback)
{
    ShowFirstFrame(SystemType::Driven);
    const double w = m_controller.CurrentParameters().driveFrequency;
    EXPECT_TRUE(IsColour(m_view.Snapshot(), m_view.GetPlot().ToPixel(w, 0.0), Plot::kGreen));

    Parameters p = m_controller.CurrentParameters();
    p.driveFrequency = 2.0;
    m_controller.SetParameters(p);
    const QImage moved = m_view.Snapshot();
    EXPECT_TRUE(IsColour(moved, m_view.GetPlot().ToPixel(2.0, 0.0), Plot::kGreen));
    EXPECT_FALSE(HasColourNear(moved, m_view.GetPlot().ToPixel(w, 0.0), Plot::kGreen, 1));

    // Another value than the frequency leaves the picture as it is; so does
    // any change during a playback.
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
