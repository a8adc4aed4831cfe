// Tests of the catalogue: the typed table and its filters, the shared state of a run,
// the queries and the unseen draw, the table of character sets and the season.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueColumns.h"
#include "catalogue/CharacterSets.h"
#include "catalogue/DAL.h"
#include "catalogue/DataTable.h"
#include "catalogue/FamilyTexts.h"
#include "catalogue/GameState.h"
#include "catalogue/Season.h"
#include "platform/core/Calendar.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/media/Picture.h"

namespace ff {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// The name is what the tests compare later; the size only has to agree with itself, 4 x 4 = 16
// entries in `rgba`.
Sprite FakePicture(const std::string& name) {
    auto picture = std::make_shared<Picture>();
    picture->name = name;
    picture->width = 4;
    picture->height = 4;
    picture->rgba.assign(16, 0xFF0000FFu);
    return picture;
}

// The list has the order of PictureListNames, not that of the table's columns: baby, bro, dad,
// mom, sis, each followed by its shadow. Index 5 is therefore dad's shadow.
std::vector<Sprite> FakePictureList(const std::string& familyName) {
    std::vector<Sprite> list;
    for (const auto& name : PictureListNames(familyName)) list.push_back(FakePicture(name));
    return list;
}

// The IDs of rows however they are held.
template <class Rows>
std::vector<int> Ids(const Rows& rows) {
    // The arrow works alike on the DataRow pointers of Select and the CatalogueRow handles of DAL.
    // The IDs keep the order of the rows, so a test can check order as well as content.
    std::vector<int> ids;
    for (const auto& row : rows) ids.push_back(row->GetInt(kIdColumn));
    return ids;
}

// Reads the marks back through the DISPLAYED filter, not from the state's own record, so a test
// also fails when a mark is held but the filter does not see it.
std::vector<int> MarkedIds(const GameState& state) {
    return Ids(DAL::getSortedResults(state, "DISPLAYED=True"));
}

// Counts whole lines equal to `line`, not lines containing it. Both calls of Lines must refer to
// the same container, or the iterators would not belong together.
int CountLines(const Log& log, const std::string& line) {
    return static_cast<int>(std::count(log.Lines().begin(), log.Lines().end(), line));
}

// Every test has the state of a fresh run of its own.
class CatalogueTest : public ::testing::Test {
  protected:
    // Capturing is turned on before the test body runs, so that what the code under test logs can
    // be read back through Lines.
    void SetUp() override { log.Capture(true); }

    // What start-up does to the catalogue: columns, then the 74 sets.
    void FillCatalogue() {
        // The table is filled apart from the state and handed over whole. Rows go in by the order
        // of CharacterSetTable, which is what makes a row's ID equal its position; a second call
        // replaces the catalogue and drops the marks.
        auto catalogue = DataGen();
        for (const auto& set : CharacterSetTable())
            Add_Main(*catalogue, set.familyName, set.category, FakePictureList(set.familyName),
                     set.hideAndSeek);
        state.NewCatalogue(std::move(catalogue));
    }
    // Takes a row's position, not its ID; in the full catalogue the two are the same number.
    void Mark(std::size_t row) { state.SetDisplayed(state.data_table->Row(row), true); }

    GameState state;
    Log log;
    // A fixed seed gives each test the same draws on every run, so a failure can be repeated.
    Random random{12345};
};

// ---------------------------------------------------------------------------------
// The table and its filters

class DataTableTest : public ::testing::Test {
  protected:
    // An optional left empty leaves its cell without a value, which is how the filter tests get
    // their null cells.
    struct Sample {
        int id;
        std::optional<std::string> category;
        std::optional<bool> flag;
    };

    // Types are set while the table has no rows, since SetColumnType throws once there are some.
    // NAME and CAT keep the type a new column starts with.
    void SetUp() override {
        table.AddColumn("ID");
        table.AddColumn("NAME");
        table.AddColumn("CAT");
        table.AddColumn("FLAG");
        table.AddColumn("PIC");
        table.SetColumnType(0, ColumnType::Integer);
        table.SetColumnType(3, ColumnType::Boolean);
        table.SetColumnType(4, ColumnType::Sprite);
        const std::vector<Sample> samples = {
            {0, "alpha", false}, {1, "beta", true},        {2, "Gamma", false},
            {3, "alpha", true},  {4, std::nullopt, false}, {5, "beta", std::nullopt},
        };
        // Row 4 ends up without a CAT, row 5 without a FLAG, and no row has a PIC. The expected
        // IDs of the filter cases depend on these gaps.
        for (const auto& sample : samples) {
            DataRow& row = table.AddRow();
            row.Set(0, sample.id);
            row.Set(1, "name" + std::to_string(sample.id));
            if (sample.category) row.Set(2, *sample.category);
            if (sample.flag) row.Set(3, *sample.flag);
        }
    }

