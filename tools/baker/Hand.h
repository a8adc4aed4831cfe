// The big cartoon hands: the rhyme scenes' open palm with the fingers fanned so that turning the
// hand by each member's angle brings that member's finger upright, and the play scenes' spread
// hand whose fingertips carry the members' shadows.
#pragma once

#include <array>

#include <nlohmann/json.hpp>

#include "Canvas.h"

namespace ff::baker {

inline constexpr int kHandWidth = 1100, kHandHeight = 1300;
inline constexpr int kPlayHandWidth = 1000, kPlayHandHeight = 1200;

struct FingerLayout {
    const char* member;  // "dad" ... "baby"
    const char* finger;  // "thumb" ... "little"
    double angle;        // degrees from vertical, positive leaning left (anticlockwise)
    double length;       // palm centre to fingertip centre, pixels
    double radius;       // half the finger's width, pixels
};

// Thumb to little finger; the angles undo the scene's turns of -82.8, -29.88, 0, 55.08, 79.2.
inline constexpr std::array<FingerLayout, 5> kFingers = {{
    {"dad", "thumb", 82.8, 400, 78},
    {"mom", "index", 29.88, 470, 72},
    {"bro", "middle", 0.0, 510, 74},
    {"sis", "ring", -55.08, 470, 70},
    {"baby", "little", -79.2, 400, 62},
}};

// variant 1: the everyday hand; variant 0: a friendly green Halloween hand.
Canvas HandPicture(int variant);
// Fingertip positions (pixels from the picture's centre, y up) and angles of the five fingers.
nlohmann::json HandLayout();

// The play scenes' hand (kPlayHandWidth x kPlayHandHeight) with a short sleeve; its fingertips
// sit where the scenes place the shadows.
Canvas PlayHandPicture();
// The same description as HandLayout, for play/hand.
nlohmann::json PlayHandLayout();

}  // namespace ff::baker
