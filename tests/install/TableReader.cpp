/*
 * Reads a whole table through the DBF library and keeps each record's split values as a row.
 * readTable opens the file, reads the header into the layout, then reads each record as one block
 * of recordLength bytes, splits it and copies the split values into rows. Any message the library
 * raises goes through RecordingHost into the result's errors list instead of a dialog.
 * ReadTable::value looks a field up by name in the layout and indexes the stored row with it.
 */
#include "TableReader.h"

namespace {

class RecordingHost : public dbf::DbfHost {
public:
    explicit RecordingHost(std::vector<std::string> &errors) : errors_(errors) {}
    // The title is dropped and only the text is kept, so tests can search the collected messages.
    void showError(const std::string &title, const std::string &text) override { errors_.push_back(text); }

private:
    // Refers to the errors list of the ReadTable being filled, which lives longer than this host
    // inside readTable.
    std::vector<std::string> &errors_;
};

} // namespace

std::string ReadTable::value(std::size_t row, const std::string &name) const {
    const int number = layout.fieldNumber(name);
    // fieldNumber counts from 1 and gives 0 for an unknown name; that case and a row past the end
    // both give an empty string, so field 1 is stored at index 0.
    if (number == 0 || row >= rows.size()) return {};
    return rows[row][static_cast<std::size_t>(number - 1)];
}

std::vector<std::string> ReadTable::fieldNames() const {
    std::vector<std::string> names;
    for (const dbf::DbfField &field : layout.fields)
        names.push_back(field.name);
    return names;
}

ReadTable readTable(const std::string &path) {
    ReadTable result;
    RecordingHost host(result.errors);
    dbf::Dbf library(dbf::DbfDialect::manager(), host);
    std::FILE *file = library.openFile(path, "rb");
    // When the file cannot be opened, ok stays false and no rows are read; any message the library
    // raised is already in errors.
    if (!file) return result;
    // ok is set as soon as the header reads, and is cleared again if a record comes up short.
    if (library.readHeader(path, file, result.layout)) {
        result.ok = true;
        std::string record;
        for (std::uint32_t i = 0; i < result.layout.recordCount; ++i) {
            if (dbf::Dbf::readBlock(record, static_cast<std::size_t>(result.layout.recordLength), file) !=
                static_cast<std::size_t>(result.layout.recordLength)) {
                result.ok = false;
                result.errors.push_back("short record " + std::to_string(i + 1));
                break;
            }
            library.splitRecord(record, result.layout);
            // splitRecord leaves its results in layout.values, so they are copied into a new row
            // for each record.
            result.rows.push_back(result.layout.values);
        }
    }
    std::fclose(file);
    return result;
}