    DataTable table;
};

struct FilterCase {
    const char* filter;
    std::vector<int> ids;
};

// The null cells decide the less obvious cases. A comparison with a null cell is false, so
// FLAG=False leaves out row 5. `not (...)` turns that false into true and takes in rows 4 and 5,
// while CAT NOT IN leaves out row 4, whose CAT is null. NOT IN is therefore not the same as `not`
// around IN.
TEST_F(DataTableTest, FilterFormsSelectTheirRowsInAppendOrder) {
    const std::vector<FilterCase> cases = {
        {"1=1", {0, 1, 2, 3, 4, 5}},
        {"1=0", {}},
        {"FLAG=True", {1, 3}},
        {"FLAG=False", {0, 2, 4}},
        {"flag=false", {0, 2, 4}},
        {R"(CAT IN ("alpha"))", {0, 3}},
        {R"(CAT IN ("beta","gamma"))", {1, 2, 5}},
        {R"(CAT IN ("ALPHA", "Beta"))", {0, 1, 3, 5}},
        {R"(CAT IN ("delta"))", {}},
        {"CAT IN ()", {}},
        {R"(FLAG=False and CAT IN ("alpha","gamma"))", {0, 2}},
        {R"(1=1 and FLAG=True and CAT IN ("beta"))", {1}},
        {R"(FLAG=True AND CAT IN ("alpha"))", {3}},
        {R"(FLAG=True or CAT IN ("gamma"))", {1, 2, 3}},
        {R"(not (FLAG=True or CAT IN ("gamma")))", {0, 4, 5}},
        {R"(CAT NOT IN ("alpha"))", {1, 2, 5}},
        {"CAT = 'beta'", {1, 5}},
        {R"(CAT = "it""s")", {}},
        {"ID = 2", {2}},
        {"ID <> 2 and ID != 3", {0, 1, 4, 5}},
        {"NAME = \"NAME4\"", {4}},
    };
    for (const auto& c : cases)
        EXPECT_THAT(Ids(table.Select(c.filter)), ElementsAreArray(c.ids)) << c.filter;
}

// Covers broken syntax, unknown columns, values of the wrong type for their column, a column that
// cannot be compared with True, and a number too large for a 32-bit integer. Each must fail when
// the filter is read, not just match nothing.
TEST_F(DataTableTest, UnreadableFiltersThrowNamingTheText) {
    const std::vector<std::string> filters = {
        "",
        "FLAG=",
        "NOPE=True",
        R"(CAT IN ("alpha")",
        R"(CAT IN "alpha")",
        R"(CAT IN (FLAG))",
        "FLAG=1",
        "ID=True",
        R"(CAT="unterminated)",
        "PIC=True",
        "1=1 and",
        "FLAG=True or",
        "FLAG=True FLAG=False",
        "ID=99999999999",
        "#",
    };
    for (const auto& filter : filters) {
        try {
            // The failure after this call is reached only when the filter was accepted. An
            // exception of another type passes the catch below and fails the test as well.
            table.Select(filter);
            ADD_FAILURE() << "accepted: " << filter;
        } catch (const FilterError& error) {
            // The message must quote the whole filter, so even the empty one has to show up as a
            // pair of quotes.
            EXPECT_THAT(error.what(), HasSubstr("\"" + filter + "\"")) << filter;
        }
    }
}

TEST_F(DataTableTest, ColumnRulesAndTypedCells) {
    EXPECT_THROW(table.SetColumnType(1, ColumnType::Integer), std::logic_error);  // rows exist
    EXPECT_THROW(table.SetColumnType(9, ColumnType::Integer), std::out_of_range);
    EXPECT_THROW(table.AddColumn("cat"), std::invalid_argument);  // names ignore case
    EXPECT_EQ(table.FindColumn("flag"), 3u);

    DataRow& row = table.Row(0);
    // The three writes put text in an Integer column, a number in a Boolean one and a flag in a
    // Sprite one: a cell takes only its column's type, with no conversion.
    EXPECT_THROW(row.Set(0, std::string("zero")), std::invalid_argument);
    EXPECT_THROW(row.Set(3, 1), std::invalid_argument);
    EXPECT_THROW(row.Set(4, true), std::invalid_argument);
    row.Set(4, FakePicture("p"));
    EXPECT_EQ(row.GetSprite(4)->name, "p");
    row.Set(4, Sprite());  // an empty sprite is no value
    EXPECT_TRUE(row.IsNull(4));
    EXPECT_EQ(row.GetInt(2, -1), -1);  // reading another type gives the fallback

    // Unlike a change of type, a new column is allowed when rows exist. AddColumn returns its
    // index, here 5, and the rows already there have no value in it.
    const std::size_t added = table.AddColumn("EXTRA");
    EXPECT_EQ(table.ColumnCount(), 6u);
    EXPECT_TRUE(table.Row(5).IsNull(added));
}

