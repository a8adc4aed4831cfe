// Physics rain: a 12.8 x 8 m box, 80 circles rising (gravity scale -1) from the
// lower half and 50 eggs falling from the upper half, stepped 3600 times at
// 1/60 s on PhysicsWorld. Only the steps are timed; contacts are taken after
// each step as the scene layer would.
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>
#include <vector>

#include "platform/physics/PhysicsWorld.h"
#include "workloads.h"

namespace ff {
namespace {

// At 1/60 s a step this is 60 simulated seconds.
constexpr int kSteps = 3600;
constexpr float kWidth = 12.8f;
constexpr float kHeight = 8.0f;
constexpr float kWallThickness = 0.5f;

constexpr int kCircleColumns = 16;
constexpr int kCircleRows = 5;
constexpr float kCircleRadius = 0.18f;

constexpr int kEggColumns = 10;
constexpr int kEggRows = 5;
constexpr float kEggHalfWidth = 0.20f;
constexpr float kEggTop = 0.28f;
constexpr float kEggBottom = 0.22f;

// Adds a static box; size is the full width and height, as the offsets in AddWalls rely on.
void AddWall(PhysicsWorld& world, glm::vec2 centre, glm::vec2 size) {
    BodyDef def;
    def.type = BodyType::Static;
    def.position = centre;
    const BodyHandle wall = world.CreateBody(def);
    ColliderDef collider;
    collider.shape = BoxShape{size};
    world.AddCollider(wall, collider);
}

void AddWalls(PhysicsWorld& world) {
    const float halfW = kWidth * 0.5f, halfH = kHeight * 0.5f, t = kWallThickness;
    // Each centre lies half a thickness outside the box, so the inner face falls exactly on its
    // edge: the left wall is centred at -6.65 and spans -6.9 to -6.4. The side walls are 9 high
    // rather than 8, which closes the corners beyond the ends of the floor and ceiling.
    AddWall(world, {-halfW - t * 0.5f, 0.0f}, {t, kHeight + 2.0f * t});
    AddWall(world, {halfW + t * 0.5f, 0.0f}, {t, kHeight + 2.0f * t});
    AddWall(world, {0.0f, -halfH - t * 0.5f}, {kWidth, t});
    AddWall(world, {0.0f, halfH + t * 0.5f}, {kWidth, t});
}

// Eight corners at 45-degree steps on two half-ellipses: the top half 0.28 high,
// the bottom half 0.22 deep, 0.40 wide.
std::vector<glm::vec2> EggOutline() {
    std::vector<glm::vec2> corners;
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 4.0f;
        const float s = std::sin(a);
        // The sign of the sine picks the half-ellipse. Corner 0 is (0.20, 0), corner 2 the tip at
        // (0, 0.28) and corner 6 the base at (0, -0.22), so the corners run counter-clockwise.
        corners.push_back({kEggHalfWidth * std::cos(a), s * (s >= 0.0f ? kEggTop : kEggBottom)});
    }
    return corners;
}

BodyHandle AddBall(PhysicsWorld& world, const BodyDef& base, const ColliderDef& collider,
                   glm::vec2 at, float angle, float mass) {
    // Works on a copy, so the definition shared by the whole group keeps its own position and
    // angle.
    BodyDef def = base;
    def.position = at;
    def.angle = angle;
    const BodyHandle body = world.CreateBody(def);
    world.AddCollider(body, collider);
    world.SetMass(body, mass);
    return body;
}

// Negative gravity scale turns the world's downward pull into a rise, so the circles press towards
// the ceiling while the eggs fall through them.
std::vector<BodyHandle> AddCircles(PhysicsWorld& world) {
    BodyDef def;
    def.gravityScale = -1.0f;
    def.linearDamping = 0.1f;
    def.angularDamping = 1.0f;
    ColliderDef collider;
    collider.shape = CircleShape{kCircleRadius};
    collider.restitution = 0.3f;
    collider.friction = 0.3f;
    std::vector<BodyHandle> circles;
    // Columns 0.8 apart across the box, rows 0.75 apart in the lower half.
    for (int row = 0; row < kCircleRows; ++row) {
        for (int col = 0; col < kCircleColumns; ++col) {
            // Centres run from -6.0 to 6.0 and from -3.5 to -0.5. With a radius of 0.18 the
            // outermost circles reach 6.18 and -3.68, inside the walls at 6.4 and -4, and no two
            // circles overlap at the start.
            const glm::vec2 at{-6.0f + 0.8f * static_cast<float>(col),
                               -3.5f + 0.75f * static_cast<float>(row)};
            circles.push_back(AddBall(world, def, collider, at, 0.0f, 1.0f));
        }
    }
    return circles;
}

std::vector<BodyHandle> AddEggs(PhysicsWorld& world, std::mt19937& random) {
    BodyDef def;
    def.gravityScale = 1.0f;
    def.linearDamping = 0.1f;
    def.angularDamping = 1.0f;
    ColliderDef collider;
    collider.shape = PolygonShape{EggOutline()};
    collider.restitution = 0.4f;
    collider.friction = 0.5f;
    std::uniform_real_distribution<float> turn(0.0f, 2.0f * std::numbers::pi_v<float>);
    std::vector<BodyHandle> eggs;
    // Columns 1.2 apart, rows 0.75 apart in the upper half.
    for (int row = 0; row < kEggRows; ++row) {
        for (int col = 0; col < kEggColumns; ++col) {
            // Centres run from -5.4 to 5.4 and from 0.5 to 3.5. An egg reaches at most 0.28 from
            // its centre, so at any starting angle it stays between 0.22 and 3.78, clear of the
            // ceiling and of the top circles, which end at -0.32.
            const glm::vec2 at{-5.4f + 1.2f * static_cast<float>(col),
                               0.5f + 0.75f * static_cast<float>(row)};
            eggs.push_back(AddBall(world, def, collider, at, turn(random), 1.5f));
        }
    }
    return eggs;
}

float MeanHeight(const PhysicsWorld& world, const std::vector<BodyHandle>& bodies) {
    float sum = 0.0f;
    for (const BodyHandle body : bodies) sum += world.Position(body).y;
    // An empty list gives 0 instead of a division by zero.
    return bodies.empty() ? 0.0f : sum / static_cast<float>(bodies.size());
}

double PeakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports KiB
}

}  // namespace

