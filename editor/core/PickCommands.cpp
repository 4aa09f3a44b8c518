/*
 * Carries out the pick commands by handing row lists and the menu choice to the dialogs and
 * writing the answers into the model. F3 and F6 end in copyPickedRow, which fills the current
 * row's fields from their namesakes and converts code pages. F5 writes one number into the current
 * cell instead, and F4 types a menu code into the cell editor. Every command first commits the
 * cell being typed. referenceChosen_ and databaseChosen_ decide whether a command starts with a
 * file question or goes straight to the rows, and a Cancel in a row list clears them.
 */
#include "PickCommands.h"

#include "ChangeScope.h"
#include "EditorDialogs.h"
#include "PickedFileName.h"
#include "TableCodePage.h"
#include "TableModel.h"
#include "editor/lang/GridoTexts.h"

#include "platform/Fs.h"
#include "platform/TextTrim.h"
#include "platform/Ui.h"

#include <cstdio>
#include <filesystem>

namespace editor {

namespace {

// The longest menu code F4 puts into the cell editor; longer codes are cut.
constexpr std::size_t kMaxCode = 64;

// Only the text is upper-cased, and only its ASCII letters, so the prefix must be given in
// capitals.
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != prefix[i]) return false;
    }
    return true;
}

// The file name without folder and extension; both separators count, since
// the names may come from Windows installations.
std::string fileStem(const std::string &path) {
    const std::size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    // Only the last dot is cut: "EQN_3.old.dbf" gives "EQN_3.old".
    if (dot != std::string::npos) name.erase(dot);
    return name;
}

// Returns the part before the last '/', or empty when there is none.
std::string folderOf(const std::string &path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

} // namespace

PickCommands::PickCommands(TableModel &model, platform::Ui &ui, EditorDialogs &dialogs)
    : model_(model), ui_(ui), dialogs_(dialogs) {}

void PickCommands::setFiles(const std::string &menuPath, const std::string &databaseList,
                            platform::CodePage menuCodePage) {
    menuCodePage_ = menuCodePage;
    menuPath_ = menuPath;
    databaseList_ = databaseList;
    // The menu is read before applyHelp, so the model gets the help texts of the new file.
    menu_.read(menuPath_, ui_);
    menu_.applyHelp(model_);
}

long PickCommands::integerValue(std::string_view text) {
    return AuxiliaryMenu::wordValue(platform::trimLeft(text));
}

bool PickCommands::canAuxiliaryTable() const {
    return model_.hasCurrentCell() && menu_.hasAuxiliaryTable(model_.currentColumn());
}

std::string PickCommands::pickedValue(const std::string &fieldName, const std::string &picked,
                                      const std::string &referencePath) {
    // Only a field named exactly VETA, in any letter case, is renumbered; every other field keeps
    // the picked text.
    if (!startsWithIgnoringCase(fieldName, "VETA") || fieldName.size() != 4) return picked;
    const long record = integerValue(picked);
    const std::string stem = fileStem(referencePath);
    const bool moduleTable = startsWithIgnoringCase(stem, "EQN_") || startsWithIgnoringCase(stem, "IQN_") ||
                             startsWithIgnoringCase(stem, "VQN_");
    if (record > 999 || !moduleTable) return picked;
    // The module number follows the four-character prefix. A module of zero or less leaves the
    // picked text.
    const long module = integerValue(std::string_view(stem).substr(4));
    if (module <= 0) return picked;
    // Example: field "veta", picked "  42" and reference ".../EQN_3.dbf" give record 42, stem
    // "EQN_3" and module 3, so the result is "3042".
    return std::to_string(record + 1000 * module);
}

// Without a current cell there is no row to fill, so nothing changes. Fields of the open table
// with no namesake in the picked row keep their text.
void PickCommands::copyPickedRow(const PickedRow &row) {
    if (!model_.hasCurrentCell()) return;
    for (int column = 1; column <= model_.fieldCount(); ++column) {
        const std::string &name = model_.field(column).name;
        if (const std::optional<std::string> value = row.value(name))
            model_.setCellText(
                model_.currentRow(), column,
                pickedValue(name, convertText(*value, row.codePage, model_.codePage()), referencePath_));
    }
}

// The list is loaded with the open table's code page, which applies when the table's header names
// none.
std::optional<PickedRow> PickCommands::pickRow(const std::string &path) {
    RowList list;
    list.load(path, ui_, model_.codePage());
    if (!dialogs_.runRowList(list)) return std::nullopt;
    return list.picked();
}

// On success the picked row is moved into `row`; on Cancel `row` is left untouched.
bool PickCommands::pickFromReference(PickedRow &row) {
    std::optional<PickedRow> picked = pickRow(referencePath_);
    if (!picked) {
        // Cancelling the row list makes the next F3 ask for the file again.
        referenceChosen_ = false;
        return false;
    }
    row = std::move(*picked);
    return true;
}

