// The game's 74 character sets in catalogue order, the index being the set's ID: the one
// table that start-up appends to the catalogue and that the baker draws the pictures of.
#pragma once

#include <array>
#include <string_view>

namespace ff {

// One character set as constant data. The views point at string literals, which live as long as
// the program, so rows can be copied freely; BuildTable turns them into owned strings. The members
// are filled by position in the table below, so a reordering here has to be matched in each row
// there, and the neighbouring strings familyName and category would swap without a compile error.
struct CharacterSetRow {
    // PictureListNames builds asset names from a family name, so bunnycakePop gives
    // sets/bunnycakePop/baby, and a change of spelling or case here changes those names too.
    std::string_view familyName;  // stored exactly as written, letter case included
    // Matched by the CATEGORY filters in DAL.cpp, and not to be derived from the name:
    // jokercakepop is general and gummybearcakePop is christmas. The fallback draws there ask for
    // general, so that category has to keep some rows.
    std::string_view category;
    // Set for each row apart from its category: of the twelve christmas sets only penguin,
    // polarbear and snowman have it, so a filter asking for both finds three rows.
    bool hideAndSeek;
    // Often differs from familyName in letter case, as iceCreamCakePop does from icecreamcakePop,
    // so neither can stand in for the other.
    std::string_view fieldName;  // the start-up behaviour's field holding the set's pictures
};

// BuildTable numbers the rows by position, so a set put in between 40 and 41 would move elf from
// 41 to 42 and shift each set after it; appending at the end keeps the present IDs. The size 74
// goes up with each added row: too many rows fail to compile, but too few compile and leave empty
// rows at the end, with no names and hideAndSeek false. The numbers on the right are plain
// comments, kept in step by hand.
inline constexpr std::array<CharacterSetRow, 74> kCharacterSetRows{{
    {"balloonpop", "general", true, "balloonPop"},                 // 0
    {"bear", "general", true, "bear"},                             // 1
    {"bunnycakePop", "cakepop", true, "bunnyCakePop"},             // 2
    {"cakepop1", "cakepop", true, "cakePop1"},                     // 3
    {"cakepop2", "cakepop", true, "cakePop2"},                     // 4
    {"cakepop3", "cakepop", true, "cakePop3"},                     // 5
    {"cakepop4", "cakepop", true, "cakePop4"},                     // 6
    {"cakepop5", "cakepop", true, "cakePop5"},                     // 7
    {"candy", "general", true, "candy"},                           // 8
    {"candycorn", "general", false, "candyCorn"},                  // 9
    {"carrot", "general", true, "carrot"},                         // 10
    {"cars", "general", false, "cars"},                            // 11
    {"chick", "general", true, "chick"},                           // 12
    {"chocolatepop", "cakepop", true, "chocolatePop"},             // 13
    {"cupcakes", "general", false, "cupCakes"},                    // 14
    {"easterbunny", "general", false, "easterBunny"},              // 15
    {"easteregg", "general", true, "easterEgg"},                   // 16
    {"heartcandy", "general", false, "heartCandy"},                // 17
    {"icecreamcakePop", "cakepop", false, "iceCreamCakePop"},      // 18
    {"jokercakepop", "general", false, "jokerCakePop"},            // 19
    {"lion", "general", true, "lion"},                             // 20
    {"lollipopcakepop", "lollipop", true, "lollipopCakePop"},      // 21
    {"monsters", "general", true, "monsters"},                     // 22
    {"nemo", "general", false, "nemo"},                            // 23
    {"octopus", "general", true, "octopus"},                       // 24
    {"owl", "general", true, "owl"},                               // 25
    {"panda", "general", true, "panda"},                           // 26
    {"rabbit", "general", false, "rabbit"},                        // 27
    {"set1", "lollipop", false, "set1"},                           // 28
    {"set2", "lollipop", false, "set2"},                           // 29
    {"set3", "lollipop", false, "set3"},                           // 30
    {"set4", "lollipop", false, "set4"},                           // 31
    {"set5", "lollipop", false, "set5"},                           // 32
    {"set6", "lollipop", true, "set6"},                            // 33
    {"set7", "lollipop", true, "set7"},                            // 34
    {"set8", "lollipop", true, "set8"},                            // 35
    {"set9", "lollipop", false, "set9"},                           // 36
    {"shapescakecop", "general", false, "shapesCakePop"},          // 37
    {"smiley", "general", true, "smiley"},                         // 38
    {"sportsballs", "general", true, "sportsBalls"},               // 39
    {"summercakepop", "general", true, "summerCakePop"},           // 40
    {"elf", "christmas", false, "elf"},                            // 41
    {"candycane", "christmas", false, "candyCane"},                // 42
    {"christmasballs1", "christmas", false, "christmasBalls1"},    // 43
    {"christmasballs2", "christmas", false, "christmasBalls2"},    // 44
    {"gingerbread", "christmas", false, "gingerBread"},            // 45
    {"gummybearcakePop", "christmas", false, "gummyBearCakePop"},  // 46
    {"penguin", "christmas", true, "penguin"},                     // 47
    {"polarbear", "christmas", true, "polarBear"},                 // 48
    {"reindeer", "christmas", false, "reindeer"},                  // 49
    {"santa", "christmas", false, "santa"},                        // 50
    {"sock", "christmas", false, "sock"},                          // 51
    {"snowman", "christmas", true, "snowMan"},                     // 52
    {"cat", "halloween", true, "cat"},                             // 53
    {"eye", "halloween", true, "eye"},                             // 54
    {"frankenstein", "halloween", true, "frankenstein"},           // 55
    {"ghostColors", "halloween", true, "ghostColors"},             // 56
    {"mummy", "halloween", true, "mummy"},                         // 57
    {"pumpkin", "halloween", true, "pumpkin"},                     // 58
    {"red", "halloween", true, "red"},                             // 59
    {"scareCrow", "halloween", true, "scareCrow"},                 // 60
    {"skull", "halloween", true, "skull"},                         // 61
    {"stitchMouth", "halloween", true, "stitchMouth"},             // 62
    {"whiteGhost", "halloween", true, "whiteGhost"},               // 63
    {"ICset1", "icecream", true, "ICset1"},                        // 64
    {"ICset2", "icecream", true, "ICset2"},                        // 65
    {"ICset3", "icecream", true, "ICset3"},                        // 66
    {"ICset4", "icecream", true, "ICset4"},                        // 67
    {"ICset5", "icecream", true, "ICset5"},                        // 68
    {"ICset6", "icecream", true, "ICset6"},                        // 69
    {"ICset7", "icecream", true, "ICset7"},                        // 70
    {"ICset8", "icecream", true, "ICset8"},                        // 71
    {"ICset9", "icecream", true, "ICset9"},                        // 72
    {"ICset10", "icecream", true, "ICset10"},                      // 73
}};

}  // namespace ff
