#include "RowList.h"

#include "TableCodePage.h"
#include "TableFile.h"

#include "editor/lang/GridoTexts.h"

#include "platform/TextTrim.h"
#include "platform/Ui.h"

#include <algorithm>

namespace editor {

namespace {

char upperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string upperAscii(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) { return upperAscii(c); });
    return upper;
}

} // namespace

std::optional<std::string> PickedRow::value(std::string_view fieldName) const
{
    const std::string wanted = upperAscii(fieldName);
    for (std::size_t i = 0; i < layout.fields.size() && i < values.size(); ++i) {
        if (upperAscii(layout.fields[i].name) == wanted)
            return values[i];
    }
    return std::nullopt;
}

bool RowList::load(const std::string &path, platform::Ui &ui, platform::CodePage codePage) {
    const platform::WaitCursor wait(ui);
    layout_ = dbf::DbfTable();
    rows_ = RowStore();
    path_ = path;
    picked_ = 0;
    searchFrom_ = 1;
    codePage_ = codePage;
    dbf::DbfTable layout;
    RowStore rows;
    if (!TableFile(ui, platform::CodePage::Windows1250).read(path, layout, rows))
        return false;
    codePage_ = TableCodePage::fromLanguageDriver(layout.languageDriver).value_or(codePage);
    layout_ = std::move(layout);
    rows_ = std::move(rows);
    return true;
}

std::string_view RowList::cell(int row, int column) const
{
    if (row < 1 || row > rowCount() || column < 1 || column > columnCount())
        return {};
    return platform::trimRight(rows_.cell(static_cast<std::size_t>(row - 1), column - 1), " ");
}

std::string RowList::columnTitle(int column) const
{
    return column >= 1 && column <= columnCount() ? layout_.fields[static_cast<std::size_t>(column - 1)].name
                                                  : std::string();
}

bool RowList::isRightAligned(int column) const
{
    return column >= 1 && column <= columnCount() && layout_.fields[static_cast<std::size_t>(column - 1)].type == 'N';
}

int RowList::columnChars(int column) const
{
    if (column < 1 || column > columnCount())
        return 0;
    const dbf::DbfField &field = layout_.fields[static_cast<std::size_t>(column - 1)];
    return std::max(static_cast<int>(field.length), static_cast<int>(field.name.size()));
}

void RowList::pickRow(int row)
{
    picked_ = row >= 1 && row <= rowCount() ? row : 0;
}

std::optional<PickedRow> RowList::picked() const
{
    if (picked_ < 1)
        return std::nullopt;
    PickedRow row{layout_, {}, codePage_};
    for (int column = 1; column <= columnCount(); ++column)
        row.values.emplace_back(cell(picked_, column));
    row.layout.values = row.values;
    return row;
}

int RowList::find(std::string_view text, int fromRow) const
{
    const std::string wanted = upperAscii(text);
    for (int row = std::max(fromRow, 1); row <= rowCount(); ++row) {
        for (int column = 1; column <= columnCount(); ++column) {
            if (upperAscii(cell(row, column)).find(wanted) != std::string::npos)
                return row;
        }
    }
    return 0;
}

int RowList::findNext(std::string_view text, platform::Ui &ui) {
    const int row = find(text, searchFrom_);
    if (row == 0) {
        // The message is the editor's text; the searched text is the table's.
        const std::string searched = convertText(text, codePage_, platform::CodePage::Windows1250);
        ui.showMessage(texts::text(texts::kErrorTitle), texts::text(texts::kValueNotFound, {searched}),
                       platform::MessageIcon::Exclamation);
        return 0;
    }
    picked_ = row;
    searchFrom_ = row + 1;
    return row;
}

} // namespace editor
