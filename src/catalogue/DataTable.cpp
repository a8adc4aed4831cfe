/*
 * Stores typed rows and selects among them with small text filters. A filter text is cut into
 * tokens, the parser checks them against the columns and builds nested function objects, and
 * Select or Matches runs the result on rows. Parsed filters are kept by their text, so a repeated
 * query skips the parsing; they hold column positions and rely on column types, which is why each
 * change to the columns drops them. Values enter a row through DataRow::Set, which enforces the
 * column's type, so a comparison whose types passed the parser meets matching cells or empty ones.
 */
#include "catalogue/DataTable.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>
#include <limits>
#include <utility>

namespace ff {

namespace {

// The memo of parsed filters only ever sees the game's few filter texts; the bound keeps a
// caller that builds texts freely from growing it without end.
constexpr std::size_t kMaxCachedFilters = 64;

// Names and texts of the catalogue are ASCII; the program never changes the "C" locale, in
// which std::tolower maps exactly these letters, so the comparison needs no call per letter.
constexpr char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LowerText(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), Lower);
    return text;
}

bool SameTextIgnoringCase(const std::string& a, const std::string& b) {
    // The sizes are compared first because this form of std::equal reads as many characters from b
    // as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Lower(x) == Lower(y); });
}

const char* TypeName(ColumnType type) {
    switch (type) {
        case ColumnType::Integer:
            return "integer";
        case ColumnType::Text:
            return "text";
        case ColumnType::Boolean:
            return "boolean";
        case ColumnType::Sprite:
            return "sprite";
    }
    return "unknown";
}

bool CellFits(const Cell& value, ColumnType type) {
    // The case numbers are the positions of the alternatives in Cell, from no value at 0 to a
    // picture at 4; reordering the variant means changing them here. No value fits a column of any
    // type.
    switch (value.index()) {
        case 0:
            return true;
        case 1:
            return type == ColumnType::Integer;
        case 2:
            return type == ColumnType::Text;
        case 3:
            return type == ColumnType::Boolean;
        case 4:
            return type == ColumnType::Sprite;
    }
    return false;
}

// Equality of two cells as filters see it: no value equals nothing, texts ignore case.
bool CellsEqual(const Cell& a, const Cell& b) {
    if (a.index() != b.index() || a.index() == 0) return false;
    // Both cells hold the same alternative by now, so std::get on b cannot throw.
    if (const auto* text = std::get_if<std::string>(&a))
        return SameTextIgnoringCase(*text, std::get<std::string>(b));
    return a == b;
}

}  // namespace

FilterError::FilterError(const std::string& filterText, const std::string& problem)
    : std::runtime_error("unreadable filter \"" + filterText + "\": " + problem) {}

// ---------------------------------------------------------------------------------
// Rows

DataRow::DataRow(const DataTable& table, std::size_t columnCount)
    : owner(table), cells(columnCount) {}

const Cell& DataRow::Get(std::size_t column) const {
    // Uses the checked access: a column beyond the row's cells throws std::out_of_range instead of
    // reading past the end.
    return cells.at(column);
}

void DataRow::Set(std::size_t column, Cell value) {
    const auto& target = owner.ColumnAt(column);
    // An empty picture is stored as no value, so IsNull reports it like a cell that was never set.
    if (const auto* sprite = std::get_if<Sprite>(&value); sprite && !*sprite)
        value = std::monostate{};
    // Checked before the assignment, so a refused value leaves the old cell in place.
    if (!CellFits(value, target.type))
        throw std::invalid_argument("column \"" + target.name + "\" holds " +
                                    TypeName(target.type) + " values");
    cells.at(column) = std::move(value);
}

bool DataRow::IsNull(std::size_t column) const {
    return std::holds_alternative<std::monostate>(Get(column));
}

// The fallback stands in both for an empty cell and for a cell of another type; neither is
// reported. The other typed getters work the same way, with an empty text or picture where they
// take no fallback.
std::int32_t DataRow::GetInt(std::size_t column, std::int32_t fallback) const {
    const auto* value = std::get_if<std::int32_t>(&Get(column));
    return value ? *value : fallback;
}

std::string DataRow::GetText(std::size_t column) const {
    const auto* value = std::get_if<std::string>(&Get(column));
    return value ? *value : std::string();
}

