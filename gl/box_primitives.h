#pragma once

#include <array>
#include <memory>

#include <GL/gl.h>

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

// Chain heads, one per kind; the newest record first.
extern std::array<std::unique_ptr<ShapeList>, kShapeKindCount> g_shapeLists;

bool SameParams(const double* a, const double* b, int count);
// The list compiled for these sizes, or 0.
GLuint FindShapeList(ShapeKind kind, const double* params, int count);
// Takes a new list name and records it with the sizes at the head of the
// kind's chain; 0 (and nothing recorded) when the context gives no name.
GLuint NewShapeList(ShapeKind kind, std::unique_ptr<double[]> params, int count);
// Display lists live in one rendering context: the cache is dropped when a
// shape is drawn in another one, and by the context's owner when it goes away.
void ForgetShapeLists();

void DrawBoxFaces(double x0, double x1, double y0, double y1, double z0, double z1, GLenum primitive);

void WireCube(double edge);
void SolidCube(double edge);
void WireBox(double width, double depth, double height);
void SolidBox(double width, double depth, double height);
