// The state shared by every scene of a run: the catalogue of character sets, the
// theme toggles and their predicate, the season flags and the values scenes hand on.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/DataTable.h"
#include "platform/media/Picture.h"

namespace ff {

class Log;

class DataFeed {
  public:
    DataFeed() = delete;

    // Column positions of the catalogue, named as in Attributes.
    static constexpr std::size_t kIdColumn = 0;
    static constexpr std::size_t kFamilyNameColumn = 1;
    static constexpr std::size_t kCategoryColumn = 2;
    static constexpr std::size_t kDisplayedColumn = 3;
    static constexpr std::size_t kFirstSpriteColumn = 4;  // member i: 4 + 2i, its shadow 5 + 2i
    static constexpr std::size_t kHideNSeekColumn = 14;
    static constexpr std::size_t kPictureListSize = 10;

    // Initial contents of the text lists below.
    static constexpr std::array<std::string_view, 15> kAttributes = {
        "ID",          "FAMILY_NAME",        "CATEGORY",   "DISPLAYED",
        "DAD_SPRITE",  "DAD_SHADOW_SPRITE",  "MOM_SPRITE", "MOM_SHADOW_SPRITE",
        "BRO_SPRITE",  "BRO_SHADOW_SPRITE",  "SIS_SPRITE", "SIS_SHADOW_SPRITE",
        "BABY_SPRITE", "BABY_SHADOW_SPRITE", "HIDE_N_SEEK"};
    static constexpr std::array<std::string_view, 8> kEasytypes = {
        "easeOutBack",    "easeInOutExpo", "easeInOutQuad", "easeOutCubic",
        "easeInOutCubic", "easeOutQuart",  "easeOutCirc",   "easeOutSine"};
    static constexpr std::array<std::string_view, 5> kLyrics = {
        "DADDY FINGER, DADDY FINGER, WHERE ARE YOU ?", "MOMMY FINGER, MOMMY FINGER, WHERE ARE YOU?",
        "BROTHER FINGER, BROTHER FINGER, WHERE ARE YOU?",
        "SISTER FINGER, SISTER FINGER, WHERE ARE YOU?", "BABY FINGER, BABY FINGER, WHERE ARE YOU?"};
    static constexpr std::array<std::string_view, 5> kFingerNames = {"dad", "mom", "bro", "sis",
                                                                     "baby"};

    inline static DataTable data_table;
    inline static std::vector<std::string> Attributes{kAttributes.begin(), kAttributes.end()};
    inline static bool includeCakePop = true;
    inline static bool includeHalloween = false;
    inline static bool includeLollipop = true;
    inline static bool includeIceCream = false;
    inline static bool includeGeneral = true;
    inline static std::string predicate;  // empty until start-up builds it
    inline static std::vector<std::string> easytypes{kEasytypes.begin(), kEasytypes.end()};
    inline static std::vector<std::string> lyrics{kLyrics.begin(), kLyrics.end()};
    inline static std::vector<std::string> fingerNames{kFingerNames.begin(), kFingerNames.end()};
    inline static std::int32_t objCount = 5;
    inline static bool isSnapped = true;
    inline static std::string currentScene;  // empty until a matching scene starts
    inline static float leftX = 0.0f;
    inline static float rightX = 0.0f;
    inline static float aspect = 0.0f;
    inline static bool isHalloweenScene = false;
    inline static bool christmas = true;
    inline static bool winter = false;
    inline static float WaveTime = 2.0f;
    // The parents' controls: music and the other sounds on or off, and the play-time
    // limit in minutes (0 for none), counted from playStart in game seconds.
    inline static bool musicOn = true;
    inline static bool soundOn = true;
    // A tap glides a member onto its shadow for a child who cannot drag yet.
    inline static bool tapAssist = true;
    inline static std::int32_t playMinutes = 0;
    inline static double playStart = 0.0;

    // Gives the empty catalogue its 15 columns; if that fails (the columns exist
    // already), every row is removed instead and nothing is reported.
    static void DataGen();
    // Appends one set as the new last row. characterSprites is in picture-list order:
    // baby, baby shadow, brother, brother shadow, dad, dad shadow, mom, mom shadow,
    // sister, sister shadow; missing entries are stored as no value.
    static void Add_Main(const std::string& familyName, const std::string& categoryName,
                         const std::vector<Sprite>& characterSprites, bool HideNSeek);
    // Removes every row; the columns stay.
    static void ClearDataTable();
    // Writes a line for each row without a value in column index, or one line saying
    // there is none.
    static void CheckForNullValues(int index, Log& log);

    // Every member back to its value at program start, the catalogue empty and without
    // columns. For tests only.
    static void ResetForTests();
};

}  // namespace ff