bool DataRow::GetBool(std::size_t column, bool fallback) const {
    const auto* value = std::get_if<bool>(&Get(column));
    return value ? *value : fallback;
}

Sprite DataRow::GetSprite(std::size_t column) const {
    const auto* value = std::get_if<Sprite>(&Get(column));
    return value ? *value : Sprite();
}

// ---------------------------------------------------------------------------------
// Filters

namespace {

// The cells of one row as a filter reads them: the overlay's column from the overlay.
struct RowCells {
    const DataRow& row;
    const ColumnOverlay* overlay;

    // Read in place: a filter runs over every row of every draw.
    const Cell& Get(std::size_t column) const {
        // The overlay wins over the stored cell, so a filter can test a value kept outside the
        // table without a write to the row.
        if (overlay && overlay->column == column) return overlay->value(row);
        return row.Get(column);
    }
};

using Predicate = std::function<bool(const RowCells&)>;

}  // namespace

struct DataTable::Filter {
    Predicate holds;
};

namespace {

enum class TokenKind { Word, Number, Text, Symbol, End };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;  // words and symbols as written, texts without their quotes
};

class Tokenizer {
  public:
    Tokenizer(const std::string& source, const std::string& filterText)
        : source(source), filterText(filterText) {}

    // The closing End token is always added, even for an empty text, so the parser can look at the
    // current token without a bounds check.
    std::vector<Token> Run() {
        std::vector<Token> tokens;
        for (;;) {
            while (at < source.size() && std::isspace(static_cast<unsigned char>(source[at]))) ++at;
            if (at == source.size()) break;
            tokens.push_back(Next());
        }
        tokens.push_back(Token{});
        return tokens;
    }

  private:
    Token Next() {
        const char c = source[at];
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') return Word();
        // A minus sign belongs to the number after it, as there is no arithmetic: "ID=-1" gives
        // the word ID, the symbol = and the number -1.
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '-') return Number();
        if (c == '"' || c == '\'') return Quoted(c);
        // Compares the text at the current position with each symbol in turn. A lone "<" or "!"
        // matches none of them and ends in the error below.
        for (const char* symbol : {"<>", "!=", "=", "(", ")", ","}) {
            if (source.compare(at, std::char_traits<char>::length(symbol), symbol) == 0) {
                at += std::char_traits<char>::length(symbol);
                return Token{TokenKind::Symbol, symbol};
            }
        }
        throw FilterError(filterText, std::string("unexpected character '") + c + "'");
    }

    Token Word() {
        const std::size_t start = at;
        while (at < source.size() &&
               (std::isalnum(static_cast<unsigned char>(source[at])) || source[at] == '_'))
            ++at;
        return Token{TokenKind::Word, source.substr(start, at - start)};
    }

    Token Number() {
        // Steps over the first character unseen, as Next has already found it to be a digit or a
        // minus sign. The size of the number is checked later, in NumberOperand.
        const std::size_t start = at++;
        while (at < source.size() && std::isdigit(static_cast<unsigned char>(source[at]))) ++at;
        if (at - start == 1 && source[start] == '-')
            throw FilterError(filterText, "a minus sign without a number");
        return Token{TokenKind::Number, source.substr(start, at - start)};
    }

    // A quote character inside a text is written twice.
    Token Quoted(char quote) {
        // 'It''s' yields It's: at the first inner quote the next character is a quote too, so one
        // is kept and both are passed. The other kind of quote needs no doubling, so "It's" yields
        // the same text.
        std::string text;
        for (++at; at < source.size(); ++at) {
            if (source[at] != quote) {
                text += source[at];
            } else if (at + 1 < source.size() && source[at + 1] == quote) {
                text += quote;
                ++at;
            } else {
                ++at;
                return Token{TokenKind::Text, text};
            }
        }
        throw FilterError(filterText, "a text without its closing quote");
    }

    const std::string& source;
    const std::string& filterText;
    std::size_t at = 0;
};

// One side of a comparison: a column of the row or a fixed value.
struct Operand {
    // When set, the value comes from this column of the row and the literal stays empty. The type
    // is filled in either way, so both kinds of operand go through the same check.
    std::optional<std::size_t> column;
    Cell literal;
    ColumnType type = ColumnType::Text;
};

