#include "platform/physics/ConvexOutline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace ff {
namespace {

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}
float Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) {
    return Cross(a - o, b - o);
}

// Where the line through p0 along d0 meets the line through p1 along d1, if
// they meet ahead of p0 (t > 0) and behind p1; that is where two edges of a
// convex polygon extended past a dropped edge come together.
std::optional<glm::vec2> ExtendedMeet(glm::vec2 p0, glm::vec2 d0, glm::vec2 p1, glm::vec2 d1) {
    const float denom = Cross(d0, d1);
    if (denom <= 1e-12f) return std::nullopt;  // parallel or turning the wrong way
    const float t = Cross(p1 - p0, d1) / denom;
    const float s = Cross(p1 - p0, d0) / denom;
    if (t < 0.0f || s > 0.0f) return std::nullopt;
    return p0 + t * d0;
}

struct Cut {
    std::size_t edge = 0;  // the edge from corner `edge` to the next one
    glm::vec2 corner{0.0f};
    float addedArea = std::numeric_limits<float>::infinity();
};

// The cheapest edge to drop by extending its neighbours.
std::optional<Cut> CheapestCut(const std::vector<glm::vec2>& poly) {
    const std::size_t n = poly.size();
    std::optional<Cut> best;
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 prev = poly[(i + n - 1) % n];
        const glm::vec2 a = poly[i];
        const glm::vec2 b = poly[(i + 1) % n];
        const glm::vec2 next = poly[(i + 2) % n];
        const auto meet = ExtendedMeet(a, a - prev, b, next - b);
        if (!meet) continue;
        const float added = std::fabs(Cross(a, *meet, b)) * 0.5f;
        if (!best || added < best->addedArea) best = Cut{i, *meet, added};
    }
    return best;
}

// The corner whose removal loses the least area; only needed when no edge can be
// dropped by extension (a quadrilateral cut to a triangle, for instance).
std::size_t CheapestCorner(const std::vector<glm::vec2>& poly) {
    const std::size_t n = poly.size();
    std::size_t best = 0;
    float bestLoss = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < n; ++i) {
        const float loss = std::fabs(Cross(poly[(i + n - 1) % n], poly[i], poly[(i + 1) % n]));
        if (loss < bestLoss) {
            bestLoss = loss;
            best = i;
        }
    }
    return best;
}

void ApplyCut(std::vector<glm::vec2>& poly, const Cut& cut) {
    const std::size_t n = poly.size();
    const std::size_t second = (cut.edge + 1) % n;
    poly[cut.edge] = cut.corner;
    poly.erase(poly.begin() + static_cast<std::ptrdiff_t>(second));
}

}  // namespace

std::vector<glm::vec2> ConvexHull(std::vector<glm::vec2> points) {
    std::sort(points.begin(), points.end(),
              [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) return points;
    // Andrew's monotone chain: lower hull left to right, then upper hull back.
    std::vector<glm::vec2> hull(points.size() * 2);
    std::size_t k = 0;
    for (const glm::vec2 p : points) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
        hull[k++] = p;
    }
    const std::size_t lowerEnd = k + 1;
    for (auto it = points.rbegin() + 1; it != points.rend(); ++it) {
        while (k >= lowerEnd && Cross(hull[k - 2], hull[k - 1], *it) <= 0.0f) --k;
        hull[k++] = *it;
    }
    hull.resize(k - 1);  // the last point repeats the first
    return hull;
}

std::vector<glm::vec2> ReduceConvexPolygon(std::vector<glm::vec2> polygon,
                                           std::size_t maxVertices) {
    maxVertices = std::max<std::size_t>(maxVertices, 3);
    while (polygon.size() > maxVertices) {
        if (const auto cut = CheapestCut(polygon)) {
            ApplyCut(polygon, *cut);
        } else {
            polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(CheapestCorner(polygon)));
        }
    }
    return polygon;
}

float PolygonArea(const std::vector<glm::vec2>& polygon) {
    float twice = 0.0f;
    for (std::size_t i = 0, n = polygon.size(); i < n; ++i) {
        twice += Cross(polygon[i], polygon[(i + 1) % n]);
    }
    return twice * 0.5f;
}

bool ConvexContains(const std::vector<glm::vec2>& polygon, glm::vec2 point, float slack) {
    const std::size_t n = polygon.size();
    if (n < 3) return false;
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 a = polygon[i];
        const glm::vec2 edge = polygon[(i + 1) % n] - a;
        const float length = glm::length(edge);
        if (length <= 0.0f) continue;
        // Distance of the point to the left of the edge; negative is outside.
        if (Cross(edge, point - a) / length < -slack) return false;
    }
    return true;
}

}  // namespace ff
