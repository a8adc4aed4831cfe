// Convex outlines for polygon colliders: the hull of a set of points and its
// reduction to a few corners that still cover it.
#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <vector>

namespace ff {

// The convex hull, anticlockwise, without repeated or collinear corners.
std::vector<glm::vec2> ConvexHull(std::vector<glm::vec2> points);

// Cuts an anticlockwise convex polygon down to at most maxVertices corners (at
// least 3). Each cut drops one edge and extends its two neighbours until they
// meet, choosing the edge that adds the least area, so the result contains the
// original polygon.
std::vector<glm::vec2> ReduceConvexPolygon(std::vector<glm::vec2> polygon, std::size_t maxVertices);

// Signed area: positive for an anticlockwise polygon.
float PolygonArea(const std::vector<glm::vec2>& polygon);

// Whether a point lies inside (or on) an anticlockwise convex polygon, allowing `slack`.
bool ConvexContains(const std::vector<glm::vec2>& polygon, glm::vec2 point, float slack = 0.0f);

}  // namespace ff
