// The values in which the three rhyme scenes differ: where the left edge mark
// sits, when the hand appears, how long the title and each member's turn last,
// and whether each answer breaks an egg before the finger animates.
#pragma once

namespace ff {

struct RhymePace {
    float leftInset;         // GameState::leftX = leftInset - half the view's width
    double enableHandAfter;  // seconds from the start step to EnableHand
    bool membersOnFingers;   // EnableHand dresses the fingers with the members
    double titleWait;        // the title's wait before dad is called
    double turnWait;         // the wait after HandSlowRotation in each member's turn
    float titleWaveBase;     // title character i stops waving after base - 0.2 i seconds
    float titleSlideDelay;   // seconds before the title characters slide off
    float titleSlideTime;    // length of that slide
    bool breaksEgg;          // the answer breaks the egg on the zoomed finger
    double answerHoldWait;   // the wait between the finger animation and the zoom-out
};

// The plain scene: a long title, 8.3 s per member.
inline constexpr RhymePace kPlainRhymePace{2.5f, 8.0, true, 8.3, 7.8, 6.0f, 6.0f, 3.0f, false, 3.2};
// The funky scene: a 4-s title, 8.6 s per member.
inline constexpr RhymePace kFunkyRhymePace{2.8f, 4.0, true, 4.0, 8.1, 2.0f, 2.0f, 2.0f, false, 3.2};
// The egg-break scene: the funky pace, eggs on the fingers that break at each answer.
inline constexpr RhymePace kEggBreakRhymePace{2.8f, 4.0,  false, 4.0,  8.1,
                                              2.0f, 2.0f, 2.0f,  true, 2.7};

}  // namespace ff
