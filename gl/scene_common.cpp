/*
 * Draws the pieces both scenes share, in fixed-function GL: the frame's clear and light, the
 * ceiling, springs, dashed rest lines, rulers, position marks and the force arrow. BeginSceneFrame
 * comes first, since it loads the camera's matrices that every later vertex and the light's
 * position go through. The GL drawing only collects labels in the overlay; PaintSceneLabels paints
 * them with QPainter over the read-back picture, placed by the same camera's Project. Line widths
 * and point sizes are multiplied by the overlay's pixel ratio, so they keep their logical size on
 * dense screens.
 */
#include "gl/scene_common.h"

#include <GL/gl.h>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>

namespace resotron {

namespace {

// Scene units a ruler's tick runs to the right of its axis; the tick labels start at 1.3 times
// this.
constexpr double kMarkLength = 1;
// An arrowhead's barbs span this width in all (half on each side) and reach back twice it.
constexpr double kArrowHead = 0.8;

void Vertex(const ScenePoint& p) { glVertex3d(p.x, p.y, p.z); }

void SetColour(const QColor& colour) { glColor3d(colour.redF(), colour.greenF(), colour.blueF()); }

} // namespace

void BeginSceneFrame(const SceneCamera& camera)
{
    // The alpha of 0 does not matter to the scene colours, since lighting and the flat colours
    // write their own.
    glClearColor(1, 1, 1, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    camera.Apply();

    const GLfloat white[] = {1, 1, 1, 1};
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, white);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 40);
    const GLfloat ambient[] = {0.3f, 0.3f, 0.3f, 1};
    const GLfloat none[] = {0, 0, 0, 1};
    const GLfloat diffuse[] = {0.75f, 0.75f, 0.75f, 1};
    const GLfloat specular[] = {0.5f, 0.5f, 0.5f, 1};
    // Above, in front and to the right of the scene, fixed in it.
    const GLfloat position[] = {40, 120, -60, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    // Set after camera.Apply has loaded the model-view matrix, so GL takes the position through
    // the view and the light stays fixed in the scene rather than following the eye.
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glLightfv(GL_LIGHT0, GL_AMBIENT, none);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, specular);
    glEnable(GL_LIGHT0);
}

void DrawSolids(bool lit)
{
    if (lit)
        glEnable(GL_LIGHTING);
    else
        glDisable(GL_LIGHTING);
}

void DrawCeiling(ShapeListCache& shapes, double halfWidth, double halfDepth, const SceneOverlay& overlay)
{
    constexpr double thickness = 1.5;
    DrawSolids(true);
    glColor3d(0.6, 0.6, 0.6);
    glPushMatrix();
    // Negative z is up, so shifting by half the thickness puts the plate's underside at z = 0, as
    // the header promises.
    glTranslated(0, 0, -thickness / 2);
    shapes.SolidBox(2 * halfWidth, 2 * halfDepth, thickness);
    glPopMatrix();
    // The hatching that marks a fixed support, above the plate.
    DrawSolids(false);
    glColor3d(0.3, 0.3, 0.3);
    glLineWidth(static_cast<GLfloat>(overlay.pixelRatio));
    glBegin(GL_LINES);
    // Strokes start every 2 units and rise 2 up and 2 to the right from the plate's top face. With
    // halfWidth 5 they start at x = -5, -3, -1, 1 and 3; the -0.5 stops a stroke starting at the
    // very edge.
    for (double x = -halfWidth; x < halfWidth - 0.5; x += 2) {
        glVertex3d(x, 0, -thickness);
        glVertex3d(x + 2, 0, -thickness - 2);
    }
    glEnd();
}

void DrawSpring(SceneCache& cache, const SpringShape& shape, const ScenePoint& top, double length)
{
    // Rebuilt at every call, because the spring's length changes from frame to frame.
    BuildSpringMesh(cache.spring, shape, length);
    DrawSolids(true);
    glPushMatrix();
    glTranslated(top.x, top.y, top.z);
    DrawSpringMesh(cache.spring);
    glPopMatrix();
}

void DrawRestLine(double x0, double x1, double z, const SceneOverlay& overlay)
{
    DrawSolids(false);
    glLineWidth(static_cast<GLfloat>(overlay.pixelRatio));
    // Factor 2 stretches each bit of the pattern to two pixels: 16 pixels drawn, then 16 skipped.
    glLineStipple(2, 0x00FF);
    glEnable(GL_LINE_STIPPLE);
    glBegin(GL_LINES);
    glVertex3d(x0, 0, z);
    glVertex3d(x1, 0, z);
    glEnd();
    glDisable(GL_LINE_STIPPLE);
}

RulerMarks ChooseSceneRuler(double largest, double reach, const ScenePoint& zero, const SceneOverlay& overlay)
{
    // Marks no closer than a label's height and a little air: the labels
    // are painted in the application's font.
    const double spacing = QFontMetricsF(QFont()).height() + 3;
    // The reach is turned into pixels at the zero point, so the spacing is tested as the frame's
    // camera shows the ruler.
    return ChooseRulerMarks(largest, overlay.camera.PixelsPerUnit(zero) * reach, spacing);
}

