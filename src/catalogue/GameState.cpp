/*
 * Keeps the shown marks apart from the catalogue, in a vector indexed by row ID. That lets the
 * table be replaced while the marks stay valid, as long as IDs are kept.
 */
#include "catalogue/GameState.h"

#include "catalogue/CatalogueColumns.h"

namespace ff {

namespace {

// The marks as a filter reads them, in place.
const Cell kShownCell{true};
const Cell kNotShownCell{false};

std::size_t IdOf(const DataRow& row) {
    return static_cast<std::size_t>(row.GetInt(kIdColumn));
}

}  // namespace

GameState::GameState() : data_table(std::make_shared<const DataTable>()) {}

bool GameState::IsDisplayed(const DataRow& row) const {
    const std::size_t id = IdOf(row);
    return id < displayed.size() && displayed[id];
}

void GameState::SetDisplayed(const DataRow& row, bool shown) {
    const std::size_t id = IdOf(row);
    // Grows on demand with false: marking ID 7 first makes eight entries, seven of them not shown.
    if (id >= displayed.size()) displayed.resize(id + 1, false);
    displayed[id] = shown;
}

ColumnOverlay GameState::DisplayedOverlay() const {
    // The lambda holds this state's address, so the overlay must not outlive it.
    return {kDisplayedColumn, [this](const DataRow& row) -> const Cell& {
                return IsDisplayed(row) ? kShownCell : kNotShownCell;
            }};
}

void GameState::NewCatalogue(std::unique_ptr<DataTable> built) {
    data_table = std::move(built);
    displayed.clear();
}

void GameState::ExtendCatalogue(std::unique_ptr<DataTable> extended) {
    data_table = std::move(extended);
}

CatalogueRow GameState::Hold(const DataRow* row) const {
    if (!row) return nullptr;
    // Shares ownership of the whole table while pointing at the row, which must therefore belong
    // to the current table.
    return CatalogueRow(data_table, row);
}

}  // namespace ff