// Code may keep a DataRow pointer while rows are added, so the table must not move its rows as it
// grows; storage that relocates its elements would break this.
TEST_F(DataTableTest, RowReferencesSurviveAppendsAndWriteThrough) {
    DataRow* first = table.Select("ID = 0").front();
    for (int i = 0; i < 1000; ++i) table.AddRow().Set(0, 100 + i);
    EXPECT_EQ(first, &table.Row(0));
    first->Set(3, true);
    // Row 0 now matches beside rows 1 and 3, which shows that Select gave the row itself and not a
    // copy. The thousand added rows have no FLAG and stay out.
    EXPECT_THAT(Ids(table.Select("FLAG=True")), ElementsAre(0, 1, 3));
}

// A filter that has been read may be reused only while the columns it was read against stand.
// Otherwise it would go on looking for CAT at index 2 as text after CAT has become a Boolean at
// index 0.
TEST_F(DataTableTest, CachedFiltersFollowChangedColumns) {
    const std::string filter = R"(CAT IN ("alpha"))";
    EXPECT_THAT(Ids(table.Select(filter)), ElementsAre(0, 3));
    // The same text again, so that a filter kept from the first call gives the same rows.
    EXPECT_THAT(Ids(table.Select(filter)), ElementsAre(0, 3));
    EXPECT_TRUE(table.Matches(filter, table.Row(0)));

    table.Reset();
    table.AddColumn("CAT");
    table.SetColumnType(0, ColumnType::Boolean);
    EXPECT_THROW(table.Select(filter), FilterError);  // re-read against the new column
    // With the new column the filter is readable; the result is empty because Reset also dropped
    // the rows.
    EXPECT_TRUE(table.Select("CAT=True").empty());
}

// ---------------------------------------------------------------------------------
// Shared state

TEST_F(CatalogueTest, AFreshStateHoldsTheInitialValuesWhateverAnotherHolds) {
    // These changes come before `fresh` is made, so that a value shared between states would show
    // up there.
    state.objCount = 1;
    state.christmas = false;
    state.predicate = "\"general\"";
    FillCatalogue();
    Mark(3);

    const GameState fresh;
    // A new state already has a table, only one without columns or rows, so `data_table` can be
    // used before start-up has filled it.
    EXPECT_EQ(fresh.data_table->ColumnCount(), 0u);
    EXPECT_EQ(fresh.data_table->RowCount(), 0u);
    EXPECT_TRUE(fresh.displayed.empty());
    // The order is part of the contract: a name's place in this list is its column's index in the
    // catalogue, and the tests address columns by those numbers.
    EXPECT_THAT(kAttributes,
                ElementsAre("ID", "FAMILY_NAME", "CATEGORY", "DISPLAYED", "DAD_SPRITE",
                            "DAD_SHADOW_SPRITE", "MOM_SPRITE", "MOM_SHADOW_SPRITE", "BRO_SPRITE",
                            "BRO_SHADOW_SPRITE", "SIS_SPRITE", "SIS_SHADOW_SPRITE", "BABY_SPRITE",
                            "BABY_SHADOW_SPRITE", "HIDE_N_SEEK"));
    EXPECT_THAT(kEasytypes,
                ElementsAre("easeOutBack", "easeInOutExpo", "easeInOutQuad", "easeOutCubic",
                            "easeInOutCubic", "easeOutQuart", "easeOutCirc", "easeOutSine"));
    EXPECT_THAT(kLyrics, ElementsAre("DADDY FINGER, DADDY FINGER, WHERE ARE YOU ?",
                                     "MOMMY FINGER, MOMMY FINGER, WHERE ARE YOU?",
                                     "BROTHER FINGER, BROTHER FINGER, WHERE ARE YOU?",
                                     "SISTER FINGER, SISTER FINGER, WHERE ARE YOU?",
                                     "BABY FINGER, BABY FINGER, WHERE ARE YOU?"));
    EXPECT_THAT(kFingerNames, ElementsAre("dad", "mom", "bro", "sis", "baby"));
    EXPECT_TRUE(fresh.includeCakePop);
    EXPECT_FALSE(fresh.includeHalloween);
    EXPECT_TRUE(fresh.includeLollipop);
    EXPECT_FALSE(fresh.includeIceCream);
    EXPECT_TRUE(fresh.includeGeneral);
    EXPECT_EQ(fresh.predicate, "");
    EXPECT_EQ(fresh.objCount, 5);
    EXPECT_TRUE(fresh.isSnapped);
    EXPECT_EQ(fresh.currentScene, "");
    EXPECT_EQ(fresh.leftX, 0.0f);
    EXPECT_EQ(fresh.rightX, 0.0f);
    EXPECT_EQ(fresh.aspect, 0.0f);
    EXPECT_FALSE(fresh.isHalloweenScene);
    EXPECT_TRUE(fresh.christmas);
    EXPECT_FALSE(fresh.winter);
    EXPECT_EQ(fresh.WaveTime, 2.0f);
    EXPECT_TRUE(fresh.musicOn);
    EXPECT_TRUE(fresh.soundOn);
    EXPECT_TRUE(fresh.tapAssist);
    EXPECT_EQ(fresh.playMinutes, 0);
    EXPECT_EQ(fresh.playStart, 0.0);
}

