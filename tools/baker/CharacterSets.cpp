// How the character sets are drawn. Adding a family is a row of the catalogue's table and a
// look here, not a new drawing.
#include "CharacterSets.h"

#include <iterator>
#include <string_view>
#include <vector>

#include "catalogue/CharacterSetRows.h"

namespace ff::baker {

namespace {

using K = BodyKind;

// These must be constant expressions, since the constexpr table below is built from them. Some
// values repeat under another name: kBrown and kChocIce are both 0xa0683c, so retinting kChocIce
// changes the ice cream looks and leaves the bear and the reindeer as they were. A shared name
// works the other way: a new kHair or kSnow reaches every look that lists it.
constexpr Rgb kRed = Hex(0xff4d5e), kDeepRed = Hex(0xe8283c), kPink = Hex(0xff7bbf),
              kHotPink = Hex(0xff4fa3), kOrange = Hex(0xff9f1c), kYellow = Hex(0xffd93d),
              kLime = Hex(0x9be15d), kGreen = Hex(0x4cc96b), kMint = Hex(0x7fe0c4),
              kSky = Hex(0x5ec8ff), kBlue = Hex(0x4f8dff), kPurple = Hex(0xa66bff),
              kLilac = Hex(0xc9a7ff), kPeach = Hex(0xffb38a), kBrown = Hex(0xa0683c),
              kTan = Hex(0xe8c39e), kCream = Hex(0xfff1d6), kSnow = Hex(0xf7f8ff),
              kChoc = Hex(0x6b3a1f), kGold = Hex(0xffc93c), kNavy = Hex(0x2e3a5c),
              kHair = Hex(0x7a4a2a), kStrawberry = Hex(0xff8fb1), kMintIce = Hex(0x9ef0c9),
              kChocIce = Hex(0xa0683c), kVanilla = Hex(0xfff1c9), kBlueberry = Hex(0xa7b8ff);

// Fills all five slots with one colour, for sets whose members share a main colour. Same(kBrown)
// gives the bear 0xa0683c five times, so its members cannot be told apart by their main colour.
constexpr std::array<Rgb, 5> Same(Rgb c) {
    return {c, c, c, c, c};
}
// Takes exactly five colours, so a row that lists four does not compile. A braced std::array would
// accept four and quietly leave the last slot at its default value.
constexpr std::array<Rgb, 5> Five(Rgb a, Rgb b, Rgb c, Rgb d, Rgb e) {
    return {a, b, c, d, e};
}

// How each set's members are drawn, in the catalogue's order; each look names the set it
// draws, so the compiler checks the two tables against each other.
struct Look {
    // Compared letter for letter with the catalogue's familyName, capitals included:
    // "bunnycakePop" and "ICset1" must be spelt just so. The view points at a string literal,
    // which lives as long as the program, so nothing has to own the text.
    std::string_view name;
    // The kind of figure, shared by several sets: "cakepop1" and "gummybearcakePop" are both
    // K::CakePop and differ in variant and colours.
    K body;
    // Has a meaning only together with body: 5 is "bunnycakePop" under K::CakePop, "set6" under
    // K::Lollipop and "ICset6" under K::IceCream. Numbers need not follow the order of the rows,
    // nor start at 0 for a kind: "polarbear" is the only K::PolarBear and has 1.
    int variant;
    // Five main colours, from Same when they are alike and from Five when they differ.
    std::array<Rgb, 5> mains;
    // One of each for the whole set, unlike mains. The rows fill these by position and all three
    // have the same type, so two colours swapped in a row still compile; the check below compares
    // names only and does not notice.
    Rgb second, accent, hair;
};

// clang-format off
constexpr Look kLooks[] = {
    {"balloonpop", K::Balloon, 0, Five(kRed, kBlue, kYellow, kGreen, kPink), kSnow, kGold, kHair},
    {"bear", K::Bear, 0, Same(kBrown), kTan, kPink, Hex(0x6b3f22)},
    {"bunnycakePop", K::CakePop, 5, Five(kSnow, Hex(0xffc2dc), kLilac, kMint, kPeach), kSnow, kPink, kHair},
    {"cakepop1", K::CakePop, 0, Same(Hex(0xff8fc7)), kSnow, kYellow, kHair},
    {"cakepop2", K::CakePop, 1, Same(kSky), kSnow, kPink, kHair},
    {"cakepop3", K::CakePop, 2, Five(kPink, kMint, kYellow, kLilac, kOrange), kChoc, kSnow, kHair},
    {"cakepop4", K::CakePop, 3, Same(kMint), kHotPink, kSnow, kHair},
    {"cakepop5", K::CakePop, 4, Same(kPurple), kHotPink, kYellow, kHair},
    {"candy", K::Candy, 0, Five(kRed, kOrange, kGreen, kBlue, kPink), kSnow, kSnow, kHair},
    {"candycorn", K::CandyCorn, 0, Same(kOrange), kYellow, kSnow, kHair},
    {"carrot", K::Carrot, 0, Same(Hex(0xff8c1a)), kGreen, kGreen, kGreen},
    {"cars", K::Car, 0, Five(kRed, kBlue, kYellow, kGreen, kPurple), kSnow, kSnow, kHair},
    {"chick", K::Chick, 0, Same(kYellow), Hex(0xfbf6ea), kOrange, kOrange},
    {"chocolatepop", K::CakePop, 6, Same(kChoc), Hex(0xfff3e0), kSnow, kHair},
    {"cupcakes", K::Cupcake, 0, Five(kPink, kMint, kLilac, kYellow, kSky), Hex(0xffb74d), kSnow, kHair},
    {"easterbunny", K::EasterBunny, 1, Five(Hex(0xffd0e4), Hex(0xe2d0ff), Hex(0xc9f5e4), Hex(0xcfe9ff), Hex(0xffe0c7)), kSnow, kYellow, kHair},
    {"easteregg", K::EasterEgg, 0, Five(kPink, kSky, kYellow, kMint, kLilac), kSnow, kPurple, kHair},
    {"heartcandy", K::HeartCandy, 0, Five(Hex(0xff8fb8), kLilac, kMintIce, Hex(0xffe680), kPeach), kSnow, kSnow, kHair},
    {"icecreamcakePop", K::CakePop, 7, Five(kStrawberry, kMintIce, kChocIce, kVanilla, kBlueberry), kSnow, kSnow, kHair},
    {"jokercakepop", K::CakePop, 8, Five(kYellow, kPink, kSky, kMint, kOrange), kPurple, kDeepRed, kHair},
    {"lion", K::Lion, 0, Same(kGold), Hex(0xd9782d), kPink, Hex(0xd9782d)},
    {"lollipopcakepop", K::Lollipop, 9, Five(kPink, kSky, kYellow, kMint, kLilac), kSnow, kSnow, kHair},
    {"monsters", K::Monster, 0, Five(Hex(0x7be36b), Hex(0xb07bff), Hex(0x4fb3ff), Hex(0xff7bc8), Hex(0xffa94d)), Hex(0x8a5cff), kCream, kHair},
    {"nemo", K::Fish, 0, Same(Hex(0xff8c1a)), kSnow, kSnow, kHair},
    {"octopus", K::Octopus, 0, Five(Hex(0xb07bff), Hex(0xff7bc8), kSky, Hex(0xff8a70), kMint), Hex(0xfff0ff, 0.55), kSnow, kHair},
    {"owl", K::Owl, 0, Same(Hex(0xb07a4f)), Hex(0x8a5a35), kCream, kHair},
    {"panda", K::Panda, 0, Same(kSnow), Hex(0x3a3a48), kPink, Hex(0x3a3a48)},
    {"rabbit", K::Rabbit, 0, Same(Hex(0xeeeef6)), Hex(0xffe0ea), kPink, kHair},
    {"set1", K::Lollipop, 0, Same(Hex(0xff4d6d)), kSnow, kSnow, kHair},
    {"set2", K::Lollipop, 1, Same(Hex(0x4fc3ff)), kSnow, Hex(0x2f7df6), kHair},
    {"set3", K::Lollipop, 2, Same(kYellow), Hex(0xff8c1a), kSnow, kHair},
    {"set4", K::Lollipop, 3, Same(Hex(0xff5fa8)), kSnow, kSnow, kHair},
    {"set5", K::Lollipop, 4, Same(kGold), kOrange, kSnow, kHair},
    {"set6", K::Lollipop, 5, Same(Hex(0x5fd35f)), kSnow, kSnow, kHair},
    {"set7", K::Lollipop, 6, Same(kPurple), kSnow, kSnow, kHair},
    {"set8", K::Lollipop, 7, Same(Hex(0x3f7dff)), Hex(0xaee4ff), kHotPink, kHair},
    {"set9", K::Lollipop, 8, Same(kSnow), kSnow, kSnow, kHair},
    {"shapescakecop", K::CakePop, 9, Same(Hex(0xffe680)), kDeepRed, kBlue, kHair},
    {"smiley", K::Smiley, 0, Same(kYellow), kYellow, kYellow, kHair},
    {"sportsballs", K::SportsBall, 0, Same(kSnow), kSnow, kSnow, kHair},
    {"summercakepop", K::CakePop, 10, Five(Hex(0xff5a6e), kDeepRed, kOrange, Hex(0xffe14f), Hex(0x8bd15a)), kSnow, kSnow, kHair},
    {"elf", K::Elf, 0, Same(Hex(0x3fae4f)), kDeepRed, kGold, kHair},
    {"candycane", K::CandyCane, 0, Five(kDeepRed, Hex(0x2fae4f), kDeepRed, Hex(0xff5fa8), Hex(0x2f7df6)), kSnow, kSnow, kHair},
    {"christmasballs1", K::Ornament, 0, Five(kDeepRed, Hex(0x2fae4f), kBlue, kPurple, kGold), kGold, kSnow, kHair},
    {"christmasballs2", K::Ornament, 1, Five(kSky, kHotPink, Hex(0xb9c3d6), Hex(0x2ec4b6), kRed), kSnow, kSnow, kHair},
    {"gingerbread", K::Gingerbread, 0, Same(Hex(0xc67a3e)), Hex(0x2fae4f), kDeepRed, kHair},
    {"gummybearcakePop", K::CakePop, 11, Five(Hex(0xff4d4d), Hex(0x5fd35f), kYellow, kOrange, Hex(0xff9fd0)), kSnow, kSnow, kHair},
    {"penguin", K::Penguin, 0, Same(kNavy), kSnow, kDeepRed, kHair},
    {"polarbear", K::PolarBear, 1, Same(Hex(0xf4f7ff)), Hex(0xdde5f3), kDeepRed, kHair},
    {"reindeer", K::Reindeer, 0, Same(kBrown), Hex(0xe6c08a), kDeepRed, Hex(0x6b3f22)},
    {"santa", K::Santa, 0, Same(kDeepRed), kSnow, kSnow, kHair},
    {"sock", K::Sock, 0, Same(kDeepRed), kSnow, Hex(0x2fae4f), kHair},
    {"snowman", K::Snowman, 0, Five(kDeepRed, kBlue, Hex(0x2fae4f), kPurple, kOrange), kSnow, kSnow, kHair},
    {"cat", K::Cat, 0, Same(Hex(0x4a3f66)), Hex(0xff9fc0), kOrange, Hex(0x2b2140)},
    {"eye", K::EyeBall, 0, Five(kBlue, kGreen, kBrown, kPurple, kOrange), kSnow, kSnow, kHair},
    {"frankenstein", K::Frankenstein, 0, Same(Hex(0x8fd16a)), Hex(0x6b4fa0), kSnow, kHair},
    {"ghostColors", K::Ghost, 0, Five(Hex(0xffb3d9), Hex(0xb3e0ff), Hex(0xb3ffd9), Hex(0xd9b3ff), Hex(0xfff0a3)), kSnow, kSnow, kHair},
    {"mummy", K::Mummy, 0, Same(Hex(0xf3e9d2)), kSnow, kSnow, kHair},
    {"pumpkin", K::Pumpkin, 0, Same(Hex(0xff8c1a)), Hex(0x4c9a3c), kSnow, Hex(0x4c9a3c)},
    {"red", K::Devil, 0, Same(Hex(0xff4040)), Hex(0xfff1a8), kSnow, Hex(0x8a1f2a)},
    {"scareCrow", K::Scarecrow, 0, Same(Hex(0xe8c99a)), Hex(0xd9534f), kPurple, Hex(0xf4c542)},
    {"skull", K::Skull, 0, Same(Hex(0xf6f3ea)), Hex(0x7e5bd6), kSnow, kHair},
    {"stitchMouth", K::Patchwork, 0, Five(Hex(0xb07bff), kMint, Hex(0xff8fc7), kSky, Hex(0xffb347)), Hex(0xffe680), Hex(0xffe680), kHair},
    {"whiteGhost", K::Ghost, 1, Same(Hex(0xfbfbff)), kSnow, kSnow, kHair},
    {"ICset1", K::IceCream, 0, Five(kStrawberry, kMintIce, kChocIce, kVanilla, kBlueberry), kSnow, kSnow, kHair},
    {"ICset2", K::IceCream, 1, Five(kOrange, Hex(0xff4d6d), kLime, kPurple, kYellow), kCream, kSnow, kHair},
    {"ICset3", K::IceCream, 2, Five(kChocIce, kStrawberry, kVanilla, kMintIce, kBlueberry), Hex(0xfff8f0), kSnow, kHair},
    {"ICset4", K::IceCream, 3, Five(kVanilla, kStrawberry, kMintIce, kBlueberry, Hex(0xffe680)), kStrawberry, kSnow, kHair},
    {"ICset5", K::IceCream, 4, Five(kMintIce, kStrawberry, kBlueberry, kVanilla, Hex(0xffc48a)), kChocIce, kSnow, kHair},
    {"ICset6", K::IceCream, 5, Five(kVanilla, kStrawberry, kMintIce, Hex(0xffe680), kBlueberry), kSnow, kSnow, kHair},
    {"ICset7", K::IceCream, 6, Five(kVanilla, kStrawberry, kMintIce, Hex(0xffc48a), kBlueberry), kSnow, kSnow, kHair},
    {"ICset8", K::IceCream, 7, Five(kStrawberry, kVanilla, kChocIce, kMintIce, kBlueberry), kMintIce, kStrawberry, kHair},
    {"ICset9", K::IceCream, 8, Same(Hex(0xfff8f0)), kDeepRed, Hex(0x3f7dff), kHair},
    {"ICset10", K::IceCream, 9, Five(kVanilla, kStrawberry, kMintIce, Hex(0xffe680), kBlueberry), kSnow, kSnow, kHair},
};
// clang-format on

constexpr bool LooksFollowTheCatalogue() {
    // The sizes are compared first so that the loop can index both tables with one counter. It
    // also catches a look left over at the end, which the loop, bounded by the catalogue, would
    // never reach.
    if (std::size(kLooks) != kCharacterSetRows.size()) return false;
    // Position counts as well as spelling: with "bear" and "balloonpop" swapped in one table both
    // names still exist, yet index 0 already differs and the result is false.
    for (std::size_t i = 0; i < kCharacterSetRows.size(); ++i)
        if (kLooks[i].name != kCharacterSetRows[i].familyName) return false;
    return true;
}
// A new set therefore needs its row at the same index in both tables, or the build stops here. The
// message does not say which row is out of step.
static_assert(LooksFollowTheCatalogue(), "one look a character set, in the catalogue's order");

// Joins the two tables by index: the name and category come from the catalogue's row, everything
// about the drawing from the look.
std::vector<CharacterSet> Build() {
    std::vector<CharacterSet> sets;
    // The catalogue's size bounds both tables here; the assertion above has already proved kLooks
    // equally long and in the same order, so no lookup by name or check at run time is needed.
    for (std::size_t i = 0; i < kCharacterSetRows.size(); ++i) {
        const CharacterSetRow& row = kCharacterSetRows[i];
        const Look& look = kLooks[i];
        // Name and category are copied into strings of the set's own. The three single colours are
        // again passed by position, so their order here has to stay second, accent, hair.
        sets.push_back(CharacterSet{std::string(row.familyName), std::string(row.category),
                                    look.body, look.variant, look.mains, look.second, look.accent,
                                    look.hair});
    }
    return sets;
}

}  // namespace

// Hands out a view, not a copy; the sets come in the catalogue's order, so an index into
// kCharacterSetRows also fits this span.
std::span<const CharacterSet> CharacterSets() {
    // Built on the first call and kept until the program ends, which is what keeps every returned
    // span valid; a plain local would leave the caller with a dangling view. The language runs
    // this initialisation once even when several threads arrive together, and the vector is const
    // afterwards, so reading it needs no lock.
    static const std::vector<CharacterSet> sets = Build();
    return sets;
}

}  // namespace ff::baker
