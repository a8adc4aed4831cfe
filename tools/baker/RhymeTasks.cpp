// Baking the rhyme scenes' pictures: backgrounds, hands with their layout, eggs and effects.
#include <array>

#include "Backgrounds.h"
#include "BakeTask.h"
#include "Effects.h"
#include "Eggs.h"
#include "Hand.h"

namespace ff::baker {

namespace {

// Builds a list of deferred jobs: each entry pairs a label with a function that paints and saves
// once it is run with an AssetLog, so nothing is painted while the list is being made. Single
// pictures go through a wrapper that uses one string both as the task's label and as the name it
// saves under. Layouts and egg pieces write to several names or to JSON, so they spell out their
// own function.
BakeTask Picture(const std::string& name, std::function<Canvas()> paint) {
    return {name, [name, paint](AssetLog& log) { log.SavePicture(paint(), name); }};
}

// EggPieces runs once and feeds both the pictures and the layout, so the two describe the same
// cut. The prefix is joined directly to each piece's name and must bring its own trailing
// underscore.
void SavePieces(AssetLog& log, EggLook look, const std::string& prefix, const std::string& layout) {
    std::vector<EggPiece> pieces = EggPieces(look);
    for (const EggPiece& p : pieces) log.SavePicture(p.picture, prefix + p.name);
    log.SavePictureJson(EggLayout(pieces), layout);
}

}  // namespace

TaskList RhymeTasks() {
    TaskList t;
    // i is captured by value because the task runs after the loop variable is gone.
    for (int i = 1; i <= 4; ++i)
        t.push_back(Picture("rhyme/bg_" + std::to_string(i), [i] { return RhymeBackground(i); }));
    for (int i = 1; i <= 6; ++i)
        t.push_back(Picture("rhyme/halloween_bg_" + std::to_string(i),
                            [i] { return HalloweenBackground(i); }));
    for (int i = 0; i <= 1; ++i)
        t.push_back(Picture("rhyme/hand_" + std::to_string(i), [i] { return HandPicture(i); }));
    t.push_back({"rhyme/hand_layout", [](AssetLog& log) {
                     log.SavePictureJson(HandLayout(), "rhyme/hand_layout.json");
                 }});
    t.push_back(Picture("rhyme/egg", [] { return EggPicture(EggLook::Plain); }));
    t.push_back({"rhyme/egg pieces", [](AssetLog& log) {
                     SavePieces(log, EggLook::Plain, "rhyme/egg_piece_", "rhyme/egg_layout.json");
                 }});
    constexpr std::array<EggLook, 5> chocolates = {EggLook::MilkChocolate, EggLook::GoldFoil,
                                                   EggLook::DarkChocolate, EggLook::PinkFoil,
                                                   EggLook::Sprinkled};
    // Names count from 1 while the array counts from 0, so GoldFoil at index 1 is saved as
    // rhyme/chocolate_2; reordering the array renames the pictures.
    for (int i = 0; i < 5; ++i) {
        EggLook look = chocolates[static_cast<size_t>(i)];
        t.push_back(Picture("rhyme/chocolate_" + std::to_string(i + 1),
                            [look] { return EggPicture(look); }));
    }
    t.push_back({"rhyme/chocolate pieces", [](AssetLog& log) {
                     SavePieces(log, EggLook::MilkChocolate, "rhyme/chocolate_piece_",
                                "rhyme/chocolate_layout.json");
                 }});
    t.push_back(Picture("rhyme/snowflake", Snowflake));
    t.push_back(Picture("rhyme/star", Star));
    t.push_back(Picture("rhyme/confetti", Confetti));
    t.push_back(Picture("fx/sparkle", Sparkle));
    return t;
}

}  // namespace ff::baker
