#include "TableCsvExport.h"

#include "CsvWriter.h"
#include "RecordSplitter.h"
#include "TableDialect.h"
#include "TableFile.h"

#include "platform/SafeFile.h"
#include "platform/TextTrim.h"

#include <memory>
#include <vector>

namespace editor {

namespace {

// The CSV text is handed on in pieces of about this size.
constexpr std::size_t kChunkBytes = 1 << 20;

// The numeric types: N, and F for floating point.
bool isSpreadsheetNumber(const dbf::DbfField &field) {
    return field.type == 'N' || field.type == 'F';
}

} // namespace

bool TableCsvExport::writeTo(const std::string &tablePath, const Sink &sink) {
    // The records stream from the table to the sink, a run at a time: no
    // model of the table is built.
    dbf::DbfTable layout;
    std::string chunk;
    chunk.reserve(kChunkBytes + 4096);
    CsvWriter csv(chunk);
    std::unique_ptr<RecordSplitter> splitter;
    std::vector<bool> numeric;
    platform::CodePage textCp = cp_;
    std::string utf8;
    bool sinkFailed = false;

    const auto writeRecord = [&](std::string_view record) {
        if (!splitter) start(layout, csv, splitter, numeric, textCp);
        const std::vector<std::string_view> &cells = splitter->split(record);
        for (std::size_t column = 0; column < cells.size(); ++column) {
            // Each value goes out as the grid shows it after loading:
            // trailing blanks removed, leading blanks of a text kept. A number
            // goes without the blanks that right-align it in its field, so
            // that it is unquoted and a spreadsheet reads it as a number.
            const std::string_view cell =
                numeric[column] ? platform::trim(cells[column], " ") : cells[column];
            utf8.clear();
            platform::appendUtf8(utf8, cell, textCp);
            csv.addField(utf8);
        }
        csv.endRecord();
        if (chunk.size() < kChunkBytes) return true;
        sinkFailed = !sink(chunk);
        chunk.clear();
        return !sinkFailed;
    };
    if (!TableFile(ui_, cp_).readRecords(tablePath, layout, writeRecord)) return false;
    // A table without records still gets its line of names.
    if (!splitter) start(layout, csv, splitter, numeric, textCp);
    return sink(chunk);
}

void TableCsvExport::start(const dbf::DbfTable &layout, CsvWriter &csv,
                           std::unique_ptr<RecordSplitter> &splitter, std::vector<bool> &numeric,
                           platform::CodePage &textCp) const {
    textCp = codePages_.resolve(layout.languageDriver);
    for (const dbf::DbfField &field : layout.fields) {
        csv.addField(platform::toUtf8(field.name, textCp));
        numeric.push_back(isSpreadsheetNumber(field));
    }
    csv.endRecord();
    splitter = std::make_unique<RecordSplitter>(layout, tableDialect().trimLineFeeds);
}

bool TableCsvExport::write(const std::string &tablePath, std::ostream &out) {
    const bool written = writeTo(tablePath, [&out](std::string_view bytes) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return static_cast<bool>(out);
    });
    out.flush();
    return written && static_cast<bool>(out);
}

bool TableCsvExport::writeFile(const std::string &tablePath, const std::string &csvPath) {
    platform::SafeFile file(csvPath, cp_);
    if (!file.isOpen()) return false;
    if (!writeTo(tablePath, [&file](std::string_view bytes) { return file.write(bytes); })) return false;
    return file.commit();
}

} // namespace editor
