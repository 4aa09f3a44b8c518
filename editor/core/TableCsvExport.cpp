#include "TableCsvExport.h"

#include "CsvWriter.h"
#include "RowStore.h"
#include "TableFile.h"
#include "TableModel.h"

#include "platform/SafeFile.h"
#include "platform/TextTrim.h"

namespace editor {

namespace {

// The CSV text is handed on in pieces of about this size.
constexpr std::size_t kChunkBytes = 1 << 20;

// The numeric types: N, and F for floating point.
bool isSpreadsheetNumber(const dbf::DbfField &field) {
    return field.type == 'N' || field.type == 'F';
}

} // namespace

bool TableCsvExport::writeTo(const std::string &tablePath, const Sink &sink)
{
    dbf::DbfTable layout;
    RowStore rows;
    if (!TableFile(ui_, cp_).read(tablePath, layout, rows))
        return false;

    const platform::CodePage textCp = codePages_.resolve(layout.languageDriver);
    std::string chunk;
    chunk.reserve(kChunkBytes + 4096);
    CsvWriter csv(chunk);
    for (const dbf::DbfField &field : layout.fields)
        csv.addField(platform::toUtf8(field.name, textCp));
    csv.endRecord();

    // Each value goes out as the grid shows it after loading: trailing blanks
    // removed, leading blanks of a text kept. A number goes without the
    // blanks that right-align it in its field, so that it is unquoted and a
    // spreadsheet reads it as a number.
    std::vector<bool> numeric;
    for (const dbf::DbfField &field : layout.fields)
        numeric.push_back(isSpreadsheetNumber(field));
    std::string utf8;
    for (std::size_t row = 0; row < rows.rowCount(); ++row) {
        for (int column = 0; column < layout.fieldCount(); ++column) {
            std::string_view cell = rows.cell(row, column);
            if (numeric[static_cast<std::size_t>(column)]) cell = platform::trim(cell, " ");
            utf8 = platform::toUtf8(cell, textCp);
            csv.addField(utf8);
        }
        csv.endRecord();
        if (chunk.size() >= kChunkBytes) {
            if (!sink(chunk))
                return false;
            chunk.clear();
        }
    }
    return sink(chunk);
}

bool TableCsvExport::write(const std::string &tablePath, std::ostream &out)
{
    const bool written = writeTo(tablePath, [&out](std::string_view bytes) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return static_cast<bool>(out);
    });
    out.flush();
    return written && static_cast<bool>(out);
}

bool TableCsvExport::writeFile(const std::string &tablePath, const std::string &csvPath)
{
    platform::SafeFile file(csvPath, cp_);
    if (!file.isOpen())
        return false;
    if (!writeTo(tablePath, [&file](std::string_view bytes) { return file.write(bytes); }))
        return false;
    return file.commit();
}

} // namespace editor
