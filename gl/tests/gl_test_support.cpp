#include "gl_test_support.h"

#include <QDir>
#include <QtTest/QTest>
#include <cmath>
#include <gtest/gtest.h>


QPoint ProjectScenePoint(double x, double y, double z, int paneHeight)
{
    // Camera from (0, 80, 0) towards (0, 0, 20), up (0, 0, -1).
    const double eye[3] = {0, 80, 0};
    double f[3] = {0 - eye[0], 0 - eye[1], 20 - eye[2]};
    const double fl = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
    for (double& v : f)
        v /= fl;
    const double up[3] = {0, 0, -1};
    double s[3] = {f[1] * up[2] - f[2] * up[1], f[2] * up[0] - f[0] * up[2], f[0] * up[1] - f[1] * up[0]};
    const double sl = std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
    for (double& v : s)
        v /= sl;
    const double u[3] = {s[1] * f[2] - s[2] * f[1], s[2] * f[0] - s[0] * f[2], s[0] * f[1] - s[1] * f[0]};
    const double d[3] = {x - eye[0], y - eye[1], z - eye[2]};
    const double ex = s[0] * d[0] + s[1] * d[1] + s[2] * d[2];
    const double ey = u[0] * d[0] + u[1] * d[1] + u[2] * d[2];
    const double depth = f[0] * d[0] + f[1] * d[1] + f[2] * d[2];
    // 45° vertical field, aspect 1, 400 × 400 viewport at the lower left.
    const double cot = 1.0 / std::tan(22.5 * M_PI / 180.0);
    const double ndcX = cot * ex / depth;
    const double ndcY = cot * ey / depth;
    const double winX = (ndcX + 1) * 200;
    const double winY = (ndcY + 1) * 200;
    return QPoint(static_cast<int>(std::floor(winX)), paneHeight - 1 - static_cast<int>(std::floor(winY)));
}

bool IsBlue(QRgb c) { return qBlue(c) > 200 && qRed(c) < 80 && qGreen(c) < 80; }
bool IsGreen(QRgb c) { return qGreen(c) > 200 && qRed(c) < 100 && qBlue(c) < 40; }
bool IsRed(QRgb c) { return qRed(c) > 90 && qGreen(c) < 60 && qBlue(c) < 60; }
bool IsSpringGreen(QRgb c)
{
    return qGreen(c) > 120 && qBlue(c) >= 40 && qRed(c) < qGreen(c) - 60 && qBlue(c) < qGreen(c) - 60;
}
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
                if (stats.count == 0)
                    stats.minRow = stats.maxRow = y;
                stats.minRow = std::min(stats.minRow, y);
                stats.maxRow = std::max(stats.maxRow, y);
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
    RunResult result;
    result.system = system;
    result.load.Append(t, x);
    return RenderSeriesFrame(view, result, parameters, 0);
}

QImage RenderDamper(SceneView& view, double t, double x, double y, const Parameters& parameters)
{
    RunResult result;
    result.system = SystemType::DynamicDamper;
    result.load.Append(t, x);
    result.natural.Append(t, y);
    return RenderSeriesFrame(view, result, parameters, 0);
}

void SaveTestImage(const QImage& image, const QString& name)
{
    const QByteArray dir = qgetenv("RESOTRON_TEST_IMAGES");
    if (dir.isEmpty())
        return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    image.save(QDir(QString::fromLocal8Bit(dir)).filePath(name + ".png"));
}
