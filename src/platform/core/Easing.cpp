// The easing curves as a table of pure functions looked up by name.
#include "platform/core/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ff {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;

float Linear(float t) {
    return t;
}

float EaseOutQuad(float t) {
    float u = 1.0f - t;
    return 1.0f - u * u;
}

// Both halves give 0.5 at t = 0.5, so the curve has no jump; at 0.75, u is 0.5 and the result
// 0.875.
float EaseInOutQuad(float t) {
    if (t < 0.5f) return 2.0f * t * t;
    float u = -2.0f * t + 2.0f;
    return 1.0f - u * u / 2.0f;
}

float EaseOutCubic(float t) {
    float u = 1.0f - t;
    return 1.0f - u * u * u;
}

float EaseInOutCubic(float t) {
    if (t < 0.5f) return 4.0f * t * t * t;
    float u = -2.0f * t + 2.0f;
    return 1.0f - u * u * u / 2.0f;
}

float EaseOutQuart(float t) {
    float u = 1.0f - t;
    return 1.0f - u * u * u * u;
}

float EaseOutSine(float t) {
    return std::sin(t * kPi / 2.0f);
}

float EaseInOutSine(float t) {
    return (1.0f - std::cos(kPi * t)) / 2.0f;
}

// Not exactly 1 at t = 1 (1 - 2^-10); tweens land on their target regardless.
float EaseOutExpo(float t) {
    return 1.0f - std::exp2(-10.0f * t);
}

// Pinned to 0 and 1 at the ends, where the exponential would miss them by 2^-11.
float EaseInOutExpo(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (t < 0.5f) return std::exp2(20.0f * t - 10.0f) / 2.0f;
    return (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
}

float EaseOutCirc(float t) {
    float u = t - 1.0f;
    // The max keeps rounding, or a t below 0, from giving the root a negative value and so NaN.
    return std::sqrt(std::max(0.0f, 1.0f - u * u));
}

// Starts at 0 and ends at 1 but passes above 1 on the way: t = 0.5 gives about 1.088, so users of
// the factor must accept values beyond the target.
float EaseOutBack(float t) {
    float u = t - 1.0f;
    return 1.0f + (kBackOvershoot + 1.0f) * u * u * u + kBackOvershoot * u * u;
}

float Spring(float t) {
    // Without the clamp, t above 1 would raise a negative base to the power 2.2, which is NaN.
    float u = std::clamp(t, 0.0f, 1.0f);
    float wobble = std::sin(u * kPi * (0.2f + 2.5f * u * u * u)) * std::pow(1.0f - u, 2.2f);
    // The wobble and the extra gain both fade to 0 at u = 1, so it ends on 1; before that it can
    // overshoot, with about 1.05 at 0.5.
    return (wobble + u) * (1.0f + 1.2f * (1.0f - u));
}

struct NamedEase {
    const char* name;
    EaseFunction function;
};

constexpr NamedEase kEases[] = {
    {"linear", Linear},
    {"easeOutQuad", EaseOutQuad},
    {"easeInOutQuad", EaseInOutQuad},
    {"easeOutCubic", EaseOutCubic},
    {"easeInOutCubic", EaseInOutCubic},
    {"easeOutQuart", EaseOutQuart},
    {"easeOutSine", EaseOutSine},
    {"easeInOutSine", EaseInOutSine},
    {"easeOutExpo", EaseOutExpo},
    {"easeInOutExpo", EaseInOutExpo},
    {"easeOutCirc", EaseOutCirc},
    {"easeOutBack", EaseOutBack},
    {"spring", Spring},
};

// Compares whole names, case included; the pointer returned stays valid because the table is
// static.
const NamedEase* FindEase(const std::string& name) {
    for (const auto& ease : kEases)
        if (name == ease.name) return &ease;
    return nullptr;
}

}  // namespace

// A misspelt name quietly gets easeOutExpo here; IsKnownEase is the way to tell it from a real
// one.
EaseFunction EaseByName(const std::string& name) {
    const NamedEase* found = FindEase(name);
    return found ? found->function : EaseOutExpo;
}

bool IsKnownEase(const std::string& name) {
    return FindEase(name) != nullptr;
}

}  // namespace ff
