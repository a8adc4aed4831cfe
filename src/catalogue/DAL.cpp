/*
 * Finds character sets in the catalogue by filter text and draws among them at random. Each query
 * goes through Matches, which lays the state's displayed marks over the table, so marking a set
 * changes the state and not the catalogue. The themed draws fall back on the general sets when
 * nothing matches, while DrawUnseenSet clears the marks and tries again.
 */
#include "catalogue/DAL.h"

#include <algorithm>

#include "catalogue/CatalogueColumns.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace ff {

namespace {

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

std::vector<const DataRow*> Matches(const GameState& state, const std::string& whereClause) {
    const ColumnOverlay marks = state.DisplayedOverlay();
    return state.data_table->Select(whereClause, &marks);
}

std::vector<CatalogueRow> Held(const GameState& state, const std::vector<const DataRow*>& rows) {
    std::vector<CatalogueRow> held;
    held.reserve(rows.size());
    for (const DataRow* row : rows) held.push_back(state.Hold(row));
    return held;
}

// Puts the extra condition in front as it stands, without brackets: HIDE_N_SEEK=True with
// "general" gives HIDE_N_SEEK=True and CATEGORY IN ("general").
std::string CategoryIn(const std::string& categories, const std::string& also) {
    std::string filter = AttributeName(kCategoryColumn) + " IN (" + categories + ")";
    return also.empty() ? filter : also + " and " + filter;
}

const std::string kSafeTheme = R"("general")";

void NoteFallback(Log& log, const std::string& filter) {
    log.Write("No character set matches " + filter + "; the general sets stand in");
}

}  // namespace

// The predicate is a list of quoted categories. With "halloween" chosen and christmas on, the
// filter reads CATEGORY IN ("halloween","christmas"); an empty predicate counts as "general".
std::string DAL::ThemeFilter(const GameState& state, const std::string& also) {
    const std::string chosen = state.predicate.empty() ? kSafeTheme : state.predicate;
    return CategoryIn(state.christmas ? chosen + R"(,"christmas")" : chosen, also);
}

std::vector<CatalogueRow> DAL::getThemedRandomRows(const GameState& state, const std::string& also,
                                                   int noOfRows, Random& random, Log& log) {
    const std::string filter = ThemeFilter(state, also);
    std::vector<CatalogueRow> rows = getFixedRandomRows(state, filter, noOfRows, random);
    // One match is enough to skip the fallback, so fewer rows than asked for can come back. The
    // fallback keeps the extra condition and may itself find nothing.
    if (!rows.empty()) return rows;
    NoteFallback(log, filter);
    return getFixedRandomRows(state, CategoryIn(kSafeTheme, also), noOfRows, random);
}

CatalogueRow DAL::getThemedSingleRow(const GameState& state, const std::string& also,
                                     Random& random, Log& log) {
    const std::string filter = ThemeFilter(state, also);
    if (CatalogueRow row = getSingleDataRow(state, filter, random)) return row;
    NoteFallback(log, filter);
    return getSingleDataRow(state, CategoryIn(kSafeTheme, also), random);
}

std::vector<CatalogueRow> DAL::getFixedRandomRows(const GameState& state,
                                                  const std::string& whereClause, int noOfRows,
                                                  Random& random) {
    std::vector<const DataRow*> pool = Matches(state, whereClause);
    const auto wanted = static_cast<std::size_t>(std::max(noOfRows, 0));
    // With too few rows to choose from, the whole pool is returned in the order Select gave,
    // without a draw. A negative count was raised to 0 above and gives no rows.
    if (wanted >= pool.size()) return Held(state, pool);
    std::vector<const DataRow*> result;
    result.reserve(wanted);
    while (result.size() < wanted) {
        // Each pick leaves the pool, so no row comes twice: two picks from five rows draw from 0
        // to 4, then from 0 to 3.
        const auto k = static_cast<std::size_t>(random.Range(0, static_cast<int>(pool.size())));
        result.push_back(pool[k]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return Held(state, result);
}

CatalogueRow DAL::getSingleDataRow(const GameState& state, const std::string& whereClause,
                                   Random& random) {
    const std::vector<const DataRow*> matches = Matches(state, whereClause);
    // No match gives null, which the themed and unseen draws test before trying again, and keeps
    // Range from getting an empty span.
    if (matches.empty()) return nullptr;
    return state.Hold(
        matches[static_cast<std::size_t>(random.Range(0, static_cast<int>(matches.size())))]);
}

void DAL::ResetMarkedRows(GameState& state, const std::string& whereClause) {
    // The matches are collected before the first mark is cleared, so the clearing can't disturb
    // the search.
    for (const DataRow* row : Matches(state, whereClause)) state.SetDisplayed(*row, false);
}

std::vector<CatalogueRow> DAL::getSortedResults(const GameState& state,
                                                const std::string& whereClause) {
    std::vector<const DataRow*> rows = Matches(state, whereClause);
    std::stable_sort(rows.begin(), rows.end(), [](const DataRow* a, const DataRow* b) {
        return a->GetInt(kIdColumn) < b->GetInt(kIdColumn);
    });
    return Held(state, rows);
}

std::vector<std::string> DAL::getData_ssr(const GameState& state, const std::string& whereClause) {
    std::vector<std::string> ids;
    for (const CatalogueRow& row : getSortedResults(state, whereClause))
        ids.push_back(std::to_string(row->GetInt(kIdColumn)));
    return ids;
}

void DAL::GetUnmarkedCount(const GameState& state, Log& log) {
    const std::string filter = AttributeName(kDisplayedColumn) + "=" + BoolText(true);
    log.Debug(std::to_string(Matches(state, filter).size()));
}

// Uses the predicate as it stands, without ThemeFilter's christmas addition.
std::string DAL::UnseenFilter(const GameState& state) {
    return AttributeName(kDisplayedColumn) + "=" + BoolText(false) + " and " +
           AttributeName(kCategoryColumn) + " IN (" + state.predicate + ")";
}

CatalogueRow DAL::DrawUnseenSet(GameState& state, Log& log, Random& random) {
    const std::string filter = UnseenFilter(state);
    CatalogueRow row = getSingleDataRow(state, filter, random);
    if (!row) {
        log.Debug("All Images Displayed..");
        // Clears the marks of all categories, not just the chosen ones. With the ten icecream sets
        // chosen and all seen, the next draw frees all 74 sets and may repeat the one drawn last.
        ResetMarkedRows(state, "1=1");
        row = getSingleDataRow(state, filter, random);
    }
    if (!row) {
        log.Write("No character set matches " + filter + ", even with every mark cleared");
        return nullptr;
    }
    state.SetDisplayed(*row, true);
    return row;
}

}  // namespace ff
