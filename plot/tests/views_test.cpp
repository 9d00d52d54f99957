#include <gtest/gtest.h>

#include <QCoreApplication>
#include <atomic>
#include <mutex>
#include <thread>

#include "document.h"
#include "image_support.h"
#include "my_view_2d1.h"
#include "my_view_2d2.h"

namespace {

const QColor kWhite(255, 255, 255);

struct Texts {
    QString title, xName, yName;
};

Texts TextsOf(const CPlot& plot) { return {plot.Title(), plot.XName(), plot.YName()}; }

bool operator==(const Texts& a, const Texts& b)
{
    return a.title == b.title && a.xName == b.xName && a.yName == b.yName;
}

std::ostream& operator<<(std::ostream& out, const Texts& t)
{
    return out << t.title.toStdString() << " | " << t.xName.toStdString() << " | " << t.yName.toStdString();
}

bool IsBlank(const QImage& image) { return CountColour(image, image.rect(), kWhite) == image.width() * image.height(); }

bool SameSeries(const Series& a, const Series& b)
{
    if (a.Count() != b.Count())
        return false;
    for (int i = 0; i < a.Count(); ++i)
        if (a[i].first != b[i].first || a[i].second != b[i].second)
            return false;
    return true;
}

void FillLine(Series& s, int count, double slope)
{
    for (int i = 0; i < count; ++i)
        s.Append(i * 0.1, 1.0 + slope * i);
}

template <class View>
class ViewTest : public ModelStateTest {
protected:
    void SetUp() override
    {
        ModelStateTest::SetUp();
        m_view.resize(600, 400);
        m_view.show();
        QCoreApplication::processEvents();
    }
    QImage Update(int hint)
    {
        m_view.OnUpdate(nullptr, hint, nullptr);
        return m_view.Snapshot();
    }

    CDocument m_document;
    View m_view{&m_document};
};

using OscillogramViewTest = ViewTest<CMyView2D1>;
using DiagramViewTest = ViewTest<CMyView2D2>;

}  // namespace

TEST_F(OscillogramViewTest, TextsBySystemType)
{
    const QString driven = QStringLiteral("Осциллограмма движения груза, собственные и вынужденные колебания");
    const std::pair<int, Texts> cases[] = {
        {1, {QStringLiteral("Осциллограмма движения груза"), "t", "X(t)"}},
        {2, {QStringLiteral("Осциллограмма движения груза"), "t", "X(t)"}},
        {3, {driven, "t", "X(t)"}},
        {4, {driven, "t", "X(t)"}},
        {5, {QStringLiteral("Осциллограммы движения груза и демпфера"), "t", "X,Y"}},
    };
    FillSine(g_seriesLoad, 50, 1.0);
    FillSine(g_seriesNatural, 50, 2.0);
    FillSine(g_seriesForced, 50, 3.0);
    for (const auto& [type, texts] : cases) {
        g_systemType = type;
        const QImage image = Update(kHintRedraw);
        EXPECT_EQ(TextsOf(m_view.Plot()), texts) << type;
        EXPECT_FALSE(IsBlank(image)) << type;
    }
}

TEST_F(OscillogramViewTest, ClearsWithoutTwoPoints)
{
    Update(kHintRedraw);
    EXPECT_TRUE(IsBlank(m_view.Snapshot()));
    EXPECT_EQ(TextsOf(m_view.Plot()),
              (Texts{QStringLiteral("Зависимость координаты груза от времени"), "t", "x(t)"}));

    g_systemType = 1;
    FillSine(g_seriesLoad, 50, 1.0);
    EXPECT_FALSE(IsBlank(Update(kHintRedraw)));
    g_seriesLoad.Release();
    g_seriesLoad.Append(0, 5);
    EXPECT_TRUE(IsBlank(Update(kHintReleased)));
}

TEST_F(OscillogramViewTest, FrameStepsAndFullRedrawAgree)
{
    g_systemType = 1;
    FillSine(g_seriesLoad, 80, 3.0);
    for (int i = 0; i < 80; ++i) {
        g_frameIndex = i;
        Update(kHintReleased);
    }
    const QImage stepped = m_view.Snapshot();
    const QImage full = Update(kHintRedraw);
    int differing = 0;
    for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width(); ++x)
            differing += full.pixel(x, y) != stepped.pixel(x, y);
    EXPECT_LT(differing, 40);
}

