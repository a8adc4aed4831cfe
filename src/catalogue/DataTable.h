// An in-memory table with typed columns, rows kept in append order, and row filters
// written as short texts such as DISPLAYED=False and CATEGORY IN ("bear","owl").
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/media/Picture.h"

namespace ff {

enum class ColumnType { Integer, Text, Boolean, Sprite };

// One cell: no value, or a value of its column's type.
using Cell = std::variant<std::monostate, std::int32_t, std::string, bool, Sprite>;

// Thrown for a filter text the table cannot read; the message quotes the text.
class FilterError : public std::runtime_error {
  public:
    FilterError(const std::string& filterText, const std::string& problem);
};

class DataTable;
class DataRow;

// A column whose values a reader supplies in place of the rows' own cells, so that marks
// kept beside a table that never changes can still be filtered on.
struct ColumnOverlay {
    std::size_t column = 0;
    // A cell that outlives the query (a filter reads it in place).
    std::function<const Cell&(const DataRow&)> value;
};

// A row of a table. Rows live inside their table; references and pointers to them
// stay valid while rows are appended, so queries can hand out the table's own rows.
class DataRow {
  public:
    DataRow(const DataTable& table, std::size_t columnCount);
    DataRow(const DataRow&) = delete;
    DataRow& operator=(const DataRow&) = delete;

    std::size_t CellCount() const { return cells.size(); }
    const Cell& Get(std::size_t column) const;
    // Stores a value that fits the column's type (or no value); throws otherwise.
    // An empty sprite is stored as no value.
    void Set(std::size_t column, Cell value);
    bool IsNull(std::size_t column) const;

    // Typed reads; a cell without a value (or of another type) reads as the fallback.
    std::int32_t GetInt(std::size_t column, std::int32_t fallback = 0) const;
    std::string GetText(std::size_t column) const;
    bool GetBool(std::size_t column, bool fallback = false) const;
    Sprite GetSprite(std::size_t column) const;

  private:
    friend class DataTable;
    const DataTable& owner;
    std::vector<Cell> cells;
};

class DataTable {
  public:
    struct Column {
        std::string name;
        ColumnType type = ColumnType::Text;
    };

    DataTable();
    ~DataTable();
    // Rows point back at their table, so a table stays where it was made.
    DataTable(const DataTable&) = delete;
    DataTable& operator=(const DataTable&) = delete;

    // Adds a text column; throws when the name (ignoring case) is already taken.
    std::size_t AddColumn(const std::string& name);
    // Throws when the index is bad or the table already holds rows.
    void SetColumnType(std::size_t index, ColumnType type);
    std::size_t ColumnCount() const { return columns.size(); }
    const Column& ColumnAt(std::size_t index) const { return columns.at(index); }
    std::optional<std::size_t> FindColumn(const std::string& name) const;

    // Appends an empty row (every cell without a value) and returns it.
    DataRow& AddRow();
    std::size_t RowCount() const { return rows.size(); }
    DataRow& Row(std::size_t position) { return rows.at(position); }
    const DataRow& Row(std::size_t position) const { return rows.at(position); }
    void ClearRows() { rows.clear(); }
    // Drops rows and columns: the table as it was made.
    void Reset();
    // A table of the same columns and cells, to be extended where this one stays as it is.
    std::unique_ptr<DataTable> Copy() const;

    // The rows for which the filter holds, in append order. Throws FilterError.
    std::vector<DataRow*> Select(const std::string& filterText);
    // The same over a table that does not change, with the overlay's column (if any) read
    // from the overlay.
    std::vector<const DataRow*> Select(const std::string& filterText,
                                       const ColumnOverlay* overlay = nullptr) const;
    // Whether the filter holds for one row of this table. Throws FilterError.
    bool Matches(const std::string& filterText, const DataRow& row,
                 const ColumnOverlay* overlay = nullptr) const;

    struct Filter;  // a parsed filter, bound to this table's columns

  private:
    const Filter& Parsed(const std::string& filterText) const;

    std::vector<Column> columns;
    std::deque<DataRow> rows;
    // Each filter text read once: a text read against the same columns always means the
    // same, so remembering it changes nothing a reader of the table can see.
    mutable std::map<std::string, std::shared_ptr<const Filter>, std::less<>> parsedFilters;
};

}  // namespace ff
