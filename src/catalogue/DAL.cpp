#include "catalogue/DAL.h"

#include <algorithm>

#include "catalogue/DataFeed.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace ff {

namespace {

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

std::vector<DataRow*> Matches(const std::string& whereClause) {
    return DataFeed::data_table.Select(whereClause);
}

}  // namespace

std::vector<DataRow*> DAL::getFixedRandomRows(const std::string& whereClause, int noOfRows,
                                              Random& random) {
    std::vector<DataRow*> pool = Matches(whereClause);
    const auto wanted = static_cast<std::size_t>(std::max(noOfRows, 0));
    if (wanted >= pool.size()) return pool;
    std::vector<DataRow*> result;
    result.reserve(wanted);
    while (result.size() < wanted) {
        const auto k = static_cast<std::size_t>(random.Range(0, static_cast<int>(pool.size())));
        result.push_back(pool[k]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return result;
}

DataRow* DAL::getSingleDataRow(const std::string& whereClause, Random& random) {
    const std::vector<DataRow*> matches = Matches(whereClause);
    if (matches.empty()) return nullptr;
    return matches[static_cast<std::size_t>(random.Range(0, static_cast<int>(matches.size())))];
}

void DAL::ResetMarkedRows(const std::string& whereClause) {
    for (DataRow* row : Matches(whereClause)) row->Set(DataFeed::kDisplayedColumn, false);
}

std::vector<DataRow*> DAL::getSortedResults(const std::string& whereClause) {
    std::vector<DataRow*> rows = Matches(whereClause);
    std::stable_sort(rows.begin(), rows.end(), [](const DataRow* a, const DataRow* b) {
        return a->GetInt(DataFeed::kIdColumn) < b->GetInt(DataFeed::kIdColumn);
    });
    return rows;
}

std::vector<std::string> DAL::getData_ssr(const std::string& whereClause) {
    std::vector<std::string> ids;
    for (const DataRow* row : getSortedResults(whereClause))
        ids.push_back(std::to_string(row->GetInt(DataFeed::kIdColumn)));
    return ids;
}

void DAL::GetUnmarkedCount(Log& log) {
    const std::string filter =
        DataFeed::Attributes[DataFeed::kDisplayedColumn] + "=" + BoolText(true);
    log.Debug(std::to_string(Matches(filter).size()));
}

std::string DAL::UnseenFilter() {
    return DataFeed::Attributes[DataFeed::kDisplayedColumn] + "=" + BoolText(false) + " and " +
           DataFeed::Attributes[DataFeed::kCategoryColumn] + " IN (" + DataFeed::predicate + ")";
}

DataRow* DAL::DrawUnseenSet(Log& log, Random& random) {
    const std::string filter = UnseenFilter();
    DataRow* row = getSingleDataRow(filter, random);
    if (!row) {
        log.Debug("All Images Displayed..");
        ResetMarkedRows("1=1");
        row = getSingleDataRow(filter, random);
    }
    if (!row) {
        log.Write("No character set matches " + filter + ", even with every mark cleared");
        return nullptr;
    }
    row->Set(DataFeed::kDisplayedColumn, true);
    return row;
}

}  // namespace ff
