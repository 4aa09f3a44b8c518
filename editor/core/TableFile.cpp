/*
 * Moves tables between disk and memory. readRecords opens the file, reads its header into the
 * layout and streams the records to a callback in runs of about 1 MiB. read uses that stream to
 * fill a RowStore and shows progress the user can cancel. write formats each model row through the
 * library, pads it to the record length and writes it through SafeFile. Open, read and commit
 * failures are shown through the Ui, and cancelled_ and overflows_ describe only the last call.
 */
#include "TableFile.h"

#include "ProgressSteps.h"
#include "RecordSplitter.h"
#include "TableDialect.h"
#include "TableModel.h"
#include "editor/lang/GridoTexts.h"
#include "platform/UiDbfHost.h"

#include "platform/SafeFile.h"
#include "platform/Ui.h"

#include <algorithm>
#include <memory>
#include <new>

namespace editor {

namespace {

// Records are read and written in runs of about this many bytes.
constexpr std::size_t kRunBytes = 1 << 20;

// Lets unique_ptr close the library's FILE on every return from readRecords, including the
// bad_alloc path.
struct FileCloser {
    void operator()(std::FILE *file) const { std::fclose(file); }
};

// Blanks the slots of the numeric fields whose values are empty (the
// library writes them as 0).
void blankEmptyNumbers(const dbf::DbfTable &table, std::string &record) {
    for (std::size_t i = 0; i < table.fields.size(); ++i) {
        const dbf::DbfField &field = table.fields[i];
        // Byte 0 of a record is the deletion flag, so a field's slot starts one past its offset.
        // For example, offset 10 and length 5 blanks bytes 11 to 15.
        if (TableModel::isNumeric(field) && table.values[i].empty())
            record.replace(1 + static_cast<std::size_t>(field.offset), static_cast<std::size_t>(field.length),
                           static_cast<std::size_t>(field.length), ' ');
    }
}

} // namespace

TableFile::TableFile(platform::Ui &ui, platform::CodePage cp) : ui_(ui), cp_(cp) {}

bool TableFile::read(const std::string &path, dbf::DbfTable &layout, RowStore &rows) {
    cancelled_ = false;
    std::unique_ptr<platform::Progress> progress;
    std::unique_ptr<ProgressSteps> steps;
    std::unique_ptr<RecordSplitter> splitter;
    const bool read = readRecords(path, layout, [&](std::string_view record) {
        // Set up on the first record only, after readRecords has filled the layout from the
        // header, so recordCount is known for reserve and for the progress steps.
        if (!splitter) {
            rows = RowStore(layout.fieldCount());
            rows.reserve(layout.recordCount);
            splitter = std::make_unique<RecordSplitter>(layout, tableDialect().trimLineFeeds);
            progress = ui_.beginProgress(texts::text(texts::kLoading, {path}));
            steps = std::make_unique<ProgressSteps>(*progress, layout.recordCount);
        }
        rows.appendRowViews(splitter->split(record));
        // A false step means the user cancelled. Returning false then stops readRecords, which
        // gives false without a message.
        if (steps->add()) return true;
        cancelled_ = true;
        return false;
    });
    // A failed or cancelled read leaves rows empty rather than partly filled.
    if (!read || cancelled_) {
        rows = RowStore();
        return false;
    }
    // A table with no records never calls the callback, but rows still needs the layout's field
    // count.
    if (!splitter) rows = RowStore(layout.fieldCount());
    // The count becomes the records actually read, which is fewer than the header's when the file
    // ends early.
    layout.recordCount = static_cast<std::uint32_t>(rows.rowCount());
    return true;
}

bool TableFile::readRecords(const std::string &path, dbf::DbfTable &layout,
                            const std::function<bool(std::string_view)> &record) {
    platform::UiDbfHost host(ui_, cp_);
    const dbf::Dbf dbf(tableDialect(), host);
    const std::unique_ptr<std::FILE, FileCloser> file(dbf.openFile(path, "rb"));
    if (!file) {
        ui_.showMessage(std::string(texts::kErrorTitle), texts::text(texts::kCannotOpenTable, {path}));
        return false;
    }
    if (!dbf.readHeader(path, file.get(), layout)) {
        ui_.showMessage(std::string(texts::kErrorTitle), texts::text(texts::kCannotReadTable, {path}));
        return false;
    }

    try {
        const std::size_t recordLength = static_cast<std::size_t>(std::max(layout.recordLength, 0));
        // With no records or a zero record length there is nothing to read, and the header alone
        // counts as success.
        if (recordLength == 0 || layout.recordCount == 0) return true;
        // For example, a record length of 300 gives 1048576 / 300 = 3495 records per run. A record
        // longer than 1 MiB still gives one record per run.
        const std::size_t perRun = std::max<std::size_t>(1, kRunBytes / recordLength);
        std::string run;
        std::uint64_t remaining = layout.recordCount;
        while (remaining > 0) {
            const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(remaining, perRun));
            const std::size_t got = dbf::Dbf::readBlock(run, wanted * recordLength, file.get());
            if (got == 0) break;
            // A file that ends inside a record gives that record cut.
            const std::size_t records = (got + recordLength - 1) / recordLength;
            for (std::size_t r = 0; r < records; ++r) {
                if (!record(std::string_view(run).substr(r * recordLength, recordLength))) return false;
            }
            remaining -= records;
            // A short block means the file has ended, so the loop stops even though records remain
            // by the header's count.
            if (got < wanted * recordLength) break;
        }
    } catch (const std::bad_alloc &) {
        // A run too large for memory is told as a table that cannot be read.
        ui_.showMessage(std::string(texts::kErrorTitle), texts::text(texts::kCannotReadTable, {path}));
        return false;
    }
    return true;
}

