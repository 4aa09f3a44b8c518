#include "TableCsvImport.h"

#include "CsvReader.h"
#include "DecimalText.h"
#include "LockFile.h"
#include "TableDialect.h"
#include "TableFile.h"
#include "TableModel.h"
#include "editor/lang/GridoTexts.h"
#include "platform/TextTrim.h"
#include "platform/UiDbfHost.h"

#include "platform/Fs.h"
#include "platform/SafeFile.h"
#include "platform/Ui.h"

#include <cerrno>
#include <cstring>
#include <memory>

namespace editor {

namespace {

// A value is shown in a message with at most this many characters.
constexpr std::size_t kShownCharacters = 40;

// Records are written in runs of about this many bytes.
constexpr std::size_t kRunBytes = 1 << 20;

// Decimal numbers of at most this many significant digits come back from a
// double exactly as written (the double's guaranteed decimal precision).
constexpr int kExactDigits = 15;

bool isAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

int significantDigits(std::string_view number) {
    int digits = 0;
    bool leading = true;
    for (const char c : number) {
        if (c < '0' || c > '9') continue;
        if (leading && c == '0') continue;
        leading = false;
        ++digits;
    }
    return digits;
}

struct FileCloser {
    void operator()(std::FILE *file) const { std::fclose(file); }
};

// Removes the lock file when the import ends, however it ends, but only when
// the import created it.
class HeldLock {
public:
    HeldLock(std::string path, platform::CodePage cp) : path_(std::move(path)), cp_(cp) {}
    ~HeldLock() { release(); }
    HeldLock(const HeldLock &) = delete;
    HeldLock &operator=(const HeldLock &) = delete;

    LockFile::Result take() {
        const LockFile::Result result = LockFile::create(path_, cp_);
        held_ = result == LockFile::Result::Created;
        return result;
    }

