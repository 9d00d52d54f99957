#include "gl_test_support.h"

#include <QDir>
#include <QtTest/QTest>
#include <cmath>
#include <gtest/gtest.h>


bool IsBlue(QRgb c) { return qBlue(c) > 120 && qRed(c) < qBlue(c) / 2 && qGreen(c) < qBlue(c) * 2 / 3; }
bool IsGreen(QRgb c) { return qGreen(c) > 150 && qRed(c) < 100 && qBlue(c) < 100; }
bool IsRed(QRgb c) { return qRed(c) > 90 && qGreen(c) < qRed(c) / 3 && qBlue(c) < qRed(c) / 3; }
bool IsSpringGreen(QRgb c)
{
    return qGreen(c) > 60 && qRed(c) < qGreen(c) * 2 / 3 && std::abs(qGreen(c) - qBlue(c)) < 30;
}
bool IsCeilingGrey(QRgb c)
{
    return qRed(c) > 60 && qRed(c) < 200 && qRed(c) == qGreen(c) && qGreen(c) == qBlue(c);
}
bool IsDark(QRgb c) { return qRed(c) + qGreen(c) + qBlue(c) < 200; }
bool IsWhite(QRgb c) { return qRed(c) == 255 && qGreen(c) == 255 && qBlue(c) == 255; }

ColourStats Measure(const QImage& image, const std::function<bool(QRgb)>& test, QRect area)
{
    if (area.isNull())
        area = image.rect();
    area = area.intersected(image.rect());
    ColourStats stats;
    double rows = 0, columns = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixel(x, y))) {
                if (stats.count == 0) {
                    stats.minRow = stats.maxRow = y;
                    stats.minColumn = stats.maxColumn = x;
                }
                stats.minRow = std::min(stats.minRow, y);
                stats.maxRow = std::max(stats.maxRow, y);
                stats.minColumn = std::min(stats.minColumn, x);
                stats.maxColumn = std::max(stats.maxColumn, x);
                ++stats.count;
                rows += y;
                columns += x;
            }
    if (stats.count) {
        stats.meanRow = rows / stats.count;
        stats.meanColumn = columns / stats.count;
    }
    return stats;
}

ShownView::ShownView(QSize size) : view(std::make_unique<SceneView>(controller, &document))
{
    view->resize(size);
    view->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
}

QImage PaneImage(SceneView& view) { return view.grab().toImage().convertToFormat(QImage::Format_RGB32); }

QImage RenderImage(SceneView& view, const RunResult& result, const Parameters& parameters, int frame)
{
    SceneRenderer& renderer = view.Renderer();
    if (!renderer.BeginPlayback()) {
        renderer.EndPlayback();
        ADD_FAILURE() << "the context could not be made current";
        return {};
    }
    QImage image = renderer.RenderFrame(result, parameters, frame);
    renderer.EndPlayback();
    return image;
}

QImage RenderSeriesFrame(SceneView& view, const RunResult& result, const Parameters& parameters, int frame)
{
    view.ShowFrame(RenderImage(view, result, parameters, frame));
    return PaneImage(view);
}

QImage RenderSingleMass(SceneView& view, SystemType system, double t, double x, const Parameters& parameters)
{
    return RenderSeriesFrame(view, SingleMassRun(system, {{t, x}}), parameters, 0);
}

QImage RenderDamper(SceneView& view, double t, double x, double y, const Parameters& parameters)
{
    return RenderSeriesFrame(view, DamperRun({{t, x, y}}), parameters, 0);
}

RunResult SingleMassRun(SystemType system, std::initializer_list<std::pair<double, double>> points)
{
    RunResult result;
    result.system = system;
    for (const auto& [t, x] : points)
        result.load.Append(t, x);
    return result;
}

RunResult DamperRun(std::initializer_list<std::array<double, 3>> points)
{
    RunResult result;
    result.system = SystemType::DynamicDamper;
    for (const auto& [t, x, y] : points) {
        result.load.Append(t, x);
        result.damper.Append(t, y);
    }
    return result;
}

void SaveTestImage(const QImage& image, const QString& name)
{
    const QByteArray dir = qgetenv("RESOTRON_TEST_IMAGES");
    if (dir.isEmpty())
        return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    image.save(QDir(QString::fromLocal8Bit(dir)).filePath(name + ".png"));
}
