#include "ColumnMenu.h"

#include "CColumnDlg.h"
#include "CFindDlg.h"
#include "CGridoDoc.h"
#include "CGridoView.h"
#include "CValueDlg.h"

#include "editor/core/BlockSorter.h"
#include "editor/core/ColumnDialogModel.h"
#include "editor/core/ColumnOperations.h"
#include "editor/core/ColumnStructure.h"
#include "editor/core/FindTextModel.h"
#include "editor/core/TableSearch.h"
#include "editor/core/ValueDialogModel.h"
#include "platform/qt/QtCodePage.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace editor {

ColumnMenu::ColumnMenu(CGridoDoc &doc, CGridoView &view, QMainWindow &window)
    : QObject(&window), doc_(doc), view_(view), window_(window),
      findModel_(std::make_unique<FindTextModel>(doc.document().model(), doc.ui()))
{
}

ColumnMenu::~ColumnMenu() = default;

QAction *ColumnMenu::addCommand(QMenu *menu, const char *name, const QString &text, const QString &tip,
                                const QKeySequence &key, void (ColumnMenu::*slot)())
{
    auto *action = new QAction(text, &window_);
    action->setObjectName(QString::fromLatin1(name));
    action->setStatusTip(tip);
    if (!key.isEmpty())
        action->setShortcut(key);
    // The commands work while the cell editor has the focus.
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, slot);
    menu->addAction(action);
    return action;
}

void ColumnMenu::create(QMenu *editMenu, QAction *before)
{
    if (editMenu) {
        editMenu->addSeparator();
        addCommand(editMenu, "findText", QStringLiteral("&Najít text\tCtrl-F"), QStringLiteral("Najít text"),
                   QKeySequence(Qt::CTRL | Qt::Key_F), &ColumnMenu::findText);
        addCommand(editMenu, "findMinimum", QStringLiteral("Najít m&inimum"), QStringLiteral("Najít minimum ve sloupci"),
                   {}, &ColumnMenu::findMinimum);
        addCommand(editMenu, "findMaximum", QStringLiteral("Najít ma&ximum"), QStringLiteral("Najít maximum ve spoupci"),
                   {}, &ColumnMenu::findMaximum);
        addCommand(editMenu, "findInColumn", QStringLiteral("Najít ve sloupc&i\tCtrl-E"), QStringLiteral("Najít ve sloupci"),
                   QKeySequence(Qt::CTRL | Qt::Key_E), &ColumnMenu::findInColumn);
    }

    auto *menu = new QMenu(QStringLiteral("S&loupce"), window_.menuBar());
    menu->setObjectName(QStringLiteral("columnMenu"));
    window_.menuBar()->insertMenu(before, menu);
    QMenu *recalc = menu->addMenu(QStringLiteral("&Přepočet"));
    addCommand(recalc, "columnAdd", QStringLiteral("&Přičíst"), QStringLiteral("Přičíst ke sloupci"), {}, &ColumnMenu::add);
    addCommand(recalc, "columnSubtract", QStringLiteral("&Odečíst"), QStringLiteral("Odečíst od sloupce"), {},
               &ColumnMenu::subtract);
    addCommand(recalc, "columnMultiply", QStringLiteral("&Vynásobit"), QStringLiteral("Vynásobit sloupec"), {},
               &ColumnMenu::multiply);
    addCommand(recalc, "columnDivide", QStringLiteral("V&ydělit"), QStringLiteral("Vydělit sloupec"), {},
               &ColumnMenu::divide);
    addCommand(menu, "columnConstant", QStringLiteral("&Konstanta"), QStringLiteral("Přepsat sloupec konstantou"), {},
               &ColumnMenu::constant);
    addCommand(menu, "columnNumbering", QStringLiteral("Čís&lování"), QStringLiteral("Číslování sloupce"), {},
               &ColumnMenu::numbering);
    addCommand(menu, "columnPlain", QStringLiteral("&Bez diakritiky"), QStringLiteral("Vypustit diakritiku ze sloupce"),
               {}, &ColumnMenu::removeDiacritics);
    addCommand(menu, "columnSum", QStringLiteral("&Součet"), QStringLiteral("Součet"), {}, &ColumnMenu::sum);
    QMenu *sortMenu = menu->addMenu(QStringLiteral("&Třídit"));
    addCommand(sortMenu, "sortAscending", QStringLiteral("&Vzestupně"), QStringLiteral("Třídit vzestupně"), {},
               &ColumnMenu::sortAscending);
    addCommand(sortMenu, "sortDescending", QStringLiteral("&Sestupně"), QStringLiteral("Třídit sestupně"), {},
               &ColumnMenu::sortDescending);
    menu->addSeparator();
    addCommand(menu, "columnChange", QStringLiteral("&Změnit sloupec"), QStringLiteral("Změnit sloupec"), {},
               &ColumnMenu::changeColumn);
    addCommand(menu, "columnInsert", QStringLiteral("Vložit &sloupec"), QStringLiteral("Vložit sloupec"), {},
               &ColumnMenu::insertColumn);
    addCommand(menu, "columnDelete", QStringLiteral("Zruši&t sloupec"), QStringLiteral("Zrušit sloupec"), {},
               &ColumnMenu::deleteColumn);
}

