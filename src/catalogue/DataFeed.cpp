/*
 * Lays out and fills the one catalogue table that the whole program shares, and puts the shared
 * state back to its starting values for tests. DataGen has to run first: it makes the columns
 * while the table has no rows, and Add_Main then appends one row per character set and throws if
 * the columns are not there. CheckForNullValues reads the stored rows back and reports gaps to the
 * log. Everything works on static members, so a change made here is seen by every user of the
 * state.
 */
#include "catalogue/DataFeed.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "platform/core/Log.h"

namespace ff {

namespace {

// Picture-list entry stored in each sprite column 4..13: the list starts with the
// baby while the columns follow the member order dad, mom, brother, sister, baby.
constexpr std::array<std::size_t, DataFeed::kPictureListSize> kListEntryOfColumn = {4, 5, 6, 7, 2,
                                                                                    3, 8, 9, 0, 1};

template <std::size_t N>
std::vector<std::string> Texts(const std::array<std::string_view, N>& source) {
    // The braces select the vector's range constructor, which builds a string from each view; a
    // view does not convert to a string implicitly.
    return {source.begin(), source.end()};
}

std::string UpperText(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Needs a table without rows, since SetColumnType refuses to change a type once rows exist. On a
// table that already has these columns the first AddColumn throws, so no type is touched.
void MakeColumns() {
    for (const auto& name : DataFeed::Attributes) DataFeed::data_table.AddColumn(name);
    DataFeed::data_table.SetColumnType(DataFeed::kIdColumn, ColumnType::Integer);
    DataFeed::data_table.SetColumnType(DataFeed::kDisplayedColumn, ColumnType::Boolean);
    for (std::size_t column = DataFeed::kFirstSpriteColumn;
         column < DataFeed::kFirstSpriteColumn + DataFeed::kPictureListSize; ++column)
        DataFeed::data_table.SetColumnType(column, ColumnType::Sprite);
    DataFeed::data_table.SetColumnType(DataFeed::kHideNSeekColumn, ColumnType::Boolean);
}

}  // namespace

void DataFeed::DataGen() {
    try {
        MakeColumns();
    } catch (const std::exception&) {
        // A second start-up finds the columns made; it rebuilds the rows from scratch.
        data_table.ClearRows();
    }
}

void DataFeed::Add_Main(const std::string& familyName, const std::string& categoryName,
                        const std::vector<Sprite>& characterSprites, bool HideNSeek) {
    if (data_table.ColumnCount() < Attributes.size())
        throw std::logic_error("Add_Main before DataGen: the catalogue has no columns yet");
    DataRow& row = data_table.AddRow();
    // The ID is the row's position, counted after the append: the first set gets 0, and numbering
    // starts again at 0 once the rows are cleared.
    const auto index = static_cast<std::int32_t>(data_table.RowCount() - 1);
    row.Set(kIdColumn, index);
    row.Set(kFamilyNameColumn, familyName);
    row.Set(kCategoryColumn, categoryName);
    row.Set(kDisplayedColumn, false);
    for (std::size_t i = 0; i < kPictureListSize; ++i) {
        // For i = 0 the entry is 4, so dad's picture goes to column 4; for i = 8 it is 0, so the
        // baby's goes to column 12.
        const std::size_t entry = kListEntryOfColumn[i];
        if (entry < characterSprites.size())
            row.Set(kFirstSpriteColumn + i, characterSprites[entry]);
    }
    row.Set(kHideNSeekColumn, HideNSeek);
}

void DataFeed::ClearDataTable() {
    data_table.ClearRows();
}

void DataFeed::CheckForNullValues(int index, Log& log) {
    // The sign is tested first, because a negative index would turn into a huge number in the
    // cast.
    if (index < 0 || static_cast<std::size_t>(index) >= data_table.ColumnCount()) {
        log.Debug("No column on Index: " + std::to_string(index));
        return;
    }
    const auto column = static_cast<std::size_t>(index);
    bool found = false;
    // The filter compares two equal numbers, so it holds for every row.
    for (const DataRow* row : data_table.Select("1=1")) {
        if (!row->IsNull(column)) continue;
        found = true;
        log.Debug("Null value on Index:  " + std::to_string(index) + ": " +
                  UpperText(row->GetText(kFamilyNameColumn)));
    }
    if (!found) log.Debug("No Invalid Data Found On Index: " + std::to_string(index));
}

void DataFeed::ResetForTests() {
    // The columns go too, so a test must call DataGen before Add_Main.
    data_table.Reset();
    Attributes = Texts(kAttributes);
    includeCakePop = true;
    includeHalloween = false;
    includeLollipop = true;
    includeIceCream = false;
    includeGeneral = true;
    predicate.clear();
    easytypes = Texts(kEasytypes);
    lyrics = Texts(kLyrics);
    fingerNames = Texts(kFingerNames);
    objCount = 5;
    isSnapped = true;
    currentScene.clear();
    leftX = 0.0f;
    rightX = 0.0f;
    aspect = 0.0f;
    isHalloweenScene = false;
    christmas = true;
    winter = false;
    WaveTime = 2.0f;
    musicOn = true;
    soundOn = true;
    tapAssist = true;
    playMinutes = 0;
    playStart = 0.0;
}

}  // namespace ff
