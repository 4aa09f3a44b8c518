#include "RowList.h"

#include "TableCodePage.h"
#include "TableFile.h"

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

std::string_view trimRight(std::string_view text)
{
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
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
    picked_ = 0;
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
    return trimRight(rows_.cell(static_cast<std::size_t>(row - 1), column - 1));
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
    if (row >= 1 && row <= rowCount())
        picked_ = row;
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

} // namespace editor
