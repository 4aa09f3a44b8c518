/*
 * Builds the column menu and the edit menu's find commands as window actions and ties each one to
 * a slot that forwards to one ColumnCommands call. create must run once the window has its menu
 * bar, and it stores the code page that showMessage later uses to decode texts. Every slot except
 * findText then returns the focus to the grid's cell through the view. The sum and the two sorts
 * also hand their optional text to the message signal after the focus has moved.
 */
#include "ColumnMenu.h"

#include "CGridoView.h"
#include "QtTexts.h"

#include "editor/lang/GridoTexts.h"
#include "platform/qt/QtCodePage.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace editor {

using Arithmetic = ColumnOperations::Arithmetic;

// The window is the QObject parent, so the menu object lives as long as the window; commands_ is
// built from the model, ui and dialogs passed in.
ColumnMenu::ColumnMenu(TableModel &model, platform::Ui &ui, EditorDialogs &dialogs, CGridoView &view,
                       QMainWindow &window)
    : QObject(&window), commands_(model, ui, dialogs), view_(view), window_(window) {}

ColumnMenu::~ColumnMenu() = default;

// The action's parent is the window, not the menu. An empty key sequence leaves the action without
// a shortcut. The object name is read as Latin-1, so names are plain ASCII identifiers such as
// "columnSum".
QAction *ColumnMenu::addCommand(QMenu *menu, const char *name, std::string_view text, std::string_view tip,
                                const QKeySequence &key, void (ColumnMenu::*slot)()) {
    auto *action = new QAction(qtText(text), &window_);
    action->setObjectName(QString::fromLatin1(name));
    action->setStatusTip(qtText(tip));
    if (!key.isEmpty()) action->setShortcut(key);
    // The commands work while the cell editor has the focus.
    action->setShortcutContext(Qt::WindowShortcut);
    // The slot is a member pointer, so one helper serves every command; each triggered action
    // calls its slot on this object.
    connect(action, &QAction::triggered, this, slot);
    menu->addAction(action);
    return action;
}

// textsCp_ is stored first so that messages from any command decode with the page passed here. A
// null editMenu skips the four find commands but still builds the column menu.
void ColumnMenu::create(QMenu *editMenu, QAction *before, platform::CodePage textsCp) {
    textsCp_ = textsCp;
    if (editMenu) {
        editMenu->addSeparator();
        // Only find text (Ctrl+F) and find in column (Ctrl+E) get shortcuts; minimum and maximum
        // are reached only through the menu.
        addCommand(editMenu, "findText", texts::kFindText, texts::kFindTextTip,
                   QKeySequence(Qt::CTRL | Qt::Key_F), &ColumnMenu::findText);
        addCommand(editMenu, "findMinimum", texts::kFindMinimum, texts::kFindMinimumTip, {},
                   &ColumnMenu::findMinimum);
        addCommand(editMenu, "findMaximum", texts::kFindMaximum, texts::kFindMaximumTip, {},
                   &ColumnMenu::findMaximum);
        addCommand(editMenu, "findInColumn", texts::kFindInColumn, texts::kFindInColumnTip,
                   QKeySequence(Qt::CTRL | Qt::Key_E), &ColumnMenu::findInColumn);
    }

    // The menu is parented to the menu bar and placed before `before`; a null `before` appends it
    // after the existing menus.
    auto *menu = new QMenu(qtText(texts::kColumnMenu), window_.menuBar());
    menu->setObjectName(QStringLiteral("columnMenu"));
    window_.menuBar()->insertMenu(before, menu);
    // The four arithmetic commands sit in a submenu, and each one differs only in the Arithmetic
    // value passed to recalculate.
    QMenu *recalc = menu->addMenu(qtText(texts::kRecalculateMenu));
    addCommand(recalc, "columnAdd", texts::kColumnAdd, texts::kColumnAddTip, {}, &ColumnMenu::add);
    addCommand(recalc, "columnSubtract", texts::kColumnSubtract, texts::kColumnSubtractTip, {},
               &ColumnMenu::subtract);
    addCommand(recalc, "columnMultiply", texts::kColumnMultiply, texts::kColumnMultiplyTip, {},
               &ColumnMenu::multiply);
    addCommand(recalc, "columnDivide", texts::kColumnDivide, texts::kColumnDivideTip, {},
               &ColumnMenu::divide);
    addCommand(menu, "columnConstant", texts::kColumnConstant, texts::kColumnConstantTip, {},
               &ColumnMenu::constant);
    addCommand(menu, "columnNumbering", texts::kColumnNumbering, texts::kColumnNumberingTip, {},
               &ColumnMenu::numbering);
    addCommand(menu, "columnPlain", texts::kColumnPlain, texts::kColumnPlainTip, {},
               &ColumnMenu::removeDiacritics);
    addCommand(menu, "columnSum", texts::kColumnSum, texts::kColumnSumTip, {}, &ColumnMenu::sum);
    QMenu *sortMenu = menu->addMenu(qtText(texts::kSortMenu));
    addCommand(sortMenu, "sortAscending", texts::kSortAscending, texts::kSortAscendingTip, {},
               &ColumnMenu::sortAscending);
    addCommand(sortMenu, "sortDescending", texts::kSortDescending, texts::kSortDescendingTip, {},
               &ColumnMenu::sortDescending);
    menu->addSeparator();
    addCommand(menu, "columnChange", texts::kColumnChange, texts::kColumnChangeTip, {},
               &ColumnMenu::changeColumn);
    addCommand(menu, "columnInsert", texts::kColumnInsert, texts::kColumnInsertTip, {},
               &ColumnMenu::insertColumn);
    addCommand(menu, "columnDelete", texts::kColumnDelete, texts::kColumnDeleteTip, {},
               &ColumnMenu::deleteColumn);
}