// Builds the box and its bodies, steps the world and prints timing followed by a summary of the
// end state. The body handles are kept only for the mean heights in that summary.
int RunW2(const WorkloadOptions& options) {
    PhysicsSettings settings;
    settings.gravity = {0.0f, -9.8f};
    settings.timeStep = 1.0f / 60.0f;
    settings.velocityIterations = 8;
    settings.positionIterations = 3;
    settings.allowSleeping = !options.noSleep;
    // Like the peer's bodies, which sweep for tunnelling only when asked to.
    settings.continuous = options.continuous;
    PhysicsWorld world(settings);
    // The fixed seed gives the eggs the same starting angles on each run of the same build;
    // nothing else in the setup is random.
    std::mt19937 random(20240601u);
    AddWalls(world);
    const std::vector<BodyHandle> circles = AddCircles(world);
    const std::vector<BodyHandle> eggs = AddEggs(world, random);

    std::vector<ContactEvent> contacts;
    std::size_t contactCount = 0;
    // The clock covers the steps together with taking and counting their contacts; building the
    // world and printing stay outside.
    const auto start = std::chrono::steady_clock::now();
    for (int step = 0; step < kSteps; ++step) {
        world.Step();
        world.TakeContactEvents(contacts);
        contactCount += contacts.size();
    }
    const auto end = std::chrono::steady_clock::now();

    const double ms = std::chrono::duration<double, std::milli>(end - start).count();
    std::printf("W2 %d steps: %.1f ms (%.3f ms/step), peak RSS %.1f MiB\n", kSteps, ms, ms / kSteps,
                PeakRssMiB());
    // The circles start at a mean y of -2.0 and the eggs at 2.0, so the printed means show how far
    // each group has travelled.
    std::printf(
        "W2 sleeping %s, continuous %s: %zu of %zu bodies awake at the end, circles at mean "
        "y %.2f, eggs at %.2f, %zu contact events\n",
        options.noSleep ? "off" : "allowed", options.continuous ? "on" : "off",
        world.AwakeBodyCount(), world.BodyCount(), MeanHeight(world, circles),
        MeanHeight(world, eggs), contactCount);
    return 0;
}

}  // namespace ff
