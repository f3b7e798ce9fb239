#pragma once

#include "framework/Prelude.h"

namespace tuvo {

// A table, whatever its rows are. Its text is CSV: the column names first, the row id in the first column, the items of
// a list parted by "|", an empty number 0, and "#" before a comment line.
class TableDataFile {
public:
    virtual ~TableDataFile() = default;

    // Of two rows with one id the first holds. Throws ContentError.
    void Read(std::string_view csv, std::string_view file);
    // For trying things out; throws for an unknown row or column or a bad value.
    void SetCell(int id, std::string_view column, std::string_view value);

    int Count() const { return static_cast<int>(m_indexes.size()); }
    bool Contains(int id) const { return m_indexes.contains(id); }

protected:
    std::size_t IndexOf(int id) const;

private:
    virtual Fields AddRow() = 0;
    virtual Fields RowAt(std::size_t index) = 0;

    void ReadRow(const std::vector<std::string>& columns, const std::vector<std::string>& cells);

    std::string m_file;
    std::unordered_map<int, std::size_t> m_indexes;
};

// The rows of one table in file order. They stay where they are for the whole run.
template <class Row>
class TableDataDict : public TableDataFile {
public:
    // Null when there is no such row.
    const Row* GetValue(int id) const { return Contains(id) ? &At(id) : nullptr; }
    // Throws then.
    const Row& At(int id) const { return m_rows[IndexOf(id)]; }

    auto begin() const { return m_rows.begin(); }
    auto end() const { return m_rows.end(); }

private:
    Fields AddRow() override { return FieldsOf(m_rows.emplace_back()); }
    Fields RowAt(std::size_t index) override { return FieldsOf(m_rows[index]); }

    std::vector<Row> m_rows;
};

}  // namespace tuvo