// An unsafe name is reported in one message that contains the name, and false tells the caller to
// stop.
bool PickCommands::checkedName(std::string_view name) {
    if (PickedFileName::isSafe(name)) return true;
    ui_.showMessage(std::string(texts::kErrorTitle),
                    texts::text(texts::kUnsafeFileName, {std::string(name)}));
    return false;
}

void PickCommands::referenceFile() {
    // Committing first puts the typed text into its cell before the picked row overwrites the row.
    model_.commitCell();
    // A Cancel in the file dialog changes nothing and ends the command.
    if (!referenceChosen_) {
        platform::FileDialogRequest request;
        request.filter = texts::text(texts::kReferenceFilter);
        request.defaultSuffix = "dbf";
        const std::optional<std::string> path = ui_.openFileName(request);
        if (!path) return;
        referencePath_ = *path;
        referenceChosen_ = true;
    }
    PickedRow row;
    if (pickFromReference(row)) {
        // The ChangeScope is created only around the copy, so a cancelled pick opens none.
        ChangeScope change(model_, texts::kChangeReferenceFile);
        copyPickedRow(row);
    }
    model_.showCell();
}

void PickCommands::auxiliaryMenu() {
    // Cleared first, so every early return below reports that the editor was not filled.
    editorFilled_ = false;
    model_.commitCell();
    if (!model_.hasCurrentCell()) return;
    const std::vector<AuxiliaryMenu::Entry> entries = menu_.entries(model_.currentColumn());
    if (entries.empty()) return;
    const std::optional<std::size_t> chosen = dialogs_.runMenuChoice(entries, menuCodePage_);
    // An index outside the entries is treated like Cancel.
    if (!chosen || *chosen >= entries.size()) return;
    // The cell takes the code when the user leaves it, like typed text.
    const std::string code = entries[*chosen].code.substr(0, kMaxCode);
    // The code is converted from the menu's code page into the table's before it is typed.
    model_.typeText(convertText(code, menuCodePage_, model_.codePage()));
    editorFilled_ = true;
}

// An empty path stands for an unsafe name, after its message.
std::string PickCommands::auxiliaryTablePath(int column) {
    // The auxiliary tables lie beside the menu file that names them.
    const std::string &name = menu_.auxiliaryTable(column);
    if (!checkedName(name)) return {};
    return PickedFileName::join(folderOf(menuPath_), name);
}

void PickCommands::auxiliaryTable() {
    model_.commitCell();
    if (!canAuxiliaryTable()) return;
    const std::string path = auxiliaryTablePath(model_.currentColumn());
    // A table that does not exist ends F5 without a message.
    if (path.empty() || !platform::Fs(platform::CodePage::Windows1250).fileExists(path)) return;
    // The path becomes the shared reference path, so a later F3, once its file is chosen, lists
    // this table.
    referencePath_ = path;
    PickedRow row;
    if (!pickFromReference(row)) return;
    // Only the first value of the picked row is used, as a number: "  0042" becomes "42" in the
    // current cell.
    const std::string first = row.values.empty() ? std::string() : row.values.front();
    ChangeScope change(model_, texts::kChangeAuxiliaryTable);
    model_.setCellText(model_.currentRow(), model_.currentColumn(), std::to_string(integerValue(first)));
    model_.showCell();
}

void PickCommands::databaseList() {
    model_.commitCell();
    const platform::Fs fs(platform::CodePage::Windows1250);
    // After an F6 pick has completed, the database list is skipped and the last table's rows open
    // at once.
    bool askForTable = !databaseChosen_;
    for (;;) {
        if (askForTable) {
            // Without a database list file, F6 does nothing.
            if (databaseList_.empty() || !fs.fileExists(databaseList_)) return;
            const std::optional<PickedRow> list = pickRow(databaseList_);
            if (!list) {
                // Cancelling the database list also clears referenceChosen_, so the next F3 asks
                // for a file.
                referenceChosen_ = false;
                model_.showCell();
                return;
            }
            // The second value of the picked list row names the table. It is joined, with ".dbf"
            // added, to the list's own folder.
            const std::string name = list->values.size() >= 2 ? list->values[1] : std::string();
            if (!checkedName(name)) {
                model_.showCell();
                return;
            }
            referencePath_ = PickedFileName::join(folderOf(databaseList_), name + ".dbf");
        }
        const std::optional<PickedRow> row = pickRow(referencePath_);
        if (row) {
            databaseChosen_ = true;
            ChangeScope change(model_, texts::kChangeDatabaseList);
            copyPickedRow(*row);
            model_.showCell();
            return;
        }
        // Cancelling the table's rows offers the list of databases again.
        referenceChosen_ = false;
        databaseChosen_ = false;
        askForTable = true;
    }
}

} // namespace editor
