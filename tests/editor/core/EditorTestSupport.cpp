/*
 * Implements the test helpers: a self-removing temporary folder, table layouts built from
 * "NAME:TYPE:LENGTH[:DECIMALS]" texts, and table files written through the DBF library's own
 * header and record formatting. It also provides raw byte file reading and writing, and a runner
 * that turns blank-separated key names into GridCommands, BlockCommands and TableModel calls.
 * fillNumberedTable combines layoutOf and rowsOf to load a model, and pressKeys builds new command
 * objects on each call around the model it is given.
 */
#include "EditorTestSupport.h"

#include "editor/core/BlockCommands.h"
#include "editor/core/GridCommands.h"
#include "editor/core/TableModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

namespace editortest {

TempDir::TempDir() {
    std::random_device random;
    // Two random_device draws form the folder name, so separate TempDir objects get separate
    // folders.
    path_ = std::filesystem::temp_directory_path() /
            ("editor-core-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

dbf::DbfTable layoutOf(const std::vector<std::string> &fields) {
    dbf::DbfTable table;
    for (const std::string &text : fields) {
        std::stringstream in(text);
        // With only three parts, the fourth getline finds the stream already at its end and leaves
        // "0" in place. The empty() check covers a trailing colon with nothing after it. An empty
        // type part makes at(0) throw.
        std::string name, type, length, decimals = "0";
        std::getline(in, name, ':');
        std::getline(in, type, ':');
        std::getline(in, length, ':');
        std::getline(in, decimals, ':');
        table.fields.push_back(dbf::DbfField{name, type.at(0), std::stoi(length),
                                             decimals.empty() ? 0 : std::stoi(decimals), 0});
    }
    // Offsets and the two lengths are computed only after the whole field list is in place, since
    // each depends on the fields before or around it.
    table.updateOffsets();
    table.recordLength = table.computedRecordLength();
    table.headerLength = table.computedHeaderLength();
    return table;
}

editor::RowStore rowsOf(const dbf::DbfTable &layout, const std::vector<std::vector<std::string>> &rows) {
    editor::RowStore store(layout.fieldCount());
    for (const auto &row : rows)
        store.appendRow(row);
    return store;
}

std::string tableBytes(const dbf::DbfTable &layout, const std::vector<std::vector<std::string>> &rows) {
    // The file lives in a TempDir that is removed when this function returns, so only the returned
    // bytes remain.
    TempDir dir;
    return writeTable(dir.file("t.dbf"), layout, rows);
}

std::string writeTable(const std::string &path, const dbf::DbfTable &layout,
                       const std::vector<std::vector<std::string>> &rows) {
    dbf::DbfTable table = layout;
    // recordCount is set before writeHeader so the header states the number of rows written below.
    table.recordCount = static_cast<std::uint32_t>(rows.size());
    std::FILE *file = std::fopen(path.c_str(), "wb");
    EXPECT_NE(file, nullptr) << path;
    dbf::Dbf::writeHeader(file, table);
    for (const auto &row : rows) {
        table.values = row;
        // Short rows are padded with empty values and long rows are cut, so formatRecord gets
        // exactly one value per field.
        table.values.resize(table.fields.size());
        const std::string record = dbf::Dbf::formatRecord(table).text;
        std::fwrite(record.data(), 1, record.size(), file);
    }
    std::fclose(file);
    // The result is read back from disk, so it is what the file actually holds.
    return readFile(path);
}

std::string readFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    // A file that cannot be opened yields an empty string rather than an error.
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const std::string &path, const std::string &bytes) {
    // Binary mode keeps "\r\n" untranslated, so tests compare exact bytes.
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

bool fileExists(const std::string &path) {
    return std::filesystem::exists(path);
}

void fillNumberedTable(editor::TableModel &model, int rowCount) {
    const dbf::DbfTable layout = layoutOf({"A:C:4", "B:C:4", "N:N:6:2"});
    std::vector<std::vector<std::string>> rows;
    for (int r = 1; r <= rowCount; ++r)
        rows.push_back({"a" + std::to_string(r), "b" + std::to_string(r), std::to_string(r)});
    model.replaceTable(layout, rowsOf(layout, rows));
    // Every test starts from the first cell, shown, before any keys run.
    model.setCurrentCell(1, 1);
    model.showCell();
}

void pressKeys(editor::TableModel &model, const std::string &keys, int perPage) {
    editor::GridCommands grid(model);
    editor::BlockCommands blocks(model);
    std::stringstream in(keys);
    std::string key;
    // Keys are split on whitespace, so typed text cannot contain a blank; '~' stands in for one at
    // 198.
    while (in >> key) {
        if (key == "Enter" || key == "Tab")
            grid.nextCell();
        else if (key == "S-Tab")
            grid.previousCell();
        else if (key == "Down")
            grid.nextRow();
        else if (key == "Up")
            grid.previousRow();
        else if (key == "PgDn")
            grid.pageDown(perPage);
        else if (key == "PgUp")
            grid.pageUp(perPage);
        else if (key == "C-End")
            grid.lastRow();
        else if (key == "C-Home")
            grid.firstRow();
        else if (key == "Esc")
            grid.escape();
        else if (key == "C-I")
            grid.insertRow();
        else if (key == "C-Y")
            grid.deleteRow();
        else if (key == "Left")
            grid.leftArrow(0, false);
        else if (key == "A-Z")
            blocks.markStart();
        else if (key == "A-C")
            blocks.markEnd();
        else if (key == "A-B")
            blocks.toggle();
        else if (key == "S-Down")
            blocks.extendDown();
        else if (key == "S-Up")
            blocks.shrinkUp();
        else if (key == "S-PgDn")
            blocks.extendPageDown(perPage);
        else if (key == "S-PgUp")
            blocks.shrinkPageUp(perPage);
        else if (key[0] == '=') {
            // A bare "=" types empty text.
            std::string text = key.substr(1);
            std::replace(text.begin(), text.end(), '~', ' ');
            model.typeText(text);
        } else
            ADD_FAILURE() << "unknown key " << key;
    }
}

std::vector<std::string> columnTexts(const editor::TableModel &model, int column) {
    std::vector<std::string> texts;
    // Rows are 1-based and run to rowCount inclusive; each cell text is copied into its own
    // string.
    for (int row = 1; row <= model.rowCount(); ++row)
        texts.emplace_back(model.cellText(row, column));
    return texts;
}

} // namespace editortest