// Grammar, keywords in any letter case:
//   any     := all { OR all }
//   all     := single { AND single }
//   single  := NOT single | "(" any ")" | operand ("=" | "<>" | "!=") operand
//            | operand [NOT] IN "(" [literal { "," literal }] ")"
//   operand := column name | whole number | quoted text | TRUE | FALSE
class Parser {
  public:
    Parser(const std::vector<DataTable::Column>& columns, const std::string& filterText)
        : columns(columns),
          filterText(filterText),
          tokens(Tokenizer(filterText, filterText).Run()) {}

    Predicate Run() {
        Predicate result = Any();
        // Anything left over after a complete condition is an error: "ID=1 ID=2" stops at the
        // second ID. An empty text fails earlier, in ReadOperand; "1=1" is the way to ask for all
        // rows.
        if (Peek().kind != TokenKind::End) Fail("unexpected \"" + Peek().text + "\"");
        return result;
    }

  private:
    // Each level of the grammar calls the next tighter one, which gives AND precedence over OR:
    // "ID=1 OR ID=2 AND HIDE_N_SEEK=TRUE" reads as "ID=1 OR (ID=2 AND HIDE_N_SEEK=TRUE)".
    Predicate Any() {
        Predicate result = All();
        while (TakeKeyword("or")) {
            Predicate right = All();
            // The captures take over the old result before the new function is assigned to it, so
            // three terms nest as ((a or b) or c). They run from left to right and stop at the
            // first that holds.
            result = [left = std::move(result), right = std::move(right)](const RowCells& row) {
                return left(row) || right(row);
            };
        }
        return result;
    }

    Predicate All() {
        Predicate result = Single();
        while (TakeKeyword("and")) {
            Predicate right = Single();
            result = [left = std::move(result), right = std::move(right)](const RowCells& row) {
                return left(row) && right(row);
            };
        }
        return result;
    }

    Predicate Single() {
        if (TakeKeyword("not")) {
            // Reads one single condition, not a whole chain, so "NOT ID=1 AND ID=2" negates just
            // the first comparison.
            Predicate inner = Single();
            // This plain negation also turns the false of an empty cell into true: "NOT ID=3"
            // holds for a row without an ID, while "ID<>3" and "ID NOT IN (3)" do not.
            return [inner = std::move(inner)](const RowCells& row) { return !inner(row); };
        }
        if (TakeSymbol("(")) {
            Predicate inner = Any();
            Expect(")");
            return inner;
        }
        Operand left = ReadOperand();
        // A NOT in this place can belong to IN alone; the one before a whole condition was taken
        // above.
        const bool negated = TakeKeyword("not");
        if (TakeKeyword("in")) return In(left, negated);
        if (negated) Fail("NOT must be followed by IN here");
        return Comparison(left);
    }

    Predicate Comparison(const Operand& left) {
        bool equal = true;
        if (TakeSymbol("<>") || TakeSymbol("!="))
            equal = false;
        else
            Expect("=");
        Operand right = ReadOperand();
        // Types are compared once, while parsing, so a mismatch is reported even when the table
        // has no rows.
        CheckComparable(left, right);
        if (!left.column && !right.column) {
            // Two fixed values give the same answer for every row, so it is worked out now. For
            // "1=1" the cells are equal and equality was asked for, giving true; "1<>1" gives
            // false.
            const bool result = CellsEqual(left.literal, right.literal) == equal;
            return [result](const RowCells&) { return result; };
        }
        // The operands are captured by value, because the parser and its locals are gone by the
        // time a stored filter runs.
        return [left, right, equal](const RowCells& row) {
            const Cell& a = left.column ? row.Get(*left.column) : left.literal;
            const Cell& b = right.column ? row.Get(*right.column) : right.literal;
            // Without this test "<>" would hold for an empty cell: CellsEqual returns false for
            // it, and false is what "<>" asks for.
            if (a.index() == 0 || b.index() == 0) return false;  // no value compares to nothing
            return CellsEqual(a, b) == equal;
        };
    }

