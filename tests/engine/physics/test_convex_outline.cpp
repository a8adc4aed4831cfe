// Reducing an outline to a convex polygon of few corners that keeps the shape inside.
#include <gtest/gtest.h>

#include "PhysicsWorlds.h"
#include "platform/physics/ConvexOutline.h"

namespace ff {
namespace {

using test::kPi;
using test::RegularPolygon;

TEST(ConvexOutlineTest, ReductionKeepsTheShapeInsideAndAtMostTheCornerLimit) {
    for (const int corners : {5, 9, 16, 40, 200}) {
        const auto hull = ConvexHull(RegularPolygon(corners, 1.0f));
        const auto reduced = ReduceConvexPolygon(hull, kMaxPolygonVertices);
        SCOPED_TRACE(corners);
        EXPECT_LE(reduced.size(), static_cast<std::size_t>(kMaxPolygonVertices));
        EXPECT_GE(PolygonArea(reduced), PolygonArea(hull) - 1e-5f);
        EXPECT_LT(PolygonArea(reduced), 1.1f * kPi);
        for (const glm::vec2 p : hull) EXPECT_TRUE(ConvexContains(reduced, p, 1e-4f));
    }
}

}  // namespace
}  // namespace ff