void DrawRulerAxis(const RulerAxis& axis, SceneOverlay& overlay)
{
    DrawSolids(false);
    SetColour(axis.colour);
    // The axis runs 2 units beyond -reach at the top and 3 beyond +reach at the arrow's tip.
    const double top = axis.zeroZ - axis.reach - 2;
    const double tip = axis.zeroZ + axis.reach + 3;
    glLineWidth(static_cast<GLfloat>(overlay.pixelRatio));
    glBegin(GL_LINES);
    Vertex({axis.x, 0, top});
    Vertex({axis.x, 0, tip});
    Vertex({axis.x, 0, tip});
    Vertex({axis.x - kArrowHead / 2, 0, tip - 2 * kArrowHead});
    Vertex({axis.x, 0, tip});
    Vertex({axis.x + kArrowHead / 2, 0, tip - 2 * kArrowHead});
    glEnd();
    overlay.labels.push_back({{axis.x + kArrowHead, 0, tip}, axis.name, Qt::AlignLeft | Qt::AlignVCenter, axis.colour});

    glBegin(GL_LINES);
    const RulerMarks& marks = axis.marks;
    for (const double value : marks.values) {
        // With reach 10 and marks.end 0.05, there are 200 units a metre, so the mark for 0.02 lies
        // 4 units below zeroZ.
        const double z = axis.zeroZ + value * axis.UnitsPerMetre();
        Vertex({axis.x, 0, z});
        Vertex({axis.x + kMarkLength, 0, z});
    }
    glEnd();
    for (const double value : marks.values)
        overlay.labels.push_back({{axis.x + kMarkLength * 1.3, 0, axis.zeroZ + value * axis.UnitsPerMetre()},
                                  RulerLabel(value, marks.decimals), Qt::AlignLeft | Qt::AlignVCenter,
                                  axis.colour});
}

void DrawPositionMark(const RulerAxis& axis, double fromX, double displacement, const SceneOverlay& overlay)
{
    const double z = axis.zeroZ + displacement * axis.UnitsPerMetre();
    DrawSolids(false);
    glColor3d(0, 0, 0);
    glLineWidth(static_cast<GLfloat>(overlay.pixelRatio));
    glBegin(GL_LINES);
    glVertex3d(fromX, 0, z);
    glVertex3d(axis.x, 0, z);
    glEnd();
    glPointSize(static_cast<GLfloat>(4 * overlay.pixelRatio));
    glBegin(GL_POINTS);
    glVertex3d(axis.x, 0, z);
    glEnd();
}

double ForceArrowLength(double forceAmplitude, double driveFrequency, double t, double fullLength)
{
    // Newtons have no length in the scene: the arrow shows the force's
    // direction and its share of the amplitude.
    if (!std::isfinite(forceAmplitude))
        return 0;
    // Only the amplitude's sign is kept: at driveFrequency·t = π/3 the arrow is half its full
    // length.
    return fullLength * std::copysign(1.0, forceAmplitude) * std::cos(driveFrequency * t);
}

void DrawForceArrow(const ScenePoint& from, double reach, double length, const SceneOverlay& overlay)
{
    const double x = from.x - reach;
    const double tip = from.z + length;
    // The head is at most 2·kArrowHead long and never longer than the arrow, and it points back
    // against the arrow's sign.
    const double head = std::copysign(std::min(2 * kArrowHead, std::abs(length)), length);
    DrawSolids(false);
    glColor3d(0, 0.8, 0);
    glLineWidth(static_cast<GLfloat>(2 * overlay.pixelRatio));
    glBegin(GL_LINES);
    Vertex(from);
    Vertex({x, from.y, from.z});
    Vertex({x, from.y, from.z});
    Vertex({x, from.y, tip});
    Vertex({x, from.y, tip});
    Vertex({x - kArrowHead / 2, from.y, tip - head});
    Vertex({x, from.y, tip});
    Vertex({x + kArrowHead / 2, from.y, tip - head});
    glEnd();
}

void PaintSceneLabels(QImage& image, const SceneOverlay& overlay)
{
    if (overlay.labels.empty())
        return;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFontMetricsF metrics(painter.font());
    constexpr double gap = 2;
    for (const SceneLabel& label : overlay.labels) {
        const QPointF at = overlay.camera.Project(label.at);
        const QSizeF size(metrics.horizontalAdvance(label.text), metrics.height());
        // By default the text is centred vertically on the point and starts just right of it.
        // AlignRight moves it to the left of the point, and AlignTop lifts it above the point.
        QPointF corner(at.x() + gap, at.y() - size.height() / 2);
        if (label.alignment & Qt::AlignRight)
            corner.setX(at.x() - gap - size.width());
        if (label.alignment & Qt::AlignTop)
            corner.setY(at.y() - gap - size.height());
        painter.setPen(label.colour);
        painter.drawText(QRectF(corner, size), Qt::AlignCenter, label.text);
    }
}

} // namespace resotron
