#include "box_primitives.h"

#include <QOpenGLContext>
#include <algorithm>
#include <initializer_list>
#include <utility>

std::array<std::unique_ptr<ShapeList>, kShapeKindCount> g_shapeLists;

namespace {

// The context the cached lists were compiled in.
const QOpenGLContext* s_listContext = nullptr;

std::unique_ptr<ShapeList>& ChainHead(ShapeKind kind) { return g_shapeLists[static_cast<int>(kind)]; }

void DrawCached(ShapeKind kind, GLenum primitive, std::initializer_list<double> sizes, double hx, double hy, double hz)
{
    // List names mean nothing in another context: a cache filled there is
    // dropped (its lists die with their own context).
    const QOpenGLContext* current = QOpenGLContext::currentContext();
    if (current != s_listContext) {
        ForgetShapeLists();
        s_listContext = current;
    }

    const int count = static_cast<int>(sizes.size());
    auto params = std::make_unique<double[]>(sizes.size());
    std::copy(sizes.begin(), sizes.end(), params.get());

    if (const GLuint list = FindShapeList(kind, params.get(), count)) {
        glCallList(list);
        return;
    }
    const GLuint list = NewShapeList(kind, std::move(params), count);
    if (list == 0) {
        DrawBoxFaces(-hx, hx, -hy, hy, -hz, hz, primitive);
        return;
    }
    glNewList(list, GL_COMPILE_AND_EXECUTE);
    DrawBoxFaces(-hx, hx, -hy, hy, -hz, hz, primitive);
    glEndList();
}

} // namespace

bool SameParams(const double* a, const double* b, int count)
{
    for (int i = 0; i < count; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

GLuint FindShapeList(ShapeKind kind, const double* params, int count)
{
    for (const ShapeList* r = ChainHead(kind).get(); r; r = r->next.get())
        if (r->count == count && SameParams(r->params.get(), params, count))
            return r->list;
    return 0;
}

GLuint NewShapeList(ShapeKind kind, std::unique_ptr<double[]> params, int count)
{
    const GLuint list = glGenLists(1);
    if (list == 0)
        return 0;
    auto record = std::make_unique<ShapeList>();
    record->list = list;
    record->count = count;
    record->params = std::move(params);
    record->next = std::move(ChainHead(kind));
    ChainHead(kind) = std::move(record);
    return list;
}

void ForgetShapeLists()
{
    s_listContext = nullptr;
    for (auto& head : g_shapeLists) {
        // Unlink iteratively so a long chain cannot exhaust the stack.
        while (head)
            head = std::move(head->next);
    }
}

void DrawBoxFaces(double x0, double x1, double y0, double y1, double z0, double z1, GLenum primitive)
{
    if (x0 > x1)
        std::swap(x0, x1);
    if (y0 > y1)
        std::swap(y0, y1);
    if (z0 > z1)
        std::swap(z0, z1);

    const double corners[8][3] = {
        {x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0},
        {x1, y0, z0}, {x1, y0, z1}, {x1, y1, z1}, {x1, y1, z0},
    };
    struct Face {
        double normal[3];
        int corner[4];
    };
    static constexpr Face kFaces[6] = {
        {{-1, 0, 0}, {0, 1, 2, 3}},
        {{0, 1, 0}, {3, 2, 6, 7}},
        {{1, 0, 0}, {7, 6, 5, 4}},
        {{0, -1, 0}, {4, 5, 1, 0}},
        {{0, 0, 1}, {5, 6, 2, 1}},
        {{0, 0, -1}, {7, 4, 0, 3}},
    };
    for (const Face& face : kFaces) {
        glBegin(primitive);
        for (int c : face.corner) {
            glNormal3dv(face.normal);
            glVertex3dv(corners[c]);
        }
        glEnd();
    }
}

void WireCube(double edge)
{
    const double h = edge / 2;
    DrawCached(ShapeKind::WireCube, GL_LINE_LOOP, {edge}, h, h, h);
}

void SolidCube(double edge)
{
    const double h = edge / 2;
    DrawCached(ShapeKind::SolidCube, GL_QUADS, {edge}, h, h, h);
}

void WireBox(double width, double depth, double height)
{
    DrawCached(ShapeKind::WireBox, GL_LINE_LOOP, {width, depth, height}, width / 2, depth / 2, height / 2);
}

void SolidBox(double width, double depth, double height)
{
    DrawCached(ShapeKind::SolidBox, GL_QUADS, {width, depth, height}, width / 2, depth / 2, height / 2);
}