bool TableFile::write(const std::string &path, const TableModel &model, EmptyNumbers emptyNumbers) {
    overflows_.clear();
    cancelled_ = false;
    platform::SafeFile out(path, cp_);
    if (!out.isOpen()) {
        reportOpenFailure(path, "wb", 0);
        return false;
    }

    dbf::DbfTable table = model.table();
    // The header's count comes from the model's rows, not from the count loaded earlier.
    table.recordCount = static_cast<std::uint32_t>(model.rowCount());
    // A header without a positive record length takes the sum of the field lengths instead.
    if (table.recordLength <= 0) table.recordLength = table.computedRecordLength();
    const std::size_t recordLength = static_cast<std::size_t>(table.recordLength);
    dbf::Dbf::writeHeader(out.file(), table);

    std::string run;
    run.reserve(kRunBytes + recordLength);
    const std::unique_ptr<platform::Progress> progress =
        ui_.beginProgress(texts::text(texts::kSaving, {path}));
    ProgressSteps steps(*progress, static_cast<std::uint64_t>(model.rowCount()));
    for (int row = 1; row <= model.rowCount(); ++row) {
        // readRowValues loads the row into table.values. formatRecord then turns them into record
        // text and lists the columns whose numbers did not fit.
        model.readRowValues(row, table);
        dbf::FormattedRecord record = dbf::Dbf::formatRecord(table);
        for (int column : record.overflowFields)
            overflows_.add(row, column);
        if (emptyNumbers == EmptyNumbers::Blank) blankEmptyNumbers(table, record.text);
        // A header from another program may give a record length that differs
        // from the sum of the field lengths: the file keeps its own.
        record.text.resize(recordLength, ' ');
        run += record.text;
        if (run.size() >= kRunBytes) {
            out.write(run);
            run.clear();
        }
        if (!steps.add()) {
            // The new file is dropped; the table on disk stays as it was.
            cancelled_ = true;
            overflows_.clear();
            return false;
        }
    }
    out.write(run);
    // A failed commit means no table was written, so the overflows are dropped. The errno is
    // passed only when the failure came after opening.
    if (!out.commit()) {
        overflows_.clear();
        reportOpenFailure(path, "wb", out.failedAfterOpening() ? out.error() : 0);
        return false;
    }
    // Overflows are reported once, in one message, and only after the new file has replaced the
    // table.
    if (!overflows_.empty()) overflows_.report(ui_, model);
    return true;
}

// A failure that came after the file was opened (a full disk, an I/O error,
// a refused rename) gets its reason below the open-failure text, so the
// user knows that opening was not what failed.
void TableFile::reportOpenFailure(const std::string &path, const char *mode, int errorAfterOpening) {
    // The dialect's open-failure text is filled with the path and the fopen mode.
    const dbf::DbfDialect &dialect = tableDialect();
    const std::string message = dbf::formatMessage(dialect.openFailed, {path, mode});
    ui_.showMessage(dialect.errorTitle,
                    errorAfterOpening != 0 ? texts::withReason(message, errorAfterOpening) : message);
}

} // namespace editor