    Predicate In(const Operand& left, bool negated) {
        Expect("(");
        std::vector<Cell> listed;
        // An empty list is allowed. IN () then matches no row, and NOT IN () matches every row
        // that has a value here.
        if (!TakeSymbol(")")) {
            do {
                Operand entry = ReadOperand();
                if (entry.column) Fail("IN lists values, not columns");
                CheckComparable(left, entry);
                listed.push_back(entry.literal);
            } while (TakeSymbol(","));
            Expect(")");
        }
        return [left, listed = std::move(listed), negated](const RowCells& row) {
            const Cell& value = left.column ? row.Get(*left.column) : left.literal;
            // An empty cell fails both IN and NOT IN, in line with the comparisons.
            if (value.index() == 0) return false;
            const bool found = std::any_of(listed.begin(), listed.end(), [&](const Cell& entry) {
                return CellsEqual(value, entry);
            });
            // With negated false the result is found itself; with negated true it is the opposite.
            return found != negated;
        };
    }

    Operand ReadOperand() {
        const Token token = Take();
        switch (token.kind) {
            case TokenKind::Number:
                return NumberOperand(token.text);
            case TokenKind::Text:
                return Operand{std::nullopt, token.text, ColumnType::Text};
            case TokenKind::Word:
                return WordOperand(token.text);
            default:
                break;
        }
        Fail(token.kind == TokenKind::End
                 ? "the filter ends too early"
                 : "expected a value or a column, found \"" + token.text + "\"");
    }

    Operand NumberOperand(const std::string& digits) {
        // Read into 64 bits first, so that a value just outside the 32-bit range can be told
        // apart: -2147483648 passes and 2147483648 is refused. Longer digit strings that overflow
        // even 64 bits come back as an error from from_chars.
        std::int64_t value = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error != std::errc() || end != digits.data() + digits.size() ||
            value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max())
            Fail("the number " + digits + " is out of range");
        return Operand{std::nullopt, static_cast<std::int32_t>(value), ColumnType::Integer};
    }

    Operand WordOperand(const std::string& word) {
        const std::string lower = LowerText(word);
        // These two words are tested before the column names, so a column called TRUE or FALSE
        // could not be reached by a filter.
        if (lower == "true" || lower == "false")
            return Operand{std::nullopt, lower == "true", ColumnType::Boolean};
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (SameTextIgnoringCase(columns[i].name, word)) {
                if (columns[i].type == ColumnType::Sprite)
                    Fail("the picture column \"" + word + "\" cannot be compared");
                // The name is resolved to a position here, once per parse, so running the filter
                // needs no name lookup.
                return Operand{i, Cell{}, columns[i].type};
            }
        }
        Fail("no column is named \"" + word + "\"");
    }

    void CheckComparable(const Operand& a, const Operand& b) {
        if (a.type != b.type)
            Fail(std::string("cannot compare ") + TypeName(a.type) + " with " + TypeName(b.type));
    }

    const Token& Peek() const { return tokens[at]; }
    // The End token is handed out but never passed, so the position stays inside the token list
    // however often this is called. The token is returned as a copy.
    Token Take() { return Peek().kind == TokenKind::End ? Peek() : tokens[at++]; }

    bool TakeKeyword(const char* keyword) {
        // The kind is tested as well as the text, so a quoted 'and' stays a value and is not taken
        // for the keyword. Nothing is consumed unless the keyword matches, which lets callers try
        // one alternative after another.
        if (Peek().kind != TokenKind::Word || !SameTextIgnoringCase(Peek().text, keyword))
            return false;
        ++at;
        return true;
    }

    bool TakeSymbol(const char* symbol) {
        if (Peek().kind != TokenKind::Symbol || Peek().text != symbol) return false;
        ++at;
        return true;
    }

    void Expect(const char* symbol) {
        if (!TakeSymbol(symbol))
            Fail(std::string("expected \"") + symbol + "\"" +
                 (Peek().kind == TokenKind::End ? " at the end"
                                                : ", found \"" + Peek().text + "\""));
    }

    // Being marked as not returning lets ReadOperand and WordOperand end in a call to it without a
    // return value.
    [[noreturn]] void Fail(const std::string& problem) const {
        throw FilterError(filterText, problem);
    }

    // Held by reference, so the columns and the filter text must outlive the parser. The functions
    // it builds capture neither.
    const std::vector<DataTable::Column>& columns;
    const std::string& filterText;
    std::vector<Token> tokens;
    std::size_t at = 0;
};

}  // namespace

