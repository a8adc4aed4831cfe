// Queries on the catalogue of a game's state: random draws by filter and among the parents'
// themes, the reset of the shown-marks, sorted reads, diagnostics, and the unseen draw
// every scene starts with.
// Filters read the DISPLAYED column from the state's marks.
#pragma once

#include <string>
#include <vector>

#include "catalogue/GameState.h"

namespace ff {

class Log;
class Random;

class DAL {
  public:
    DAL() = delete;

    // At most noOfRows distinct matching rows: every match in append order when
    // noOfRows covers them all, otherwise noOfRows of them in random order.
    static std::vector<CatalogueRow> getFixedRandomRows(const GameState& state,
                                                        const std::string& whereClause,
                                                        int noOfRows, Random& random);
    // One matching row chosen at random (not marked), or nullptr when none matches.
    static CatalogueRow getSingleDataRow(const GameState& state, const std::string& whereClause,
                                         Random& random);
    // Clears the shown-mark of every matching row.
    static void ResetMarkedRows(GameState& state, const std::string& whereClause);
    // Every matching row, ascending by ID.
    static std::vector<CatalogueRow> getSortedResults(const GameState& state,
                                                      const std::string& whereClause);
    // The ID of each row of getSortedResults, in decimal.
    static std::vector<std::string> getData_ssr(const GameState& state,
                                                const std::string& whereClause);
    // Writes the number of rows marked as shown to the log.
    static void GetUnmarkedCount(const GameState& state, Log& log);

    // The filter of the toy scenes' draws: the categories the parents allow (the general sets
    // before start-up builds the predicate), and in the Christmas season the Christmas sets,
    // which no parents' theme holds; joined with `also` unless that is empty.
    static std::string ThemeFilter(const GameState& state, const std::string& also = "");
    // getFixedRandomRows and getSingleDataRow among the allowed categories; where these
    // leave no match, among the general sets, logged.
    static std::vector<CatalogueRow> getThemedRandomRows(const GameState& state,
                                                         const std::string& also, int noOfRows,
                                                         Random& random, Log& log);
    static CatalogueRow getThemedSingleRow(const GameState& state, const std::string& also,
                                           Random& random, Log& log);

    // The filter of the unseen draw: not yet shown, of a category the parents allow.
    static std::string UnseenFilter(const GameState& state);
    // Draws a set not shown yet among the allowed categories and marks it shown; when
    // none is left, clears every mark of the catalogue and draws again. nullptr only
    // when even that finds nothing (an empty catalogue or predicate).
    static CatalogueRow DrawUnseenSet(GameState& state, Log& log, Random& random);
};

}  // namespace ff
