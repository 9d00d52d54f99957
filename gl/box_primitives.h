#pragma once

#include <array>
#include <initializer_list>
#include <memory>

#include <GL/gl.h>

namespace resotron {

// Axis-aligned boxes centred at the model-view origin. Each distinct kind and
// size is compiled into a display list the first time it is drawn and only
// replayed after that.

enum class ShapeKind : int { WireCube, WireBox, SolidCube, SolidBox };
inline constexpr int kShapeKindCount = 4;

// One cache record: the list compiled for one set of sizes.
struct ShapeList {
    GLuint list = 0;
    std::unique_ptr<ShapeList> next;
    int count = 0;
    std::unique_ptr<double[]> params;
};

bool SameParams(const double* a, const double* b, int count);

// The compiled boxes of one rendering context: list names mean nothing in
// another one, so whoever owns the context owns its cache, and uses it only
// while that context is current.
class ShapeListCache {
public:
    ShapeListCache() = default;
    ShapeListCache(const ShapeListCache&) = delete;
    ShapeListCache& operator=(const ShapeListCache&) = delete;
    ~ShapeListCache() { Forget(); }

    // The newest record of a kind, or null; the chain runs on through next.
    const ShapeList* Head(ShapeKind kind) const { return m_heads[static_cast<int>(kind)].get(); }
    // The list compiled for these sizes, or 0.
    GLuint Find(ShapeKind kind, const double* params, int count) const;
    // Takes a new list name and records it with the sizes at the head of the
    // kind's chain; 0 (and nothing recorded) when the context gives no name.
    GLuint Add(ShapeKind kind, std::unique_ptr<double[]> params, int count);
    // Drops every record (the lists themselves die with their context).
    void Forget();

    void WireCube(double edge);
    void SolidCube(double edge);
    void WireBox(double width, double depth, double height);
    void SolidBox(double width, double depth, double height);

private:
    void DrawCached(ShapeKind kind, GLenum primitive, std::initializer_list<double> sizes, double hx, double hy,
                    double hz);

    // Chain heads, one per kind; the newest record first.
    std::array<std::unique_ptr<ShapeList>, kShapeKindCount> m_heads;
};

void DrawBoxFaces(double x0, double x1, double y0, double y1, double z0, double z1, GLenum primitive);

} // namespace resotron
