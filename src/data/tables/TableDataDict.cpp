/*
 * Parses CSV text into table rows without knowing the row type. Read takes the first line that is
 * neither blank nor a comment as the header and passes the others to ReadRow, which indexes the
 * id, has the derived class append a row and fills it through its Fields. Bad input is thrown as
 * invalid_argument and gains its file and line in Read.
 */
#include "data/tables/TableDataDict.h"

namespace tuvo {
namespace {

// A cell in double quotes may hold commas, doubled quotes and "\n" for a line break.
std::vector<std::string> SplitCells(std::string_view line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Example: "a ""b"", c",5 gives the two cells a "b", c and 5. Inside quotes a doubled
        // quote skips ahead one character and is kept once; a lone quote just switches the state.
        if (line[i] == ',' && !quoted) {
            cells.emplace_back();
        } else if (line[i] != '"' || (quoted && line.substr(i).starts_with("\"\"") && ++i)) {
            cells.back() += line[i];
        } else {
            quoted = !quoted;
        }
    }
    // Trimming follows the removal of the quotes, so blanks at the ends of a quoted cell go too.
    for (std::string& cell : cells) cell = ReplaceAll(Trim(cell), "\\n", "\n");
    return cells;
}

bool ParseCell(const FieldType& type, void* value, std::string_view text) {
    if (type.Kind != FieldKind::List)
        return type.Parse(value, text.empty() && type.Kind == FieldKind::Int ? "0" : text);
    const std::vector<std::string> items = Split(text, '|');
    // The list gets its size first because At needs an element to write to: "4|7" makes two
    // elements, then parses 4 and 7 into them.
    type.Resize(value, items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!ParseCell(type.Element(), type.At(value, i), items[i])) return false;
    }
    return true;
}

void SetField(const Fields& row, std::string_view column, std::string_view text) {
    const Field* field = row.Find(column);
    if (!field) throw std::invalid_argument(Format("there is no column \"{}\"", column));
    if (!ParseCell(*field->Type, field->Address, text)) {
        throw std::invalid_argument(Format("{} cannot be \"{}\"", column, text));
    }
}

}  // namespace

void TableDataFile::Read(std::string_view csv, std::string_view file) {
    m_file = file;
    std::vector<std::string> columns;
    int number = 0;
    for (const std::string& line : Split(csv, '\n')) {
        // Counted before the skip, so that errors give the line as an editor shows it.
        ++number;
        if (Trim(line).empty() || line.starts_with('#')) continue;
        try {
            if (columns.empty()) {
                columns = SplitCells(line);
            } else {
                ReadRow(columns, SplitCells(line));
            }
        } catch (const std::invalid_argument& error) {
            throw ContentError(Format("{}:{}: {}", file, number, error.what()));
        }
    }
}

void TableDataFile::ReadRow(const std::vector<std::string>& columns, const std::vector<std::string>& cells) {
    if (cells.size() != columns.size()) {
        throw std::invalid_argument(Format("{} cells for {} columns", cells.size(), columns.size()));
    }
    const std::optional<int> id = ParseInt(cells.front());
    if (!id) throw std::invalid_argument(Format("\"{}\" is not a row id", cells.front()));
    // The size is taken before the insertion, so the third distinct id gets index 2, the place of
    // the row appended below. A repeated id leaves before AddRow, which keeps indexes and rows in
    // step.
    if (!m_indexes.emplace(*id, m_indexes.size()).second) {
        Log::Fault(Format("Exception Have the Same Id :{}", *id));
        return Log::Error("Exception :" + m_file);
    }
    const Fields row = AddRow();
    for (std::size_t i = 0; i < columns.size(); ++i) SetField(row, columns[i], cells[i]);
}

void TableDataFile::SetCell(int id, std::string_view column, std::string_view value) {
    SetField(RowAt(IndexOf(id)), column, value);
}

std::size_t TableDataFile::IndexOf(int id) const {
    // Checked first so that the error names the file and the id.
    if (!Contains(id)) throw std::out_of_range(Format("{} has no row {}", m_file, id));
    return m_indexes.at(id);
}

}  // namespace tuvo
