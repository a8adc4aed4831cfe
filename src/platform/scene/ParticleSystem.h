// A particle system: small pictures emitted from an area, flying with a speed,
// gravity and spin, fading out over their lifetime. Drawn in world space with the
// object's drawing order; used for snow, sparkles and celebrations.
#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Random.h"
#include "platform/media/Picture.h"
#include "platform/scene/Component.h"

namespace ff {

class ParticleSystem final : public Component {
  public:
    struct Particle {
        glm::vec2 position;  // world
        glm::vec2 velocity;
        float age = 0, life = 1;
        float size = 1, spin = 0, angle = 0;
        float swayPhase = 0;
        Color color;
    };

    // Settings.
    std::vector<Sprite> pictures;  // one is drawn per particle, picked at random
    float duration = 1.0f;         // seconds of emission per cycle
    bool loop = false;
    bool playOnAwake = true;
    float rate = 10.0f;    // particles per second while emitting
    int burst = 0;         // particles emitted at once when it starts
    glm::vec2 area{0.0f};  // emission box around the object, world units
    glm::vec2 lifetime{1.0f, 1.0f};
    glm::vec2 speed{1.0f, 2.0f};
    float direction = 90.0f;          // degrees, 90 = up
    float spread = 30.0f;             // degrees either side
    float gravity = 0.0f;             // units per second squared, downwards
    glm::vec2 size{0.3f, 0.5f};       // world units
    glm::vec2 spinRange{0.0f, 0.0f};  // degrees per second
    float sway = 0.0f;                // sideways drift amplitude (snow)
    std::vector<Color> colors{Color{}};
    bool fadeOut = true;
    bool shrink = false;
    int order = 0;
    int maxParticles = 500;
    // Draws from a stream of its own, seeded by where the system first emits, instead of
    // the game's: an effect a touch makes then leaves every later draw of the game as it
    // would have been without the touch.
    bool ownDraws = false;

    void Play();
    void Stop();  // stops emitting; live particles finish
    void Clear();
    bool IsPlaying() const { return playing; }
    bool IsAlive() const { return playing || !particles.empty(); }
    const std::vector<Particle>& Particles() const { return particles; }
    const Picture* PictureOf(size_t index) const;

    // Runtime side: advances by `dt` seconds, drawing from the game's `game` stream unless
    // the system has its own. With a `pace` below 1 (calm motion) the particles fly, fall
    // and spin that much slower; they are made and fade out as ever.
    void Step(float dt, Random& game, float pace = 1.0f);

    void CopyTo(Component& other) const override;

  private:
    bool Full() const;
    void Emit(Random& random);
    Random& Draws(Random& game);
    std::vector<Particle> particles;
    std::vector<unsigned> pictureIndex;
    bool playing = false;
    bool pendingBurst = false;
    bool autoStarted = false;
    float elapsed = 0.0f;
    float owed = 0.0f;
    std::optional<Random> own;  // seeded at the first emission
};

// Cycles an object's sprite through frames while it is switched on.
class FrameAnimation final : public Component {
  public:
    std::vector<Sprite> frames;
    float framesPerSecond = 8.0f;
    bool loop = true;
    bool enabled = true;

    void Step(float dt);
    void Restart() { time = 0.0f; }
    void CopyTo(Component& other) const override;

  private:
    float time = 0.0f;
};

}  // namespace ff
