/*
 * Holds the fixed list of character sets and builds the asset names of a set's pictures. The two
 * functions are tied by familyName, which PictureListNames puts into each asset path. The order of
 * the names it returns is a contract with DataFeed::Add_Main, which picks pictures from the list
 * by position.
 */
#include "catalogue/CharacterSets.h"

namespace ff {

// The table is a function-local static, built on the first call and shared by later ones, so the
// returned reference stays good for the rest of the run.
const std::vector<CharacterSetInfo>& CharacterSetTable() {
    // Each id equals the entry's index, 0 to 73 without gaps. Add_Main numbers rows by their place
    // in the catalogue and never sees these ids, so both agree only when the sets are appended to
    // an empty catalogue in this order. A new set therefore belongs at the end. The category is
    // set by hand and does not follow from the name: "jokercakepop" is "general", so a filter on
    // "cakepop" leaves it out.
    static const std::vector<CharacterSetInfo> table = {
        {0, "balloonpop", "general", true, "balloonPop"},
        {1, "bear", "general", true, "bear"},
        {2, "bunnycakePop", "cakepop", true, "bunnyCakePop"},
        {3, "cakepop1", "cakepop", true, "cakePop1"},
        {4, "cakepop2", "cakepop", true, "cakePop2"},
        {5, "cakepop3", "cakepop", true, "cakePop3"},
        {6, "cakepop4", "cakepop", true, "cakePop4"},
        {7, "cakepop5", "cakepop", true, "cakePop5"},
        {8, "candy", "general", true, "candy"},
        {9, "candycorn", "general", false, "candyCorn"},
        {10, "carrot", "general", true, "carrot"},
        {11, "cars", "general", false, "cars"},
        {12, "chick", "general", true, "chick"},
        {13, "chocolatepop", "cakepop", true, "chocolatePop"},
        {14, "cupcakes", "general", false, "cupCakes"},
        {15, "easterbunny", "general", false, "easterBunny"},
        {16, "easteregg", "general", true, "easterEgg"},
        {17, "heartcandy", "general", false, "heartCandy"},
        {18, "icecreamcakePop", "cakepop", false, "iceCreamCakePop"},
        {19, "jokercakepop", "general", false, "jokerCakePop"},
        {20, "lion", "general", true, "lion"},
        {21, "lollipopcakepop", "lollipop", true, "lollipopCakePop"},
        {22, "monsters", "general", true, "monsters"},
        {23, "nemo", "general", false, "nemo"},
        {24, "octopus", "general", true, "octopus"},
        {25, "owl", "general", true, "owl"},
        {26, "panda", "general", true, "panda"},
        {27, "rabbit", "general", false, "rabbit"},
        {28, "set1", "lollipop", false, "set1"},
        {29, "set2", "lollipop", false, "set2"},
        {30, "set3", "lollipop", false, "set3"},
        {31, "set4", "lollipop", false, "set4"},
        {32, "set5", "lollipop", false, "set5"},
        {33, "set6", "lollipop", true, "set6"},
        {34, "set7", "lollipop", true, "set7"},
        {35, "set8", "lollipop", true, "set8"},
        {36, "set9", "lollipop", false, "set9"},
        {37, "shapescakecop", "general", false, "shapesCakePop"},
        {38, "smiley", "general", true, "smiley"},
        {39, "sportsballs", "general", true, "sportsBalls"},
        {40, "summercakepop", "general", true, "summerCakePop"},
        {41, "elf", "christmas", false, "elf"},
        {42, "candycane", "christmas", false, "candyCane"},
        {43, "christmasballs1", "christmas", false, "christmasBalls1"},
        {44, "christmasballs2", "christmas", false, "christmasBalls2"},
        {45, "gingerbread", "christmas", false, "gingerBread"},
        {46, "gummybearcakePop", "christmas", false, "gummyBearCakePop"},
        {47, "penguin", "christmas", true, "penguin"},
        {48, "polarbear", "christmas", true, "polarBear"},
        {49, "reindeer", "christmas", false, "reindeer"},
        {50, "santa", "christmas", false, "santa"},
        {51, "sock", "christmas", false, "sock"},
        {52, "snowman", "christmas", true, "snowMan"},
        {53, "cat", "halloween", true, "cat"},
        {54, "eye", "halloween", true, "eye"},
        {55, "frankenstein", "halloween", true, "frankenstein"},
        {56, "ghostColors", "halloween", true, "ghostColors"},
        {57, "mummy", "halloween", true, "mummy"},
        {58, "pumpkin", "halloween", true, "pumpkin"},
        {59, "red", "halloween", true, "red"},
        {60, "scareCrow", "halloween", true, "scareCrow"},
        {61, "skull", "halloween", true, "skull"},
        {62, "stitchMouth", "halloween", true, "stitchMouth"},
        {63, "whiteGhost", "halloween", true, "whiteGhost"},
        {64, "ICset1", "icecream", true, "ICset1"},
        {65, "ICset2", "icecream", true, "ICset2"},
        {66, "ICset3", "icecream", true, "ICset3"},
        {67, "ICset4", "icecream", true, "ICset4"},
        {68, "ICset5", "icecream", true, "ICset5"},
        {69, "ICset6", "icecream", true, "ICset6"},
        {70, "ICset7", "icecream", true, "ICset7"},
        {71, "ICset8", "icecream", true, "ICset8"},
        {72, "ICset9", "icecream", true, "ICset9"},
        {73, "ICset10", "icecream", true, "ICset10"},
    };
    return table;
}

// Familyname goes into the path unchanged, letter case included: "bunnycakePop" gives
// "sets/bunnycakePop/baby", then "sets/bunnycakePop/baby_shadow", and so on for five members.
std::vector<std::string> PictureListNames(const std::string& familyName) {
    std::vector<std::string> names;
    // Reordering these members would put pictures into the wrong catalogue columns, because
    // kListEntryOfColumn in DataFeed.cpp counts on this order. Member m lands at entry 2m and its
    // shadow at 2m + 1, so "dad", with m = 2, fills entries 4 and 5.
    for (const char* member : {"baby", "bro", "dad", "mom", "sis"}) {
        const std::string picture = "sets/" + familyName + "/" + member;
        names.push_back(picture);
        names.push_back(picture + "_shadow");
    }
    return names;
}

}  // namespace ff