TEST_F(CatalogueTest, DataGenMakesTheFifteenTypedColumns) {
    const auto catalogue = DataGen();
    const DataTable& table = *catalogue;
    ASSERT_EQ(table.ColumnCount(), 15u);
    for (std::size_t i = 0; i < 15; ++i) {
        EXPECT_EQ(table.ColumnAt(i).name, AttributeName(i));
        // Column 0 is the ID, 1 and 2 are family name and category, 3 and 14 are DISPLAYED and
        // HIDE_N_SEEK, and 4 to 13 hold the ten pictures.
        const ColumnType expected = i == 0              ? ColumnType::Integer
                                    : i == 1 || i == 2  ? ColumnType::Text
                                    : i == 3 || i == 14 ? ColumnType::Boolean
                                                        : ColumnType::Sprite;
        EXPECT_EQ(table.ColumnAt(i).type, expected) << i;
    }
}

TEST_F(CatalogueTest, AddMainStoresThePictureListInMemberOrder) {
    const auto catalogue = DataGen();
    Add_Main(*catalogue, "bear", "general", FakePictureList("bear"), true);
    const DataRow& row = catalogue->Row(0);
    EXPECT_EQ(row.GetInt(0, -1), 0);
    EXPECT_EQ(row.GetText(1), "bear");
    EXPECT_EQ(row.GetText(2), "general");
    EXPECT_FALSE(row.IsNull(3));
    // The fallback is the opposite of the expected value, so only a stored false passes; an empty
    // cell would give true.
    EXPECT_FALSE(row.GetBool(3, true));
    EXPECT_TRUE(row.GetBool(14));
    // The columns run dad, mom, bro, sis, baby, while the list given to Add_Main starts with baby.
    // So list entry 0 (baby) has to land in column 12 and entry 2 (bro) in column 8; copying
    // straight across would swap the members.
    const std::vector<std::string> byColumn = {
        "sets/bear/dad",  "sets/bear/dad_shadow", "sets/bear/mom", "sets/bear/mom_shadow",
        "sets/bear/bro",  "sets/bear/bro_shadow", "sets/bear/sis", "sets/bear/sis_shadow",
        "sets/bear/baby", "sets/bear/baby_shadow"};
    for (std::size_t i = 0; i < byColumn.size(); ++i)
        EXPECT_EQ(row.GetSprite(4 + i)->name, byColumn[i]) << "column " << 4 + i;
}

TEST_F(CatalogueTest, IdsEqualPositions) {
    FillCatalogue();
    ASSERT_EQ(state.data_table->RowCount(), 74u);
    // The fallback of -1 is no valid position, so a row without an ID fails too, even at position
    // 0.
    for (std::size_t i = 0; i < 74; ++i)
        EXPECT_EQ(state.data_table->Row(i).GetInt(0, -1), static_cast<int>(i));
}

// A row a scene holds keeps its catalogue, unchanged, after the state has moved on.
TEST_F(CatalogueTest, StartUpTwiceRebuildsTheSameUnmarkedCatalogue) {
    FillCatalogue();
    Mark(5);
    // Hold gives a handle that keeps the row usable after the state has dropped its table; a plain
    // pointer to the row would not.
    const CatalogueRow held = state.Hold(&state.data_table->Row(5));
    // Used only to compare addresses. Because `held` keeps the first table alive, the second
    // cannot be placed at the same address, and the check below means something.
    const DataTable* first = state.data_table.get();
    FillCatalogue();
    ASSERT_NE(state.data_table.get(), first);
    ASSERT_EQ(state.data_table->RowCount(), 74u);
    EXPECT_EQ(state.data_table->ColumnCount(), 15u);
    EXPECT_EQ(state.data_table->Row(73).GetInt(0), 73);
    EXPECT_TRUE(MarkedIds(state).empty());
    EXPECT_EQ(held->GetInt(0), 5);
    EXPECT_EQ(held->GetText(1), state.data_table->Row(5).GetText(1));
}

