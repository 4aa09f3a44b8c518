/*
 * Moves the block's rows between the table and a text file. writeFile turns the layout and each
 * block row's formatted record into text. copy and cut both call it, and cut then deletes the
 * rows. paste reads the file back, matches its fields to the table's by name and inserts the rows
 * before the current row. Values are cut from each line by the file's own offsets, so the source
 * table's layout may differ from the target's.
 */
#include "BlockClipboard.h"

#include "ChangeScope.h"
#include "NumberOverflows.h"
#include "TableModel.h"
#include "editor/lang/GridoTexts.h"

#include "platform/Fs.h"
#include "platform/SafeFile.h"
#include "platform/TextTrim.h"
#include "platform/Ui.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

namespace editor {

namespace {

// One field line of the file. offset counts from the first byte after the record's leading flag
// byte.
struct ClipField {
    std::string name;
    char type = 'C';
    int length = 0;
    int decimals = 0;
    int offset = 0;
};

bool readLine(std::istream &in, std::string &line) {
    if (!std::getline(in, line)) return false;
    // getline already drops the '\n'; removing the '\r' as well makes CR LF and LF lines read
    // alike.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

bool parseCounts(const std::string &line, int &rows, int &fields) {
    // Only the first kMaxHeaderLine bytes are parsed, and two integers must be found there.
    std::istringstream in(line.substr(0, BlockClipboard::kMaxHeaderLine));
    return static_cast<bool>(in >> rows >> fields);
}

bool parseField(const std::string &line, ClipField &field) {
    std::istringstream in(line);
    // The name is read as one word, and a line missing any of the five values fails the whole
    // paste.
    return static_cast<bool>(in >> field.name >> field.type >> field.length >> field.decimals >>
                             field.offset);
}

std::string valueAt(std::string_view record, const ClipField &field) {
    // The 1 skips the flag byte, and a negative offset counts as 0. A field beyond the line's end
    // is empty; one cut short by the end gets what remains (offset 3, length 5 takes bytes 4 to
    // 8).
    const std::size_t start = 1 + static_cast<std::size_t>(std::max(field.offset, 0));
    if (start >= record.size() || field.length <= 0) return {};
    return std::string(
        platform::trimRight(record.substr(start, static_cast<std::size_t>(field.length)), " "));
}

} // namespace

BlockClipboard::BlockClipboard(TableModel &model, platform::Ui &ui, std::string folder, platform::CodePage cp)
    : model_(model), ui_(ui), folder_(std::move(folder)), cp_(cp) {}

std::string BlockClipboard::filePath() const {
    return platform::Fs::join(folder_, kFileName);
}

bool BlockClipboard::fileExists() const {
    return platform::Fs(cp_).fileExists(filePath());
}

bool BlockClipboard::writeFile() {
    const dbf::DbfTable &layout = model_.table();
    const auto [first, last] = model_.blockRows();
    // A block whose end is before its start gives 0 rows: the header is still written and no row
    // follows.
    const int rows = std::max(last - first + 1, 0);

    std::string content = std::to_string(rows) + " " + std::to_string(layout.fieldCount()) + "\r\n";
    for (const dbf::DbfField &field : layout.fields) {
        content += field.name + " " + std::string(1, field.type) + " " + std::to_string(field.length) + " " +
                   std::to_string(field.decimals) + " " + std::to_string(field.offset) + "\r\n";
    }
    // The scratch copy receives each row's values, so formatRecord works with the table's own
    // field lengths.
    dbf::DbfTable record = layout;
    NumberOverflows overflows;
    for (int row = first; row <= last; ++row) {
        model_.readRowValues(row, record);
        dbf::FormattedRecord formatted = dbf::Dbf::formatRecord(record);
        // The row is still written, its overflowing numbers as asterisks; the cells are only
        // collected here.
        for (int column : formatted.overflowFields)
            overflows.add(row, column);
        std::string &image = formatted.text;
        // A line break inside a value would split the record over two lines.
        std::replace(image.begin(), image.end(), '\r', ' ');
        std::replace(image.begin(), image.end(), '\n', ' ');
        content += image + "\r\n";
    }

    platform::SafeFile file(filePath(), cp_);
    // Either a failed write or a failed commit shows the cannot-open message for mode "w". The
    // reason is added only when the failure happened after opening.
    if (!file.write(content) || !file.commit()) {
        const std::string message = texts::text(texts::kCannotOpenInMode, {filePath(), "w"});
        ui_.showMessage(std::string(texts::kErrorTitle),
                        file.failedAfterOpening() ? texts::withReason(message, file.error()) : message,
                        platform::MessageIcon::Exclamation);
        return false;
    }
    // The file is already written at this point, but returning false keeps cut from deleting rows.
    if (!overflows.empty()) {
        overflows.report(ui_, model_);
        return false;
    }
    return true;
}

bool BlockClipboard::copy() {
    if (!model_.hasTable()) return false;
    return writeFile();
}

bool BlockClipboard::cut() {
    if (!model_.hasTable() || !writeFile()) return false;
    ChangeScope change(model_, texts::kChangeCut);
    model_.hideBlock();
    model_.observer().makeRowVisible(model_.blockStart());
    {
        platform::WaitCursor wait(ui_);
        const auto [first, last] = model_.blockRows();
        // Rows go from the block's end upwards, and only while more than one
        // row is left: cutting every row keeps the block's first row.
        const int deletable = std::min(std::max(last - first + 1, 0), model_.rowCount() - 1);
        if (deletable > 0) model_.deleteRows(last - deletable + 1, deletable);
    }
    // When the current row now lies past the end, it moves to the last row, or to row 1 when none
    // are left, keeping its column.
    if (model_.currentRow() > model_.rowCount())
        model_.setCurrentCell(std::max(model_.rowCount(), 1), model_.currentColumn());
    model_.observer().makeRowVisible(model_.currentRow());
    model_.showCell();
    return true;
}

bool BlockClipboard::paste() {
    // A pending cell edit is stored before anything else, even when no table is open.
    model_.commitCell();
    if (!model_.hasTable()) return false;
    std::ifstream in(platform::Fs(cp_).nativePath(filePath()), std::ios::binary);
    if (!in) {
        ui_.showMessage(std::string(texts::kErrorTitle),
                        texts::text(texts::kCannotOpenInMode, {filePath(), "r"}),
                        platform::MessageIcon::Exclamation);
        return false;
    }

    std::string line;
    int rowCount = 0;
    int fieldCount = 0;
    // A missing or malformed count or field line ends the paste with false and no message.
    if (!readLine(in, line) || !parseCounts(line, rowCount, fieldCount)) return false;
    if (fieldCount > kMaxFields) {
        ui_.showMessage(std::string(texts::kErrorTitle), texts::text(texts::kTooManyBlockColumns),
                        platform::MessageIcon::Exclamation);
        return false;
    }
    // A negative field count gives no fields, so nothing matches and the pasted rows are empty.
    std::vector<ClipField> fields(static_cast<std::size_t>(std::max(fieldCount, 0)));
    for (ClipField &field : fields) {
        if (!readLine(in, line) || !parseField(line, field)) return false;
    }

    // For each field of the table, the clipboard field of the same name.
    const dbf::DbfTable &layout = model_.table();
    std::vector<const ClipField *> source(layout.fields.size(), nullptr);
    // A throwaway table, used only for fieldNumber's case-insensitive lookup. When the file names
    // a field twice, the first one wins.
    dbf::DbfTable names;
    for (const ClipField &field : fields)
        names.fields.push_back(
            dbf::DbfField{field.name, field.type, field.length, field.decimals, field.offset});
    for (std::size_t i = 0; i < layout.fields.size(); ++i) {
        const int match = names.fieldNumber(layout.fields[i].name);
        // Table fields with no clipboard counterpart stay empty in every pasted row.
        if (match > 0) source[i] = &fields[static_cast<std::size_t>(match - 1)];
    }

    std::vector<std::vector<std::string>> pasted;
    // Reading stops at the stated row count or at the end of the file, whichever comes first.
    for (int k = 0; k < rowCount && readLine(in, line); ++k) {
        std::vector<std::string> values(layout.fields.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (source[i]) values[i] = valueAt(line, *source[i]);
        }
        pasted.push_back(std::move(values));
    }

    ChangeScope change(model_, texts::kChangePaste);
    // The rows come before the current row, in file order.
    const int at = std::min(model_.currentRow(), model_.rowCount() + 1);
    model_.insertRows(at, pasted);
    model_.showCell();
    return true;
}

} // namespace editor
