// The vocabulary of a character picture: which family member it is, the colours it wears and
// where its face sits, so faces and accessories can be added to any body shape.
#pragma once

#include <array>

#include "Colour.h"

namespace ff::baker {

enum class Member { Dad = 0, Mom = 1, Bro = 2, Sis = 3, Baby = 4 };

inline constexpr std::array<Member, 5> kMembers = {Member::Dad, Member::Mom, Member::Bro,
                                                   Member::Sis, Member::Baby};

// File names of the members, in member order.
inline constexpr std::array<const char*, 5> kMemberFiles = {"dad", "mom", "bro", "sis", "baby"};

// Height of each member relative to dad.
inline constexpr std::array<double, 5> kMemberScale = {1.0, 0.9, 0.78, 0.74, 0.6};

constexpr int Index(Member m) {
    return static_cast<int>(m);
}

enum class EyeStyle { Round, Skull, Sleepy, None };
enum class MouthStyle { Smile, Toothy, Stitched, Fangs, Beak, None };

// Where a body put its face, in the design space of a member picture: 200 units tall, y down,
// the figure standing on y = 100 and centred on x = 0.
struct Head {
    double cx = 0, cy = 0, r = 50;
    double top = -50;     // y of the crown, where hats and caps sit
    double hatScale = 1;  // hats and bows relative to r
    bool ownHat = false;  // the body wears a hat already (santa, elf, jester...)
    bool noHair = false;  // nothing grows on top (baby's curl left out)
    double eyeScale = 1;  // bigger or smaller eyes than the default
    double eyeLift = 0;   // moves the eyes up (in units of r)
    EyeStyle eyes = EyeStyle::Round;
    MouthStyle mouth = MouthStyle::Smile;
    bool blush = true;
    bool darkSkin = false;  // light strokes for features on a dark face
    double tiltTurn = 0;    // rotation of the face (fish, tilted heads)
};

// What a body drawer needs to know: the member and the set's colours for it.
struct Look {
    Member member = Member::Dad;
    Rgb main;    // this member's main colour
    Rgb second;  // the set's second colour
    Rgb accent;  // the set's decoration colour
    Rgb hair;    // pigtails and curls
    int variant = 0;
    unsigned seed = 0;
};

}  // namespace ff::baker