// ExtendCatalogue differs from NewCatalogue in what happens to the marks: here they stay. The rows
// are added to a copy, so the table that scenes hold rows of is not changed under them.
TEST_F(CatalogueTest, AnExtendedCatalogueKeepsTheRowsTheirIdsAndTheMarks) {
    FillCatalogue();
    Mark(7);
    const CatalogueRow held = state.Hold(&state.data_table->Row(7));
    auto extended = state.data_table->Copy();
    Add_Main(*extended, "late", "general", FakePictureList("late"), false);
    state.ExtendCatalogue(std::move(extended));
    ASSERT_EQ(state.data_table->RowCount(), 75u);
    // The new row's ID is the row count before it was added, 74, which keeps IDs equal to
    // positions.
    EXPECT_EQ(state.data_table->Row(74).GetInt(0), 74);
    // Compares the picture pointers: the copied table shares its pictures with the first one and
    // does not duplicate them.
    EXPECT_EQ(state.data_table->Row(7).GetSprite(4), held->GetSprite(4));
    EXPECT_THAT(MarkedIds(state), ElementsAre(7));
    // `held` belongs to the table before the extension, yet its mark is still found, so a mark
    // cannot hang on a row's address.
    EXPECT_TRUE(state.IsDisplayed(*held));
}

TEST_F(CatalogueTest, CheckForNullValuesListsRowsWithoutAPicture) {
    const auto catalogue = DataGen();
    Add_Main(*catalogue, "owl", "general", FakePictureList("owl"), true);
    std::vector<Sprite> bear = FakePictureList("bear");
    // Entry 5 of the list is also column 5 of the table; dad and mom are the members whose list
    // index and column index agree.
    bear[5] = nullptr;  // dad's shadow
    Add_Main(*catalogue, "bear", "general", bear, true);
    // An empty picture list is accepted and leaves all ten picture cells without a value, so this
    // row is reported for columns 4 and 5 alike.
    Add_Main(*catalogue, "short", "general", {}, false);

    CheckForNullValues(*catalogue, 5, log);
    CheckForNullValues(*catalogue, 4, log);
    CheckForNullValues(*catalogue, 1, log);
    // Lines come in row order, one for each row with a gap and with the family name in capitals; a
    // column without gaps gives one closing line instead. Owl is complete and is not named.
    EXPECT_THAT(log.Lines(),
                ElementsAre("Null value on Index:  5: BEAR", "Null value on Index:  5: SHORT",
                            "Null value on Index:  4: SHORT", "No Invalid Data Found On Index: 1"));
}

// ---------------------------------------------------------------------------------
// Queries

TEST_F(CatalogueTest, FixedRandomRowsOnTheFullCatalogue) {
    FillCatalogue();
    std::vector<int> all(74);
    for (int i = 0; i < 74; ++i) all[static_cast<std::size_t>(i)] = i;

    // Asking for as many rows as match, or more, gives all of them in catalogue order, with
    // nothing drawn. Zero or a negative count gives none.
    EXPECT_THAT(Ids(DAL::getFixedRandomRows(state, "1=1", 74, random)), ElementsAreArray(all));
    EXPECT_THAT(Ids(DAL::getFixedRandomRows(state, "1=1", 100, random)), ElementsAreArray(all));
    EXPECT_TRUE(DAL::getFixedRandomRows(state, "1=1", 0, random).empty());
    EXPECT_TRUE(DAL::getFixedRandomRows(state, "1=1", -3, random).empty());

    // One fewer than the 74 rows forces a real draw: 73 different rows, and not in catalogue
    // order.
    const std::vector<int> some = Ids(DAL::getFixedRandomRows(state, "1=1", 73, random));
    ASSERT_EQ(some.size(), 73u);
    EXPECT_EQ(std::set<int>(some.begin(), some.end()).size(), 73u);
    EXPECT_FALSE(std::is_sorted(some.begin(), some.end()));
    // Only DrawUnseenSet marks what it gives; this query leaves the marks alone.
    EXPECT_TRUE(MarkedIds(state).empty());
}

