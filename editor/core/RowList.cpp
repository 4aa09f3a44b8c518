/*
 * Holds one table read whole for a pick list: its layout and a RowStore of its rows, served
 * 1-based with trailing blanks cut. The picked row and the row the next search starts at are kept
 * between calls. find() and findNext() both run sweep(), the first with a silent progress and the
 * second with a visible one, whose cancel it tells apart from a miss.
 */
#include "RowList.h"

#include "AsciiFold.h"
#include "ProgressSteps.h"
#include "TableCodePage.h"
#include "TableFile.h"

#include "editor/lang/GridoTexts.h"

#include "platform/TextTrim.h"
#include "platform/Ui.h"

#include <algorithm>
#include <memory>

namespace editor {

// Names are compared upper-cased and the first matching field wins; fields past the last value are
// not looked at.
std::optional<std::string> PickedRow::value(std::string_view fieldName) const {
    const std::string wanted = AsciiFold::upper(fieldName);
    for (std::size_t i = 0; i < layout.fields.size() && i < values.size(); ++i) {
        if (AsciiFold::upper(layout.fields[i].name) == wanted) return values[i];
    }
    return std::nullopt;
}

bool RowList::load(const std::string &path, platform::Ui &ui, platform::CodePage codePage) {
    const platform::WaitCursor wait(ui);
    // Everything is reset first, so a failed read below leaves an empty list with no pick and the
    // given code page.
    layout_ = dbf::DbfTable();
    rows_ = RowStore();
    path_ = path;
    picked_ = 0;
    searchFrom_ = 1;
    codePage_ = codePage;
    dbf::DbfTable layout;
    RowStore rows;
    // The table is read into locals and moved in only after the read succeeds.
    if (!TableFile(ui, platform::CodePage::Windows1250).read(path, layout, rows)) return false;
    // A code page named by the header wins over the caller's.
    codePage_ = TableCodePage::fromLanguageDriver(layout.languageDriver).value_or(codePage);
    layout_ = std::move(layout);
    rows_ = std::move(rows);
    return true;
}

std::string_view RowList::cell(int row, int column) const {
    if (row < 1 || row > rowCount() || column < 1 || column > columnCount()) return {};
    // Rows and columns are 1-based here and 0-based in the store; anything out of range gives an
    // empty view.
    return platform::trimRight(rows_.cell(static_cast<std::size_t>(row - 1), column - 1), " ");
}

std::string RowList::columnTitle(int column) const {
    return column >= 1 && column <= columnCount() ? layout_.fields[static_cast<std::size_t>(column - 1)].name
                                                  : std::string();
}

bool RowList::isRightAligned(int column) const {
    return column >= 1 && column <= columnCount() &&
           layout_.fields[static_cast<std::size_t>(column - 1)].type == 'N';
}

int RowList::columnChars(int column) const {
    if (column < 1 || column > columnCount()) return 0;
    const dbf::DbfField &field = layout_.fields[static_cast<std::size_t>(column - 1)];
    // A field of length 3 named PRICE gives 5.
    return std::max(static_cast<int>(field.length), static_cast<int>(field.name.size()));
}

void RowList::pickRow(int row) {
    picked_ = row >= 1 && row <= rowCount() ? row : 0;
}

std::optional<PickedRow> RowList::picked() const {
    if (picked_ < 1) return std::nullopt;
    PickedRow row{layout_, {}, codePage_};
    for (int column = 1; column <= columnCount(); ++column)
        row.values.emplace_back(cell(picked_, column));
    // The copied layout carries the values too.
    row.layout.values = row.values;
    return row;
}

int RowList::find(std::string_view text, int fromRow) const {
    platform::SilentProgress progress;
    ProgressSteps steps(progress, static_cast<std::uint64_t>(rowCount()));
    return sweep(text, fromRow, steps);
}

int RowList::sweep(std::string_view text, int fromRow, ProgressSteps &steps) const {
    const std::string wanted = AsciiFold::upper(text);
    for (int row = std::max(fromRow, 1); row <= rowCount(); ++row) {
        // An empty text is in every cell; a row without cells has none.
        for (int column = 1; column <= columnCount(); ++column) {
            if (AsciiFold::contains(cell(row, column), wanted)) return row;
        }
        // A cancel ends the sweep with 0, as a miss does; findNext() tells them apart through
        // steps.cancelled().
        if (!steps.add()) return 0;
    }
    return 0;
}

int RowList::findNext(std::string_view text, platform::Ui &ui) {
    const std::unique_ptr<platform::Progress> progress = ui.beginProgress(texts::text(texts::kFinding));
    const int first = std::max(searchFrom_, 1);
    // Steps count the rows left. After a hit on the last row, searchFrom_ is rowCount() + 1, which
    // gives 0 steps and a miss.
    ProgressSteps steps(*progress, static_cast<std::uint64_t>(std::max(rowCount() - first + 1, 0)));
    const int row = sweep(text, first, steps);
    // A search the user cancels tells nothing and keeps the pick.
    if (steps.cancelled()) return 0;
    // searchFrom_ stays put after a miss, so further calls miss too until restartFind().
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
