/*
 * Turns the passing of time into random touches. Plan rolls for one gesture, and its helper queues
 * that gesture's events at once through Add, future ones included; Due then sorts the queue and
 * hands over what has come due, keeping the rest for later calls. Every draw comes from one seeded
 * generator, so adding or reordering draws changes the run a seed gives.
 */
#include "ToddlerHands.h"

#include <algorithm>

namespace ff::monkey {

std::vector<InputEvent> ToddlerHands::Due(double now) {
    while (nextGesture <= now) Plan(nextGesture);
    // Gestures overlap, so the queue is not in time order: a two-second drag still has moves left
    // when the next gesture starts. Stability keeps events of equal time in the order they were
    // added.
    std::stable_sort(pending.begin(), pending.end(),
                     [](const TimedEvent& a, const TimedEvent& b) { return a.time < b.time; });
    std::vector<InputEvent> due;
    auto split = pending.begin();
    while (split != pending.end() && split->time <= now) due.push_back((split++)->event);
    pending.erase(pending.begin(), split);
    return due;
}

// Mostly taps, some of everything else; a toddler pauses now and then.
void ToddlerHands::Plan(double now) {
    const double roll = Uniform(0.0, 1.0);
    const glm::vec2 where = Anywhere();
    if (roll < 0.45) {
        Tap(now, where, Finger());
    } else if (roll < 0.60) {
        Palm(now, where);
    } else if (roll < 0.80) {
        Drag(now, where, Finger());
    } else if (roll < 0.88) {
        Hold(now, where, Finger(), Uniform(1.5, 6.0));
    } else if (roll < 0.91) {
        Add(now, InputEvent::Kind::Down, Finger(), where);  // never lifted
    } else if (roll < 0.95) {
        const int finger = Finger();
        for (int again = 0; again < 4; ++again)
            Add(now + 0.05 * again, InputEvent::Kind::Down, finger, where);
        Add(now + 0.3, InputEvent::Kind::Up, finger, where);
    } else {
        // Above the top edge, and up to 300 past either side.
        const glm::vec2 outside{Uniform(-300.0, screen.x + 300.0), Uniform(-300.0, -1.0)};
        Tap(now, outside, Finger());
    }
    // Counted from the gesture's start, not its end, so another may begin during a hold. The step
    // is at least 0.1, which lets the loop in Due finish.
    nextGesture = now + (Uniform(0.0, 1.0) < 0.1 ? Uniform(3.0, 20.0) : Uniform(0.1, 1.5));
}

void ToddlerHands::Tap(double at, glm::vec2 where, int finger) {
    Add(at, InputEvent::Kind::Down, finger, where);
    Add(at + Uniform(0.03, 0.3), InputEvent::Kind::Up, finger, where);
}

void ToddlerHands::Palm(double at, glm::vec2 where) {
    // Fingers 11 to 16 stay clear of Finger()'s 1 to 10. The last lands by 0.05 s, before the
    // earliest lift at 0.1 s.
    const int fingers = std::uniform_int_distribution(3, 6)(random);
    const double lift = at + Uniform(0.1, 1.0);
    for (int f = 0; f < fingers; ++f) {
        const glm::vec2 spot = where + glm::vec2(Uniform(-90, 90), Uniform(-90, 90));
        Add(at + 0.01 * f, InputEvent::Kind::Down, 11 + f, spot);
        Add(lift + 0.01 * f, InputEvent::Kind::Up, 11 + f, spot);
    }
}

void ToddlerHands::Drag(double at, glm::vec2 from, int finger) {
    const glm::vec2 to = Anywhere();
    const double seconds = Uniform(0.2, 2.0);
    // About 30 moves a second: 0.5 s gives 15, the last exactly at the end point.
    const int steps = std::max(2, static_cast<int>(seconds * 30));
    Add(at, InputEvent::Kind::Down, finger, from);
    for (int k = 1; k <= steps; ++k)
        Add(at + seconds * k / steps, InputEvent::Kind::Move, finger,
            glm::mix(from, to, static_cast<float>(k) / static_cast<float>(steps)));
    Add(at + seconds + 0.02, InputEvent::Kind::Up, finger, to);
}

void ToddlerHands::Hold(double at, glm::vec2 where, int finger, double seconds) {
    Add(at, InputEvent::Kind::Down, finger, where);
    Add(at + seconds, InputEvent::Kind::Up, finger, where);
}

void ToddlerHands::Add(double at, InputEvent::Kind kind, int finger, glm::vec2 where) {
    pending.push_back({at, {kind, finger, where}});
}

glm::vec2 ToddlerHands::Anywhere() {
    return {Uniform(0.0, screen.x - 1.0), Uniform(0.0, screen.y - 1.0)};
}

}  // namespace ff::monkey