TEST_F(CatalogueTest, SingleRowIsTheCataloguesOwnRow) {
    FillCatalogue();
    Mark(3);
    Mark(70);

    EXPECT_EQ(DAL::getSingleDataRow(state, R"(CATEGORY IN ("nothing"))", random), nullptr);
    // The marked rows 3 and 70 are a cakepop and an icecream set, so no row is both marked and
    // general. A query without a match gives null, which callers have to check.
    EXPECT_EQ(DAL::getSingleDataRow(state, R"(DISPLAYED=True and CATEGORY IN ("general"))", random),
              nullptr);
    EXPECT_THAT(MarkedIds(state), ElementsAre(3, 70));

    CatalogueRow row = DAL::getSingleDataRow(state, R"(CATEGORY IN ("christmas"))", random);
    ASSERT_NE(row, nullptr);
    const int id = row->GetInt(0);
    // The twelve christmas sets have the IDs 41 to 52.
    EXPECT_GE(id, 41);
    EXPECT_LE(id, 52);
    // The same address, not just equal content: the handle refers to the row in the state's table.
    EXPECT_EQ(row.get(), &state.data_table->Row(static_cast<std::size_t>(id)));
    EXPECT_THAT(MarkedIds(state), ElementsAre(3, 70));  // drawing does not mark
}

TEST_F(CatalogueTest, ResetAndSortedReads) {
    FillCatalogue();
    for (std::size_t i : {1u, 20u, 64u, 65u}) Mark(i);
    // The filter limits what is unmarked: 64 and 65 are icecream sets and lose their marks, 1 and
    // 20 are not and keep them.
    DAL::ResetMarkedRows(state, R"(CATEGORY IN ("icecream"))");
    EXPECT_THAT(MarkedIds(state), ElementsAre(1, 20));
    DAL::ResetMarkedRows(state, "1=1");
    EXPECT_TRUE(MarkedIds(state).empty());

    EXPECT_THAT(Ids(DAL::getSortedResults(state, R"(CATEGORY IN ("cakepop"))")),
                ElementsAre(2, 3, 4, 5, 6, 7, 13, 18));
    // This query gives the IDs as text, not as numbers or rows.
    EXPECT_THAT(DAL::getData_ssr(state, R"(CATEGORY IN ("icecream"))"),
                ElementsAre("64", "65", "66", "67", "68", "69", "70", "71", "72", "73"));
}

TEST_F(CatalogueTest, UnseenFilterJoinsMarkAndPredicate) {
    // The predicate is only the inside of the IN list, categories in quotes with commas between;
    // UnseenFilter adds the parentheses and does no quoting.
    state.predicate = R"("halloween","general")";
    EXPECT_EQ(DAL::UnseenFilter(state),
              R"(DISPLAYED=False and CATEGORY IN ("halloween","general"))");
}

TEST_F(CatalogueTest, UnseenDrawCyclesThroughTheAllowedSets) {
    FillCatalogue();
    // Neither marked row is an icecream set, so they take nothing away from the ten that can be
    // drawn, but they show below how far the reset reaches.
    Mark(53);  // shown under an earlier predicate
    Mark(0);
    state.predicate = R"("icecream")";

    std::set<int> drawn;
    // There are exactly ten icecream sets and each draw marks its row, so ten draws must give ten
    // different ones.
    for (int i = 0; i < 10; ++i) {
        CatalogueRow row = DAL::DrawUnseenSet(state, log, random);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetText(2), "icecream");
        EXPECT_TRUE(state.IsDisplayed(*row));
        drawn.insert(row->GetInt(0));
    }
    EXPECT_EQ(drawn.size(), 10u);
    // The tenth draw uses up the last unseen set without a reset; that comes only when a later
    // draw finds nothing left.
    EXPECT_EQ(CountLines(log, "All Images Displayed.."), 0);

    CatalogueRow eleventh = DAL::DrawUnseenSet(state, log, random);
    ASSERT_NE(eleventh, nullptr);
    EXPECT_EQ(CountLines(log, "All Images Displayed.."), 1);
    EXPECT_EQ(eleventh->GetText(2), "icecream");
    // The reset cleared all marks, those of rows 53 and 0 included, although the predicate does
    // not allow them. Only the set drawn after it is marked.
    EXPECT_THAT(MarkedIds(state), ElementsAre(eleventh->GetInt(0)));
}

TEST_F(CatalogueTest, MarksOutliveAPredicateChange) {
    FillCatalogue();
    state.predicate = R"("halloween")";
    const int first = DAL::DrawUnseenSet(state, log, random)->GetInt(0);

    state.predicate = R"("halloween","icecream")";
    std::set<int> drawn;
    // Halloween has 11 sets and icecream 10, 21 together. One is already marked, so 20 draws give
    // exactly the rest, without `first` and without a reset.
    for (int i = 0; i < 20; ++i) drawn.insert(DAL::DrawUnseenSet(state, log, random)->GetInt(0));
    EXPECT_EQ(drawn.size(), 20u);
    EXPECT_EQ(drawn.count(first), 0u);
    EXPECT_EQ(CountLines(log, "All Images Displayed.."), 0);
}