// Frame steps arrive from the playback worker while the interface thread
// resizes the pane; the lock keeps every picture whole.
TEST_F(OscillogramViewTest, FrameStepsFromAWorkerDuringResizes)
{
    g_systemType = 4;
    FillSine(g_seriesLoad, 400, 3.0);
    FillSine(g_seriesNatural, 400, 2.0);
    FillSine(g_seriesForced, 400, 1.0);
    std::atomic<bool> done{false};
    std::thread worker([&] {
        for (int i = 0; i < 400; ++i) {
            g_frameIndex = i;
            m_view.OnUpdate(nullptr, kHintReleased, nullptr);
        }
        done = true;
    });
    for (int size = 0; !done; size = (size + 1) % 3) {
        m_view.resize(500 + 100 * size, 400);
        QCoreApplication::processEvents();
    }
    worker.join();
    QCoreApplication::processEvents();

    std::lock_guard<std::recursive_mutex> guard(m_view.ViewLock());
    EXPECT_EQ(m_view.Surface().size(), m_view.size());
    const SeriesPoint& last = g_seriesLoad[399];
    EXPECT_TRUE(HasColourNear(m_view.Surface(), m_view.Plot().ToPixel(last.first, last.second), CPlot::kBlue));
}

TEST_F(DiagramViewTest, TextsAndSourceBySystemType)
{
    FillSine(g_seriesAmplitudeResponse, 30, 1.0);
    FillLine(g_seriesPhaseResponse, 40, -0.05);
    FillLine(g_seriesNyquist, 50, 0.1);
    struct Case {
        int type;
        int kind;
        Texts texts;
        const Series* copied;  // null: g_seriesDiagram holds its own data
    };
    const Case cases[] = {
        {1, 0, {QStringLiteral("Фазовый портрет"), "X", "X'"}, nullptr},
        {2, 1, {QStringLiteral("Фазовый портрет"), "X", "X'"}, nullptr},
        {3, 1, {QStringLiteral("АЧХ"), "w", "|K(iw)|"}, nullptr},
        {5, 1, {QStringLiteral("АЧХ"), "w", "|K(iw)|"}, nullptr},
        {4, 1, {QStringLiteral("АЧХ:   |K(iw)|"), "w", "|K(iw)|"}, &g_seriesAmplitudeResponse},
        {4, 2, {QStringLiteral("ФЧХ:   arg K(iw)"), "w", "argK(iw)"}, &g_seriesPhaseResponse},
        {4, 3, {QStringLiteral("АФЧХ:   K(iw)"), "Re K", "Im K"}, &g_seriesNyquist},
    };
    for (const Case& c : cases) {
        g_systemType = c.type;
        g_diagramKind = c.kind;
        if (!c.copied) {
            g_seriesDiagram.Release();
            FillSine(g_seriesDiagram, 20, 2.0);
        }
        const QImage image = Update(kHintReleased);
        EXPECT_EQ(TextsOf(m_view.Plot()), c.texts) << c.type << "/" << c.kind;
        if (c.copied) {
            EXPECT_TRUE(SameSeries(g_seriesDiagram, *c.copied)) << c.kind;
        }
        EXPECT_FALSE(IsBlank(image));
        // Frequency characteristics are drawn whole in brown from the first frame.
        EXPECT_EQ(CountColour(image, image.rect(), CPlot::kBrown) > 0, c.type >= 3) << c.type;
    }
}

TEST_F(DiagramViewTest, PhasePortraitIsSquare)
{
    g_systemType = 1;
    FillSine(g_seriesDiagram, 60, 2.0);
    g_frameIndex = 59;
    Update(kHintRedraw);
    EXPECT_EQ(m_view.Plot().Frame(), QRect(QPoint(156, 56), QPoint(444, 344)));
}

TEST_F(DiagramViewTest, EmptyCharacteristicClearsAndLeavesTheDiagramSeries)
{
    g_systemType = 4;
    g_diagramKind = 2;
    FillSine(g_seriesDiagram, 20, 2.0);
    const Series before = g_seriesDiagram;
    EXPECT_TRUE(IsBlank(Update(kHintReleased)));
    EXPECT_TRUE(SameSeries(g_seriesDiagram, before));
}

TEST_F(DiagramViewTest, NoDiagramKindChosen)
{
    g_systemType = 4;
    g_diagramKind = 0;
    FillSine(g_seriesDiagram, 20, 2.0);
    const Texts texts = TextsOf(m_view.Plot());
    // A repaint draws what the diagram series holds, with the texts as they are.
    EXPECT_FALSE(IsBlank(Update(kHintRedraw)));
    EXPECT_EQ(TextsOf(m_view.Plot()), texts);
    // A frame step clears.
    EXPECT_TRUE(IsBlank(Update(kHintReleased)));
    g_seriesDiagram.Release();
    g_seriesDiagram.Append(1, 1);
    EXPECT_TRUE(IsBlank(Update(kHintRedraw)));
}

TEST_F(DiagramViewTest, ResizeRedrawsTheWholePicture)
{
    g_systemType = 3;
    FillSine(g_seriesDiagram, 20, 2.0);
    Update(kHintRedraw);
    m_view.resize(700, 500);
    QCoreApplication::processEvents();
    const QImage image = m_view.Snapshot();
    EXPECT_EQ(image.size(), QSize(700, 500));
    EXPECT_GT(CountColour(image, image.rect(), CPlot::kBrown), 0);
}