bool ColumnMenu::askValue(bool columnOnly, int &column, std::string &value)
{
    ValueDialogModel model(doc_.document().model(), columnOnly);
    CValueDlg dialog(model, doc_.document().tableCodePage(), &window_);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    view_.focusCell();
    column = model.column();
    value = model.value();
    return accepted;
}

void ColumnMenu::onBlockColumn(const BlockColumnOperation &operation)
{
    TableModel &table = doc_.document().model();
    table.commitCell();
    ColumnOperations operations(table, doc_.ui());
    int column = 0;
    std::string value;
    if (table.hasTable() && operations.requireBlock() && askValue(false, column, value))
        operation(operations, column, value);
}

void ColumnMenu::recalculate(int operation)
{
    onBlockColumn([operation](ColumnOperations &operations, int column, const std::string &value) {
        operations.recalculate(static_cast<ColumnOperations::Arithmetic>(operation), column, value);
    });
}

void ColumnMenu::add() { recalculate(static_cast<int>(ColumnOperations::Arithmetic::Add)); }
void ColumnMenu::subtract() { recalculate(static_cast<int>(ColumnOperations::Arithmetic::Subtract)); }
void ColumnMenu::multiply() { recalculate(static_cast<int>(ColumnOperations::Arithmetic::Multiply)); }
void ColumnMenu::divide() { recalculate(static_cast<int>(ColumnOperations::Arithmetic::Divide)); }

void ColumnMenu::constant()
{
    onBlockColumn([](ColumnOperations &operations, int column, const std::string &value) {
        operations.fillConstant(column, value);
    });
}

void ColumnMenu::numbering()
{
    onBlockColumn([](ColumnOperations &operations, int column, const std::string &value) {
        operations.number(column, value);
    });
}

void ColumnMenu::removeDiacritics()
{
    TableModel &table = doc_.document().model();
    table.commitCell();
    int column = 0;
    std::string value;
    if (table.hasTable() && askValue(false, column, value))
        ColumnOperations(table, doc_.ui()).removeDiacritics(column);
}

void ColumnMenu::sum()
{
    TableModel &table = doc_.document().model();
    table.commitCell();
    int column = 0;
    std::string value;
    if (!table.hasTable() || !askValue(true, column, value))
        return;
    const double total = ColumnOperations(table, doc_.ui()).sum(column);
    emit message(platform::toQString(ColumnOperations::sumText(total), doc_.codePage()));
}

void ColumnMenu::sortAscending() { sort(false); }
void ColumnMenu::sortDescending() { sort(true); }

void ColumnMenu::sort(bool descending)
{
    TableModel &table = doc_.document().model();
    table.commitCell();
    int column = 0;
    std::string value;
    if (!table.hasTable() || !ColumnOperations(table, doc_.ui()).requireBlock() || !askValue(true, column, value))
        return;
    const BlockSorter::Progress progress = BlockSorter(table, doc_.ui()).sort(column, descending);
    view_.focusCell();
    emit message(platform::toQString(BlockSorter::progressText(progress), doc_.codePage()));
}

void ColumnMenu::changeColumn()
{
    TableModel &table = doc_.document().model();
    if (!table.hasTable())
        return;
    if (table.blockShown())
        table.hideBlock();
    ColumnDialogModel model(table, ColumnDialogModel::Purpose::Change);
    CColumnDlg dialog(model, doc_.document().tableCodePage(), &window_);
    if (dialog.exec() == QDialog::Accepted)
        ColumnStructure(table, doc_.ui()).changeCurrent(model.field());
    view_.focusCell();
}

void ColumnMenu::insertColumn()
{
    TableModel &table = doc_.document().model();
    if (!table.hasTable())
        return;
    if (table.blockShown())
        table.hideBlock();
    ColumnStructure structure(table, doc_.ui());
    if (!structure.canInsert())
        return;
    ColumnDialogModel model(table, ColumnDialogModel::Purpose::Insert);
    CColumnDlg dialog(model, doc_.document().tableCodePage(), &window_);
    if (dialog.exec() == QDialog::Accepted)
        structure.insertBeforeCurrent(model.field());
    view_.focusCell();
}

void ColumnMenu::deleteColumn()
{
    TableModel &table = doc_.document().model();
    if (table.hasTable())
        ColumnStructure(table, doc_.ui()).deleteCurrent();
    view_.focusCell();
}

void ColumnMenu::findText()
{
    TableModel &table = doc_.document().model();
    table.commitCell();
    if (!table.hasTable())
        return;
    if (!findDialog_) {
        findDialog_ = new CFindDlg(*findModel_, doc_.document().tableCodePage(), &window_);
        connect(findDialog_, &CFindDlg::found, &view_, &CGridoView::focusCell);
    }
    findDialog_->setCodePage(doc_.document().tableCodePage());
    findDialog_->openWithLastText();
}

void ColumnMenu::findInColumn()
{
    TableModel &table = doc_.document().model();
    int column = 0;
    std::string value;
    if (table.hasTable() && askValue(false, column, value))
        TableSearch(table).goToInColumn(column, value);
    view_.focusCell();
}

void ColumnMenu::findMinimum() { findExtreme(false); }
void ColumnMenu::findMaximum() { findExtreme(true); }

void ColumnMenu::findExtreme(bool maximum)
{
    TableModel &table = doc_.document().model();
    table.commitCell();
    int column = 0;
    std::string value;
    if (table.hasTable() && askValue(false, column, value))
        TableSearch(table).goToExtreme(column, value, maximum);
    view_.focusCell();
}

} // namespace editor