TEST_F(CatalogueTest, UnmarkedCountWritesTheNumberShown) {
    FillCatalogue();
    state.predicate = R"("cakepop","general")";
    for (int i = 0; i < 3; ++i) DAL::DrawUnseenSet(state, log, random);
    DAL::GetUnmarkedCount(state, log);
    // Despite the method's name, the number logged is that of the marked sets: three were drawn
    // from the 31 cakepop and general ones, and the line says 3, not 28.
    EXPECT_EQ(log.Lines().back(), "3");
}

TEST_F(CatalogueTest, UnseenDrawOnAnEmptyCatalogueGivesNothing) {
    // A table with its columns but no rows: the filter can be read, yet nothing matches even after
    // the marks are cleared.
    state.NewCatalogue(DataGen());
    state.predicate = R"("general")";
    EXPECT_EQ(DAL::DrawUnseenSet(state, log, random), nullptr);
    // The draw clears the marks and tries once more, then gives up with a message and null; it
    // must not go on resetting for ever.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0], "All Images Displayed..");
    EXPECT_THAT(log.Lines()[1], HasSubstr("No character set matches"));

    FillCatalogue();
    // An empty predicate makes the filter's list `IN ()`, which is readable and matches no row, so
    // the full catalogue gives null as well.
    state.predicate.clear();  // before start-up has built one
    EXPECT_EQ(DAL::DrawUnseenSet(state, log, random), nullptr);
}

// ---------------------------------------------------------------------------------
// The character sets

TEST_F(CatalogueTest, CharacterSetTableMatchesTheGame) {
    const auto& sets = CharacterSetTable();
    // An assertion that ends the test, because the checks below index into the table up to entry
    // 56.
    ASSERT_EQ(sets.size(), 74u);
    for (std::size_t i = 0; i < sets.size(); ++i) EXPECT_EQ(sets[i].id, static_cast<int>(i));
    // The counts add up to 74, the size of the table, so no set can have a category outside these
    // six.
    const std::vector<std::pair<std::string, int>> counts = {{"general", 23},   {"cakepop", 8},
                                                             {"lollipop", 10},  {"christmas", 12},
                                                             {"halloween", 11}, {"icecream", 10}};
    for (const auto& [category, count] : counts) {
        // Clang 14 lets no lambda capture a structured binding.
        const std::string& wanted = category;
        EXPECT_EQ(std::count_if(sets.begin(), sets.end(),
                                [&](const auto& set) { return set.category == wanted; }),
                  count)
            << category;
    }
    EXPECT_EQ(
        std::count_if(sets.begin(), sets.end(), [](const auto& set) { return set.hideAndSeek; }),
        49);
    // The family name is spelled differently from the field name, and the category is general
    // although the name suggests a cakepop set. The picture names are built from the family name,
    // so correcting its spelling here alone would change which pictures are asked for.
    EXPECT_EQ(sets[37].familyName, "shapescakecop");
    EXPECT_EQ(sets[37].category, "general");
    EXPECT_EQ(sets[37].fieldName, "shapesCakePop");
    EXPECT_EQ(sets[56].familyName, "ghostColors");
}

// Members come in alphabetical order, each followed by its shadow. Add_Main takes its list in this
// order and sorts it into the columns, so the two have to change together.
TEST_F(CatalogueTest, PictureListNamesFollowThePictureListOrder) {
    EXPECT_THAT(
        PictureListNames("owl"),
        ElementsAre("sets/owl/baby", "sets/owl/baby_shadow", "sets/owl/bro", "sets/owl/bro_shadow",
                    "sets/owl/dad", "sets/owl/dad_shadow", "sets/owl/mom", "sets/owl/mom_shadow",
                    "sets/owl/sis", "sets/owl/sis_shadow"));
}

TEST_F(CatalogueTest, FullCatalogueAfterStartUp) {
    FillCatalogue();
    const DataTable& table = *state.data_table;
    ASSERT_EQ(table.RowCount(), 74u);
    EXPECT_EQ(table.Row(0).GetText(1), "balloonpop");
    EXPECT_EQ(table.Row(73).GetText(1), "ICset10");
    EXPECT_EQ(table.Row(37).GetText(1), "shapescakecop");
    EXPECT_EQ(table.Row(37).GetText(2), "general");
    EXPECT_TRUE(MarkedIds(state).empty());
    EXPECT_EQ(table.Select("HIDE_N_SEEK=True").size(), 49u);
    // Column 12 is the baby's picture, filled from the first entry of each list.
    CheckForNullValues(table, 12, log);
    EXPECT_THAT(log.Lines(), ElementsAre("No Invalid Data Found On Index: 12"));
}

