/*
 * Creates the catalogue's empty, typed table, appends character sets to it row by row and reports
 * empty cells to the log. DataGen has to run before Add_Main, which writes by fixed column
 * positions. The picture columns are ordered differently from the picture lists, so Add_Main maps
 * one order to the other.
 */
#include "catalogue/Catalogue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

#include "catalogue/CatalogueColumns.h"
#include "platform/core/Log.h"

namespace ff {

namespace {

// Picture-list entry stored in each sprite column 4..13: the list starts with the
// baby while the columns follow the member order dad, mom, brother, sister, baby.
constexpr std::array<std::size_t, kPictureListSize> kListEntryOfColumn = {4, 5, 6, 7, 2,
                                                                          3, 8, 9, 0, 1};

// The lambda takes unsigned char because std::toupper is undefined for negative char values.
std::string UpperText(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

std::unique_ptr<DataTable> DataGen() {
    auto table = std::make_unique<DataTable>();
    // The columns are added first, since the types are then set by position.
    for (const auto name : kAttributes) table->AddColumn(std::string(name));
    table->SetColumnType(kIdColumn, ColumnType::Integer);
    table->SetColumnType(kDisplayedColumn, ColumnType::Boolean);
    for (std::size_t column = kFirstSpriteColumn; column < kFirstSpriteColumn + kPictureListSize;
         ++column)
        table->SetColumnType(column, ColumnType::Sprite);
    table->SetColumnType(kHideNSeekColumn, ColumnType::Boolean);
    return table;
}

void Add_Main(DataTable& catalogue, const std::string& familyName, const std::string& categoryName,
              const std::vector<Sprite>& characterSprites, bool HideNSeek) {
    // Checked before AddRow, so a refused call leaves no half-filled row behind.
    if (catalogue.ColumnCount() < kAttributes.size())
        throw std::logic_error("Add_Main before DataGen: the catalogue has no columns yet");
    DataRow& row = catalogue.AddRow();
    // Counted after the append, so the first row gets ID 0.
    const auto index = static_cast<std::int32_t>(catalogue.RowCount() - 1);
    row.Set(kIdColumn, index);
    row.Set(kFamilyNameColumn, familyName);
    row.Set(kCategoryColumn, categoryName);
    row.Set(kDisplayedColumn, false);
    // Column 4 (i = 0) takes entry 4, dad, and column 12 (i = 8) takes entry 0, baby. A list of
    // two pictures fills just columns 12 and 13.
    for (std::size_t i = 0; i < kPictureListSize; ++i) {
        const std::size_t entry = kListEntryOfColumn[i];
        if (entry < characterSprites.size())
            row.Set(kFirstSpriteColumn + i, characterSprites[entry]);
    }
    row.Set(kHideNSeekColumn, HideNSeek);
}

void CheckForNullValues(const DataTable& catalogue, int index, Log& log) {
    // The sign is tested before the cast, which would turn -1 into a huge position.
    if (index < 0 || static_cast<std::size_t>(index) >= catalogue.ColumnCount()) {
        log.Debug("No column on Index: " + std::to_string(index));
        return;
    }
    const auto column = static_cast<std::size_t>(index);
    bool found = false;
    for (const DataRow* row : catalogue.Select("1=1")) {
        if (!row->IsNull(column)) continue;
        found = true;
        log.Debug("Null value on Index:  " + std::to_string(index) + ": " +
                  UpperText(row->GetText(kFamilyNameColumn)));
    }
    if (!found) log.Debug("No Invalid Data Found On Index: " + std::to_string(index));
}

}  // namespace ff