// ---------------------------------------------------------------------------------
// Table

DataTable::DataTable() = default;
DataTable::~DataTable() = default;

std::size_t DataTable::AddColumn(const std::string& name) {
    // Names must differ by more than letter case, because filters look them up without regard to
    // it.
    if (FindColumn(name))
        throw std::invalid_argument("the table has a column \"" + name + "\" already");
    columns.push_back(Column{name, ColumnType::Text});
    // Existing rows get an empty cell for the new column; otherwise reading that column from them
    // would throw.
    for (auto& row : rows) row.cells.emplace_back();
    parsedFilters.clear();
    return columns.size() - 1;
}

void DataTable::SetColumnType(std::size_t index, ColumnType type) {
    if (index >= columns.size())
        throw std::out_of_range("the table has no column " + std::to_string(index));
    // Stored cells were checked against the old type in Set, so a change now could leave values
    // that no longer fit the column.
    if (!rows.empty())
        throw std::logic_error("the type of column \"" + columns[index].name +
                               "\" cannot change once the table holds rows");
    columns[index].type = type;
    // Filters parsed under the old type passed a check that may no longer hold, so they have to be
    // parsed again.
    parsedFilters.clear();
}

std::optional<std::size_t> DataTable::FindColumn(const std::string& name) const {
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (SameTextIgnoringCase(columns[i].name, name)) return i;
    return std::nullopt;
}

DataRow& DataTable::AddRow() {
    // The row is tied to this table, whose column types its Set consults, and starts with one
    // empty cell per column.
    return rows.emplace_back(*this, columns.size());
}

void DataTable::Reset() {
    rows.clear();
    columns.clear();
    parsedFilters.clear();
}

std::unique_ptr<DataTable> DataTable::Copy() const {
    auto copy = std::make_unique<DataTable>();
    copy->columns = columns;
    // Rows are made by the copy's own AddRow so that they refer to the copy and not to this table.
    // The cells skip Set, having passed its check already. Parsed filters are not carried over;
    // the copy builds its own when asked.
    for (const auto& row : rows) copy->AddRow().cells = row.cells;
    return copy;
}

// Returns pointers into the table, in append order, through which the caller can change the rows.
// No overlay applies here, so each column is read as stored.
std::vector<DataRow*> DataTable::Select(const std::string& filterText) {
    const Filter& filter = Parsed(filterText);
    std::vector<DataRow*> matches;
    for (auto& row : rows)
        if (filter.holds(RowCells{row, nullptr})) matches.push_back(&row);
    return matches;
}

std::vector<const DataRow*> DataTable::Select(const std::string& filterText,
                                              const ColumnOverlay* overlay) const {
    const Filter& filter = Parsed(filterText);
    std::vector<const DataRow*> matches;
    for (const auto& row : rows)
        if (filter.holds(RowCells{row, overlay})) matches.push_back(&row);
    return matches;
}

bool DataTable::Matches(const std::string& filterText, const DataRow& row,
                        const ColumnOverlay* overlay) const {
    return Parsed(filterText).holds(RowCells{row, overlay});
}

// Looks a filter up by its exact text, so a different spelling or spacing of the same condition is
// parsed and stored separately. The returned reference lasts until the memo is next emptied, which
// another new filter or a column change can do, so callers use it at once.
const DataTable::Filter& DataTable::Parsed(const std::string& filterText) const {
    if (auto found = parsedFilters.find(filterText); found != parsedFilters.end())
        return *found->second;
    // Parsing comes before any change to the memo: an unreadable text throws here, is not stored
    // and costs no stored filter.
    auto filter = std::make_shared<const Filter>(Filter{Parser(columns, filterText).Run()});
    // At 64 entries the whole memo is dropped, so the next new filter becomes its only entry; the
    // others are parsed again when needed.
    if (parsedFilters.size() >= kMaxCachedFilters) parsedFilters.clear();
    return *parsedFilters.emplace(filterText, std::move(filter)).first->second;
}

}  // namespace ff
