/*
 * Reads a DBF table into a pick list and turns the picked row into field-name and value pairs.
 * load() first clears every list and the selection, so it must run before select() and
 * pickedValues() mean anything, and a reload drops the selection. Column 0 and cell 0 of each row
 * belong to the empty row column, so field i sits in cell i+1.
 */
#include "RowPickerModel.h"

#include <algorithm>

namespace manager {

RowPickerModel::RowPickerModel(Catalogue &catalogue, std::string path)
    : catalogue_(catalogue), path_(std::move(path)) {}

bool RowPickerModel::load() {
    fieldNames_.clear();
    columns_.clear();
    rows_.clear();
    selected_.reset();

    const dbf::Dbf &dbf = catalogue_.context().dbf();
    platform::Fs::UniqueFile file(dbf.openFile(path_, "rb"));
    if (!file) return false;
    dbf::DbfTable table;
    if (!dbf.readHeader(path_, file.get(), table)) {
        catalogue_.context().showError(catalogue_.context().language().errorTitle());
        return false;
    }

    columns_.push_back(RowPickerColumn{catalogue_.context().text(TextId::RowColumnHeading), true, 0});
    for (const dbf::DbfField &field : table.fields) {
        fieldNames_.push_back(field.name);
        // A field's width is the longer of its name and its length: "CISLO" of length 3 gets 5.
        const int width = std::max(static_cast<int>(field.name.size()), field.length);
        columns_.push_back(RowPickerColumn{field.name, field.type == 'N', width});
    }

    std::string record;
    const auto length = static_cast<std::size_t>(table.recordLength);
    // A short read stops the loop but keeps the rows read so far, and load still returns true. A
    // record length of 0 reads no rows.
    for (std::uint32_t i = 0; i < table.recordCount && length > 0; ++i) {
        if (dbf::Dbf::readBlock(record, length, file.get()) == 0) break;
        dbf.splitRecord(record, table);
        std::vector<std::string> cells{std::string()};
        cells.insert(cells.end(), table.values.begin(), table.values.end());
        rows_.push_back(std::move(cells));
    }
    return true;
}

void RowPickerModel::select(std::optional<int> row) {
    // With 5 rows, select(5) or select(-1) leaves nothing selected.
    if (row && (*row < 0 || *row >= static_cast<int>(rows_.size()))) row.reset();
    selected_ = row;
}

NamedValues RowPickerModel::pickedValues() const {
    NamedValues values;
    for (std::size_t i = 0; i < fieldNames_.size(); ++i) {
        std::string value;
        if (selected_) value = rows_[static_cast<std::size_t>(*selected_)][i + 1];
        values.emplace_back(fieldNames_[i], std::move(value));
    }
    return values;
}

} // namespace manager
