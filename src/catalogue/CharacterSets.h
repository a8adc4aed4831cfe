// The game's 74 character sets in the order start-up appends them to the catalogue,
// and the asset names of each set's ten pictures.
#pragma once

#include <string>
#include <vector>

namespace ff {

struct CharacterSetInfo {
    int id;                  // position in the catalogue
    std::string familyName;  // stored exactly as written, letter case included
    std::string category;
    bool hideAndSeek;
    std::string fieldName;  // the start-up behaviour's field holding the set's pictures
};

// All sets, by ID.
const std::vector<CharacterSetInfo>& CharacterSetTable();

// The ten picture asset names of a set in picture-list order: baby, baby shadow,
// brother, brother shadow, dad, dad shadow, mom, mom shadow, sister, sister shadow.
std::vector<std::string> PictureListNames(const std::string& familyName);

}  // namespace ff
