/*
 * Draws axis-aligned boxes through a per-kind cache of display lists keyed by their size
 * arguments. DrawCached looks the sizes up with Find and replays a hit. On a miss it takes a name
 * with Add and compiles the faces from DrawBoxFaces while drawing them. The records of each kind
 * form a singly linked chain, newest first, owned through unique_ptr.
 */
#include "gl/box_primitives.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace resotron {

void ShapeListCache::DrawCached(ShapeKind kind, GLenum primitive, std::initializer_list<double> sizes, double hx,
                                double hy, double hz)
{
    const int count = static_cast<int>(sizes.size());
    // The sizes are copied into an owned array because the record keeps them after the initializer
    // list is gone.
    auto params = std::make_unique<double[]>(sizes.size());
    std::copy(sizes.begin(), sizes.end(), params.get());

    if (const GLuint list = Find(kind, params.get(), count)) {
        glCallList(list);
        return;
    }
    const GLuint list = Add(kind, std::move(params), count);
    // With no list name available the box is still drawn, just not cached, and the next call tries
    // again.
    if (list == 0) {
        DrawBoxFaces(-hx, hx, -hy, hy, -hz, hz, primitive);
        return;
    }
    // Compile-and-execute both records the list and draws this first box, so the first call needs
    // no separate drawing.
    glNewList(list, GL_COMPILE_AND_EXECUTE);
    DrawBoxFaces(-hx, hx, -hy, hy, -hz, hz, primitive);
    glEndList();
}

bool SameParams(const double* a, const double* b, int count)
{
    for (int i = 0; i < count; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

GLuint ShapeListCache::Find(ShapeKind kind, const double* params, int count) const
{
    // This is a linear walk; the count must match first, so arrays of different lengths are never
    // compared past their end.
    for (const ShapeList* r = Head(kind); r; r = r->next.get())
        if (r->count == count && SameParams(r->params.get(), params, count))
            return r->list;
    return 0;
}

GLuint ShapeListCache::Add(ShapeKind kind, std::unique_ptr<double[]> params, int count)
{
    const GLuint list = glGenLists(1);
    if (list == 0)
        return 0;
    auto record = std::make_unique<ShapeList>();
    record->list = list;
    record->count = count;
    record->params = std::move(params);
    std::unique_ptr<ShapeList>& head = m_heads[static_cast<int>(kind)];
    record->next = std::move(head);
    head = std::move(record);
    return list;
}

void ShapeListCache::Forget()
{
    for (auto& head : m_heads) {
        // Unlink iteratively so a long chain cannot exhaust the stack.
        while (head)
            head = std::move(head->next);
    }
}

void DrawBoxFaces(double x0, double x1, double y0, double y1, double z0, double z1, GLenum primitive)
{
    // Ordering the bounds lets callers pass them in either order; corners 0-3 lie on x0 and 4-7 on
    // x1.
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
        // One primitive is drawn per face: GL_LINE_LOOP outlines each face, drawing every edge
        // twice, and GL_QUADS fills it.
        glBegin(primitive);
        for (int c : face.corner) {
            glNormal3dv(face.normal);
            glVertex3dv(corners[c]);
        }
        glEnd();
    }
}

void ShapeListCache::WireCube(double edge)
{
    const double h = edge / 2;
    // Cubes and boxes are separate kinds, so WireCube(10) and WireBox(10, 10, 10) compile separate
    // lists.
    DrawCached(ShapeKind::WireCube, GL_LINE_LOOP, {edge}, h, h, h);
}

void ShapeListCache::SolidCube(double edge)
{
    const double h = edge / 2;
    DrawCached(ShapeKind::SolidCube, GL_QUADS, {edge}, h, h, h);
}

void ShapeListCache::WireBox(double width, double depth, double height)
{
    DrawCached(ShapeKind::WireBox, GL_LINE_LOOP, {width, depth, height}, width / 2, depth / 2, height / 2);
}

void ShapeListCache::SolidBox(double width, double depth, double height)
{
    DrawCached(ShapeKind::SolidBox, GL_QUADS, {width, depth, height}, width / 2, depth / 2, height / 2);
}

} // namespace resotron
