/*
 * Runs particle systems and frame animations, both advanced by Step. For particles, Play only arms
 * the state; Step then fires a waiting burst, emits at the set rate, and ages, moves and drops
 * particles, in that order, so a new particle already moves in the step that made it. `particles`
 * and `pictureIndex` run in parallel and must grow, shrink and reorder together. The random
 * numbers come from the game's stream or the system's own, and the order in which they are drawn
 * decides the result.
 */
#include "platform/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SpriteRenderer.h"

namespace ff {

void ParticleSystem::Play() {
    playing = true;
    elapsed = 0.0f;
    owed = 0.0f;
    pendingBurst = burst > 0;
}

void ParticleSystem::Stop() {
    playing = false;
}

void ParticleSystem::Clear() {
    particles.clear();
    pictureIndex.clear();
}

const Picture* ParticleSystem::PictureOf(size_t index) const {
    if (pictures.empty() || index >= pictureIndex.size()) return nullptr;
    // The remainder keeps the index in range if `pictures` was shortened after the particle was
    // made.
    return pictures[pictureIndex[index] % pictures.size()].get();
}

bool ParticleSystem::Full() const {
    return static_cast<int>(particles.size()) >= maxParticles;
}

void ParticleSystem::Emit(Random& random) {
    // A full system returns before drawing, so it uses up no random numbers.
    if (Full()) return;
    glm::vec3 origin = Object().Position();
    Particle p;
    p.position = {origin.x + random.Range(-area.x * 0.5f, area.x * 0.5f),
                  origin.y + random.Range(-area.y * 0.5f, area.y * 0.5f)};
    // With direction 90 and spread 30 the angle falls between 60 and 120 degrees.
    float angle = glm::radians(direction + random.Range(-spread, spread));
    float v = random.Range(speed.x, speed.y);
    p.velocity = {std::cos(angle) * v, std::sin(angle) * v};
    p.life = std::max(0.05f, random.Range(lifetime.x, lifetime.y));
    p.size = random.Range(size.x, size.y);
    p.spin = random.Range(spinRange.x, spinRange.y);
    p.angle = random.Range(0.0f, 360.0f);
    p.swayPhase = random.Range(0.0f, 6.2831853f);
    p.color = colors.empty()
                  ? Color{}
                  : colors[static_cast<size_t>(random.Range(0, static_cast<int>(colors.size())))];
    particles.push_back(p);
    pictureIndex.push_back(pictures.empty() ? 0u
                                            : static_cast<unsigned>(random.Range(
                                                  0, static_cast<int>(pictures.size()))));
}

Random& ParticleSystem::Draws(Random& game) {
    if (!ownDraws) return game;
    if (!own) {
        const glm::vec3 at = Object().Position();
        // To the thousandth of a unit: the same place seeds the same stream everywhere.
        const auto x = static_cast<std::uint32_t>(std::lround(at.x * 1000.0f));
        const auto y = static_cast<std::uint32_t>(std::lround(at.y * 1000.0f));
        // Seeded at the first Step with `ownDraws` on, even if nothing is emitted then. Negative
        // coordinates wrap: at (1.5, -2) the halves are 1500 and 4294965296.
        own.emplace((std::uint64_t{x} << 32) ^ y);
    }
    return *own;
}

void ParticleSystem::Step(float dt, Random& game, float pace) {
    Random& random = Draws(game);
    if (playOnAwake && !autoStarted) {
        autoStarted = true;
        Play();
    }
    if (pendingBurst) {
        pendingBurst = false;
        for (int i = 0; i < burst && !Full(); ++i) Emit(random);
    }
    if (playing) {
        elapsed += dt;
        // Fractions carry over: at rate 10 and dt 0.02 each step adds 0.2, so about every fifth
        // step emits one.
        owed += rate * dt;
        while (owed >= 1.0f && !Full()) {
            owed -= 1.0f;
            Emit(random);
        }
        // What a full system cannot hold is not owed later (a rate too high to count down).
        if (owed >= 1.0f) owed = std::fmod(owed, 1.0f);
        if (elapsed >= duration) {
            if (loop) {
                // Keeps the overshoot, so 1.25 in a cycle of 1 becomes 0.25; the floor avoids a
                // remainder by zero, which is NaN. The new burst waits for the next step.
                elapsed = std::fmod(elapsed, std::max(duration, 1e-3f));
                if (burst > 0) pendingBurst = true;
            } else {
                playing = false;
            }
        }
    }
    // Survivors move down over the dead in place and in order; `kept` never passes `i`. Age takes
    // the full dt, motion the paced one.
    size_t kept = 0;
    for (size_t i = 0; i < particles.size(); ++i) {
        Particle& p = particles[i];
        p.age += dt;
        if (p.age >= p.life) continue;
        const float moved = dt * pace;
        p.velocity.y -= gravity * moved;
        p.position += p.velocity * moved;
        if (sway > 0.0f) p.position.x += std::cos(p.age * 2.0f + p.swayPhase) * sway * moved;
        p.angle += p.spin * moved;
        particles[kept] = p;
        pictureIndex[kept] = pictureIndex[i];
        ++kept;
    }
    particles.resize(kept);
    pictureIndex.resize(kept);
}

// Copies settings, not live particles, playback or the seeded stream. A new setting must be added
// here too.
void ParticleSystem::CopyTo(Component& other) const {
    auto& o = static_cast<ParticleSystem&>(other);
    o.pictures = pictures;
    o.duration = duration;
    o.loop = loop;
    o.playOnAwake = playOnAwake;
    o.rate = rate;
    o.burst = burst;
    o.area = area;
    o.lifetime = lifetime;
    o.speed = speed;
    o.direction = direction;
    o.spread = spread;
    o.gravity = gravity;
    o.size = size;
    o.spinRange = spinRange;
    o.sway = sway;
    o.colors = colors;
    o.fadeOut = fadeOut;
    o.shrink = shrink;
    o.order = order;
    o.maxParticles = maxParticles;
    o.ownDraws = ownDraws;
}

void FrameAnimation::Step(float dt) {
    if (!enabled || frames.empty()) return;
    time += dt;
    size_t count = frames.size();
    auto index = static_cast<size_t>(time * framesPerSecond);
    // With 6 frames, index 8 shows frame 2 when looping and frame 5 when not.
    index = loop ? index % count : std::min(index, count - 1);
    if (auto* sprite = Object().Get<SpriteRenderer>()) sprite->sprite = frames[index];
}

void FrameAnimation::CopyTo(Component& other) const {
    auto& o = static_cast<FrameAnimation&>(other);
    o.frames = frames;
    o.framesPerSecond = framesPerSecond;
    o.loop = loop;
    o.enabled = enabled;
}

}  // namespace ff