void ColumnMenu::focusCell() {
    view_.focusCell();
}

// An empty optional means the command has nothing to report, and no signal is emitted. A text is
// decoded with textsCp_, the page given to create.
void ColumnMenu::showMessage(const std::optional<std::string> &text) {
    if (text) emit message(platform::toQString(*text, textsCp_));
}

void ColumnMenu::add() {
    commands_.recalculate(Arithmetic::Add);
    focusCell();
}
void ColumnMenu::subtract() {
    commands_.recalculate(Arithmetic::Subtract);
    focusCell();
}
void ColumnMenu::multiply() {
    commands_.recalculate(Arithmetic::Multiply);
    focusCell();
}
void ColumnMenu::divide() {
    commands_.recalculate(Arithmetic::Divide);
    focusCell();
}
void ColumnMenu::constant() {
    commands_.fillConstant();
    focusCell();
}
void ColumnMenu::numbering() {
    commands_.number();
    focusCell();
}
void ColumnMenu::removeDiacritics() {
    commands_.removeDiacritics();
    focusCell();
}

// The focus returns to the cell before the total is emitted, the same order the sorts use.
void ColumnMenu::sum() {
    const std::optional<std::string> total = commands_.sum();
    focusCell();
    showMessage(total);
}

// sort takes false for ascending and true for descending; its optional text is the progress report
// shown in the status bar.
void ColumnMenu::sortAscending() {
    const std::optional<std::string> progress = commands_.sort(false);
    focusCell();
    showMessage(progress);
}

void ColumnMenu::sortDescending() {
    const std::optional<std::string> progress = commands_.sort(true);
    focusCell();
    showMessage(progress);
}

void ColumnMenu::changeColumn() {
    commands_.changeColumn();
    focusCell();
}
void ColumnMenu::insertColumn() {
    commands_.insertColumn();
    focusCell();
}
void ColumnMenu::deleteColumn() {
    commands_.deleteColumn();
    focusCell();
}
// The find dialog keeps the focus: the user types the text there.
void ColumnMenu::findText() {
    commands_.findText();
}
// Unlike findText, find in column returns the focus to the cell right after the command.
void ColumnMenu::findInColumn() {
    commands_.findInColumn();
    focusCell();
}
void ColumnMenu::findMinimum() {
    commands_.findMinimum();
    focusCell();
}
void ColumnMenu::findMaximum() {
    commands_.findMaximum();
    focusCell();
}

} // namespace editor
