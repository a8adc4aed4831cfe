/*
 * Copies the constant rows into owned strings on the first request and spells out the asset names
 * of a set's pictures.
 */
#include "catalogue/CharacterSets.h"

#include "catalogue/CharacterSetRows.h"

namespace ff {

namespace {

std::vector<CharacterSetInfo> BuildTable() {
    std::vector<CharacterSetInfo> table;
    table.reserve(std::size(kCharacterSetRows));
    // The size before each push is the row's position, so IDs run from 0 to 73.
    for (const CharacterSetRow& row : kCharacterSetRows)
        table.push_back({static_cast<int>(table.size()), std::string(row.familyName),
                         std::string(row.category), row.hideAndSeek, std::string(row.fieldName)});
    return table;
}

}  // namespace

const std::vector<CharacterSetInfo>& CharacterSetTable() {
    static const std::vector<CharacterSetInfo> table = BuildTable();
    return table;
}

std::vector<std::string> PictureListNames(const std::string& familyName) {
    std::vector<std::string> names;
    // This order, each shadow right after its picture, is the one Add_Main's column mapping relies
    // on.
    for (const char* member : {"baby", "bro", "dad", "mom", "sis"}) {
        const std::string picture = "sets/" + familyName + "/" + member;
        names.push_back(picture);
        names.push_back(picture + "_shadow");
    }
    return names;
}

}  // namespace ff