// ---------------------------------------------------------------------------------
// The season

TEST_F(CatalogueTest, SeasonFollowsTheMonth) {
    struct Case {
        int month;
        bool christmas;
        bool winter;
        bool halloweenLine;
    };
    const std::vector<Case> cases = {
        {1, false, true, false},  {2, false, false, false}, {6, false, false, false},
        {9, false, false, false}, {10, false, false, true}, {11, false, false, true},
        {12, true, true, false},
    };
    for (const auto& c : cases) {
        // A new state for each month, since `christmas` starts as true: the false expected for
        // February has to be written by ApplySeason and cannot be left over from the month before.
        GameState run;
        Log seasonLog;
        seasonLog.Capture(true);
        ApplySeason(run, c.month, seasonLog);
        EXPECT_EQ(run.christmas, c.christmas) << c.month;
        EXPECT_EQ(run.winter, c.winter) << c.month;
        EXPECT_EQ(seasonLog.Contains("halloween month..."), c.halloweenLine) << c.month;
        // Also checks that nothing else is logged: one line in October and November, none in the
        // other months listed.
        EXPECT_EQ(seasonLog.Lines().size(), c.halloweenLine ? 1u : 0u) << c.month;
    }

    // ApplySeason does not write `winter` in every month, so a value set earlier outlasts an
    // October call.
    state.winter = true;  // October leaves winter alone
    ApplySeason(state, 10, log);
    EXPECT_TRUE(state.winter);
}

// Restores the time zone of the process when a test changed it.
class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const char* zone) {
        // The text is copied at once, because the pointer from getenv may no longer hold the old
        // value after setenv.
        if (const char* old = std::getenv("TZ")) saved = old;
        setenv("TZ", zone, 1);
        // The C library reads TZ into its own settings here; without the call a conversion might
        // go on using the previous zone.
        tzset();
    }
    ~ScopedTimeZone() {
        // A TZ that was not set is removed again, not set to an empty text, which would be a
        // different setting.
        if (saved)
            setenv("TZ", saved->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    // Empty when TZ was not set before. The zone belongs to the whole process, so objects of this
    // class must end in the reverse order of their making.
    std::optional<std::string> saved;
};

// The device's moment as the season reads it, across the edges of months and years, a leap
// day and both daylight-saving changes (a POSIX zone, so no zone files are needed).
TEST(SeasonClock, TheLocalDateHoldsAcrossMonthEndsLeapDaysAndDaylightSaving) {
    // One hour ahead of UTC, two in summer: from the last Sunday in March at 02:00 to the last
    // Sunday in October at 03:00. The minus sign means east of UTC in this notation, so EST5 below
    // is five hours behind.
    constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";
    struct Case {
        const char* zone;
        std::time_t utc;
        const char* local;  // YYYY-MM-DD hh:mm:ss
    };
    // Mostly pairs one second apart around an edge. In March 01:59:59 is followed by 03:00:00; in
    // October 02:59:59 is followed by 02:00:00, the hour that comes twice. The EST5 case is 04:30
    // on New Year's Day in UTC but still the old year locally.
    const Case cases[] = {
        {"UTC0", 1775001599, "2026-03-31 23:59:59"},  {"UTC0", 1775001600, "2026-04-01 00:00:00"},
        {"UTC0", 1798761599, "2026-12-31 23:59:59"},  {"UTC0", 1798761600, "2027-01-01 00:00:00"},
        {"UTC0", 1835395199, "2028-02-28 23:59:59"},  {"UTC0", 1835395200, "2028-02-29 00:00:00"},
        {"UTC0", 1835481600, "2028-03-01 00:00:00"},  {"EST5", 1704083400, "2023-12-31 23:30:00"},
        {kBerlin, 1774745999, "2026-03-29 01:59:59"}, {kBerlin, 1774746000, "2026-03-29 03:00:00"},
        {kBerlin, 1774994399, "2026-03-31 23:59:59"}, {kBerlin, 1774994400, "2026-04-01 00:00:00"},
        {kBerlin, 1792889999, "2026-10-25 02:59:59"}, {kBerlin, 1792890000, "2026-10-25 02:00:00"},
    };
    for (const auto& c : cases) {
        // Must exist before LocalTime is called, and ends with each round, so every case starts
        // from the process's own zone.
        ScopedTimeZone zone(c.zone);
        const std::tm local = LocalTime(c.utc);
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
        EXPECT_STREQ(text, c.local) << c.zone << " " << c.utc;
    }
}

}  // namespace
}  // namespace ff