    // False, with errno set, when the lock file could not be removed.
    bool release() {
        if (!held_) return true;
        held_ = false;
        if (LockFile::remove(path_, cp_)) return true;
        const int error = errno;
        if (!LockFile::exists(path_, cp_)) return true;
        errno = error;
        return false;
    }

private:
    std::string path_;
    platform::CodePage cp_;
    bool held_ = false;
};

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The value in quotes for a message: line breaks shown as \r and \n, a long
// value cut after a whole character.
std::string shown(std::string_view utf8) {
    std::string text;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        const char c = utf8[at];
        if (!isContinuationByte(c) && ++characters > kShownCharacters) {
            text += "...";
            break;
        }
        if (c == '\r')
            text += "\\r";
        else if (c == '\n')
            text += "\\n";
        else
            text += c;
    }
    return "\"" + text + "\"";
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

} // namespace

bool TableCsvImport::refuse(const std::string &why) {
    message_ = why;
    return false;
}

bool TableCsvImport::refuse(long line, int column, const std::string &columnName, const std::string &why) {
    std::string where = "line " + std::to_string(line) + ", column " + std::to_string(column);
    if (!columnName.empty()) where += " (" + columnName + ")";
    return refuse(where + ": " + why);
}

bool TableCsvImport::run(const std::string &csvPath, const std::string &tablePath) {
    message_.clear();
    rowCount_ = 0;
    tableWritten_ = false;
    fieldOfColumn_.clear();
    columnNames_.clear();

    const std::string lockPath = LockFile::pathForTable(tablePath, cp_);
    HeldLock lock(lockPath, cp_);
    switch (lock.take()) {
    case LockFile::Result::Created:
        break;
    case LockFile::Result::AlreadyExists:
        return refuse("the table is open in an editor (its lock file " + platform::toUtf8(lockPath, cp_) +
                      " exists)");
    case LockFile::Result::Failed:
        return refuse("the lock file " + platform::toUtf8(lockPath, cp_) + " cannot be created");
    }
    const bool imported = importLocked(csvPath, tablePath);
    if (lock.release()) return imported;
    // A lock left behind would refuse every later import of the table.
    const std::string why = "its lock file " + platform::toUtf8(lockPath, cp_) + " could not be removed (" +
                            std::strerror(errno) + "): remove it once no editor has the table open";
    return refuse(imported || message_.empty() ? why : message_ + "; " + why);
}

bool TableCsvImport::importLocked(const std::string &csvPath, const std::string &tablePath) {
    const std::optional<std::string> text = platform::Fs(cp_).readFile(csvPath);
    if (!text) return refuse("the CSV file " + platform::toUtf8(csvPath, cp_) + " cannot be read");

    dbf::DbfTable layout;
    if (!readLayout(tablePath, layout))
        return refuse("the table " + platform::toUtf8(tablePath, cp_) + " cannot be read");
    textCp_ = codePages_.resolve(layout.languageDriver);

    CsvReader reader(*text);
    CsvReader::Record header;
    if (!reader.next(header)) {
        if (reader.hasError())
            return refuse(reader.error().line, reader.error().column, "", reader.error().what);
        return refuse("the CSV file is empty: its first line must name the columns");
    }
    if (!mapColumns(header.fields, header.lines, layout)) return false;

    return writeRows(reader, layout, tablePath);
}

// Streams the rows into the new table: each CSV row becomes a record at
// once, no model of the table is built. The file takes the place of the
// table only when every row was stored; a refused row leaves it untouched.
bool TableCsvImport::writeRows(CsvReader &reader, const dbf::DbfTable &layout, const std::string &tablePath) {
    platform::SafeFile out(tablePath, cp_);
    if (!out.isOpen()) {
        TableFile(ui_, cp_).reportOpenFailure(tablePath, "wb", 0);
        return refuse("the table " + platform::toUtf8(tablePath, cp_) + " cannot be written");
    }
    dbf::DbfTable header = layout;
    header.recordCount = 0;
    if (header.recordLength <= 0) header.recordLength = header.computedRecordLength();
    // The record count is written again at the end, when it is known.
    dbf::Dbf::writeHeader(out.file(), header);

    std::string run;
    run.reserve(kRunBytes + static_cast<std::size_t>(header.recordLength));
    std::vector<std::string> cells(static_cast<std::size_t>(layout.fieldCount()));
    std::size_t rows = 0;
    CsvReader::Record record;
    std::string why;
    while (reader.next(record)) {
        const long line = record.lines.front();
        if (record.fields.size() != fieldOfColumn_.size()) {
            const int column = static_cast<int>(std::min(record.fields.size(), fieldOfColumn_.size())) + 1;
            return refuse(line, column, "",
                          "the row has " + std::to_string(record.fields.size()) +
                              " values but the first line names " + std::to_string(fieldOfColumn_.size()) +
                              " columns");
        }
        for (std::string &cell : cells)
            cell.clear();
        for (std::size_t column = 0; column < record.fields.size(); ++column) {
            const int field = fieldOfColumn_[column];
            if (!convertValue(record.fields[column], layout.fields[static_cast<std::size_t>(field)],
                              cells[static_cast<std::size_t>(field)], why))
                return refuse(record.lines[column], static_cast<int>(column) + 1, columnNames_[column], why);
        }
        appendRecord(layout, cells, static_cast<std::size_t>(header.recordLength), run);
        ++rows;
        if (run.size() >= kRunBytes) {
            out.write(run);
            run.clear();
        }
    }
    if (reader.hasError()) {
        const CsvReader::Error &error = reader.error();
        const std::size_t column = static_cast<std::size_t>(error.column - 1);
        return refuse(error.line, error.column, column < columnNames_.size() ? columnNames_[column] : "",
                      error.what);
    }
    out.write(run);
    header.recordCount = static_cast<std::uint32_t>(rows);
    std::fseek(out.file(), 0, SEEK_SET);
    dbf::Dbf::writeHeader(out.file(), header);
    if (!out.commit()) {
        TableFile(ui_, cp_).reportOpenFailure(tablePath, "wb", out.failedAfterOpening() ? out.error() : 0);
        return refuse("the table " + platform::toUtf8(tablePath, cp_) + " cannot be written");
    }
    rowCount_ = rows;
    tableWritten_ = true;
    return true;
}

// The record of checked cells: texts padded to their fields, numbers (which
// fit and read back exactly) right-aligned, empty numbers blank.
void TableCsvImport::appendRecord(const dbf::DbfTable &layout, const std::vector<std::string> &cells,
                                  std::size_t recordLength, std::string &run) {
    const std::size_t start = run.size();
    run += ' ';
    for (std::size_t i = 0; i < layout.fields.size(); ++i) {
        const std::size_t length = static_cast<std::size_t>(std::max(layout.fields[i].length, 0));
        const std::string &cell = cells[i];
        const std::size_t kept = std::min(cell.size(), length);
        if (TableModel::isNumeric(layout.fields[i])) {
            run.append(length - kept, ' ');
            run.append(cell, 0, kept);
        } else {
            run.append(cell, 0, kept);
            run.append(length - kept, ' ');
        }
    }
    // A header from another program may give a record length that differs
    // from the sum of the field lengths: the file keeps its own.
    run.resize(start + recordLength, ' ');
}

bool TableCsvImport::readLayout(const std::string &tablePath, dbf::DbfTable &layout) {
    platform::UiDbfHost host(ui_, cp_);
    const dbf::Dbf dbf(tableDialect(), host);
    // Refused as the grid refuses a table: the library's message, then the editor's.
    const std::unique_ptr<std::FILE, FileCloser> file(dbf.openFile(tablePath, "rb"));
    if (!file) {
        ui_.showMessage(std::string(texts::kErrorTitle), texts::text(texts::kCannotOpenTable, {tablePath}));
        return false;
    }
    if (!dbf.readHeader(tablePath, file.get(), layout)) {
        ui_.showMessage(std::string(texts::kErrorTitle), texts::text(texts::kCannotReadTable, {tablePath}));
        return false;
    }
    layout.updateOffsets();
    return true;
}

bool TableCsvImport::mapColumns(const std::vector<std::string> &names, const std::vector<long> &lines,
                                const dbf::DbfTable &layout) {
    std::vector<int> columnOfField(static_cast<std::size_t>(layout.fieldCount()), 0);
    for (std::size_t column = 0; column < names.size(); ++column) {
        const std::string &name = names[column];
        const int columnNumber = static_cast<int>(column) + 1;
        const int field = platform::isRepresentable(name, textCp_)
                              ? layout.fieldNumber(platform::toCodePage(name, textCp_))
                              : 0;
        if (field == 0)
            return refuse(lines[column], columnNumber, "",
                          "the column " + shown(name) + " names no field of the table");
        int &earlier = columnOfField[static_cast<std::size_t>(field - 1)];
        if (earlier != 0)
            return refuse(lines[column], columnNumber, "",
                          "the column " + shown(name) + " names the same field as column " +
                              std::to_string(earlier));
        earlier = columnNumber;
        fieldOfColumn_.push_back(field - 1);
        columnNames_.push_back(name);
    }
    return true;
}

// The cell text for a CSV value, or false with the reason why the value
// cannot be stored unchanged.
bool TableCsvImport::convertValue(const std::string &utf8, const dbf::DbfField &field, std::string &cell,
                                  std::string &why) const {
    // ASCII is the same bytes in the code page.
    const bool ascii = isAscii(utf8);
    converted_.clear();
    if (!ascii && !platform::appendExactCodePage(converted_, utf8, textCp_)) {
        why = "the value " + shown(utf8) + " has a character that " + platform::codePageName(textCp_) +
              " cannot hold";
        return false;
    }
    if (utf8.find('\0') != std::string::npos) {
        why = "the value " + shown(utf8) + " holds a zero byte, which ends a value in a table";
        return false;
    }
    const std::string_view bytes = ascii ? std::string_view(utf8) : std::string_view(converted_);
    const std::size_t length = static_cast<std::size_t>(std::max(field.length, 0));

    if (!TableModel::isNumeric(field)) {
        // Trailing blanks are the field's padding: they are not kept anyway.
        const std::string_view kept = platform::trimRight(bytes, " ");
        if (kept.size() > length) {
            why = "the value " + shown(utf8) + " has " + std::to_string(kept.size()) +
                  " characters, the field holds " + std::to_string(length);
            return false;
        }
        cell.assign(kept);
        return true;
    }

    if (isBlank(bytes)) {
        cell.clear();
        return true;
    }
    const std::optional<std::string> number = DecimalText::rounded(bytes, field.decimals);
    if (!number) {
        why = "the value " + shown(utf8) + " is not a number (the decimal separator is a point)";
        return false;
    }
    if (number->size() > length) {
        why = "the number " + shown(utf8) + " needs " + std::to_string(number->size()) +
              " characters with its decimals, the field holds " + std::to_string(length);
        return false;
    }
    // The table stores what the library writes for the number; refuse a
    // number with more digits than that keeps exactly.
    if (significantDigits(*number) > kExactDigits &&
        std::string(platform::trimLeft(TableModel::formatCell(*number, field), " ")) != *number) {
        why = "the number " + shown(utf8) + " has more digits than the table can keep exactly";
        return false;
    }
    cell = *number;
    return true;
}

} // namespace editor
