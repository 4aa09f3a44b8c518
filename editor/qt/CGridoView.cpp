#include "CGridoView.h"

#include "GridItemDelegate.h"
#include "GridTableModel.h"

#include "editor/core/EditorDocument.h"
#include "platform/qt/CodePageValidator.h"
#include "platform/qt/QtCodePage.h"

#include <QAction>
#include <QFontInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace editor {

CGridoView::CGridoView(EditorDocument &document, QWidget *parent) : QTableView(parent), document_(document) {
    gridModel_ = new GridTableModel(document_.model(), this);
    gridModel_->setSelectionColours(palette());
    setModel(gridModel_);
    setItemDelegate(new GridItemDelegate(this));

    // The core keeps the block and the current cell; Qt's own selection and
    // item editors would be a second, conflicting copy of them.
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerItem);
    verticalHeader()->hide();
    // Fixed row heights keep a table of a million rows as cheap as a small one.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setMinimumSectionSize(1);

    cellEditor_ = new QLineEdit(viewport());
    cellEditor_->setObjectName(QStringLiteral("cellEditor"));
    cellValidator_ = new platform::CodePageValidator(codePage(), cellEditor_);
    cellEditor_->setValidator(cellValidator_);
    cellEditor_->setFont(font());
    // Its menu would undo, cut and paste behind the table's back.
    cellEditor_->setContextMenuPolicy(Qt::NoContextMenu);
    cellEditor_->hide();
    cellEditor_->installEventFilter(this);
    installEventFilter(this);
    viewport()->installEventFilter(this);
    connect(cellEditor_, &QLineEdit::textEdited, this, &CGridoView::onTextEdited);

    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &CGridoView::onVerticalAction);
    connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this, &CGridoView::onHorizontalAction);
    connect(verticalScrollBar(), &QScrollBar::sliderReleased, this,
            [this] { onThumbReleased(Qt::Vertical); });
    connect(horizontalScrollBar(), &QScrollBar::sliderReleased, this,
            [this] { onThumbReleased(Qt::Horizontal); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CGridoView::placeCellEditor);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &CGridoView::placeCellEditor);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &CGridoView::placeCellEditor);

    document_.model().setObserver(this);
    // A table loaded before the view was made (the command line's) is shown
    // as the core has it: the rows, and the current cell in the cell editor.
    if (document_.hasTable()) {
        tableReset();
        cellShown(document_.model().currentRow(), document_.model().currentColumn());
    }
}

CGridoView::~CGridoView() {
    document_.model().setObserver(nullptr);
}

int CGridoView::rowsPerPage() const {
    const int rowHeight = std::max(verticalHeader()->defaultSectionSize(), 1);
    return std::max(viewport()->height() / rowHeight, 1);
}

int CGridoView::characterUnit() const {
    return QFontInfo(font()).pixelSize();
}

void CGridoView::focusCell() {
    if (cellEditor_->isVisible())
        cellEditor_->setFocus();
    else
        setFocus();
}

platform::CodePage CGridoView::codePage() const {
    return document_.model().codePage();
}

void CGridoView::tableReset() {
    // A table of another code page: what can be typed changes with it.
    cellValidator_->setCodePage(codePage());
    gridModel_->tableReset();
    applyColumnWidths();
    placeCellEditor();
    emit statusChanged();
    emit blockStateChanged();
}

void CGridoView::rowsInserted(int first, int count) {
    gridModel_->rowsInserted(first, count);
    placeCellEditor();
    emit statusChanged();
}

void CGridoView::rowsRemoved(int first, int count) {
    gridModel_->rowsRemoved(first, count);
    placeCellEditor();
    emit statusChanged();
}

void CGridoView::cellChanged(int row, int column) {
    gridModel_->cellChanged(row, column);
}

void CGridoView::cellShown(int row, int column) {
    const TableModel &table = document_.model();
    if (row >= 1 && row <= gridModel_->rowCount() && column >= 1 && column <= gridModel_->columnCount()) {
        const QModelIndex cell = gridModel_->index(row - 1, column - 1);
        // Qt's current index follows the core's current cell, so the grid's
        // own focus mark sits on the cell the user works on.
        selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
        scrollTo(cell, EnsureVisible);
    }
    if (!table.blockShown()) {
        cellEditor_->setMaxLength(std::max(table.editorLimit(), 0));
        cellEditor_->setText(platform::toQString(table.editorText(), codePage()));
        cellEditor_->selectAll();
    }
    placeCellEditor();
    if (cellEditor_->isVisible()) cellEditor_->setFocus();
    emit statusChanged();
}

void CGridoView::scrollToLeftEdge() {
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
}

void CGridoView::makeRowVisible(int row) {
    if (row < 1 || row > gridModel_->rowCount() || gridModel_->columnCount() == 0) return;
    const int column = std::clamp(document_.model().currentColumn(), 1, gridModel_->columnCount());
    scrollTo(gridModel_->index(row - 1, column - 1), EnsureVisible);
}

void CGridoView::blockChanged() {
    gridModel_->blockChanged();
    placeCellEditor();
    focusCell();
    emit blockStateChanged();
}

void CGridoView::applyColumnWidths() {
    const std::vector<int> widths = document_.model().columnWidths(characterUnit());
    for (int column = 1; column < static_cast<int>(widths.size()); ++column)
        setColumnWidth(column - 1, widths[static_cast<std::size_t>(column)]);
}

void CGridoView::placeCellEditor() {
    const TableModel &table = document_.model();
    const bool wanted = table.hasTable() && table.editorVisible() && !table.blockShown() &&
                        table.currentRow() >= 1 && table.currentRow() <= gridModel_->rowCount() &&
                        table.currentColumn() >= 1 && table.currentColumn() <= gridModel_->columnCount() &&
                        !verticalScrollBar()->isSliderDown() && !horizontalScrollBar()->isSliderDown();
    if (!wanted) {
        const bool hadFocus = cellEditor_->hasFocus();
        cellEditor_->hide();
        if (hadFocus) setFocus();
        return;
    }
    const QRect cell = visualRect(gridModel_->index(table.currentRow() - 1, table.currentColumn() - 1));
    cellEditor_->setGeometry(cell);
    cellEditor_->setAlignment(table.isRightAligned(table.currentColumn()) ? Qt::AlignRight : Qt::AlignLeft);
    cellEditor_->show();
}

void CGridoView::onTextEdited(const QString &text) {
    document_.model().typeText(platform::fromQString(text, codePage()));
}

void CGridoView::resizeEvent(QResizeEvent *event) {
    QTableView::resizeEvent(event);
    placeCellEditor();
}

bool CGridoView::eventFilter(QObject *watched, QEvent *event) {
    const bool fromCellEditor = watched == cellEditor_;
    if (fromCellEditor || watched == this) {
        if (event->type() == QEvent::ShortcutOverride) {
            auto *key = static_cast<QKeyEvent *>(event);
            // The frame's commands come before the edit box's own keys
            // (Ctrl+C copies the block, Ctrl+Y deletes the row).
            if (isFrameShortcut(*key) || isEditorOwnCommand(*key)) {
                key->ignore();
                return true;
            }
        } else if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (runGridKey(*key, fromCellEditor)) return true;
            // A frame command that is disabled now (Cut and Copy without a
            // block, Paste without a clipboard file) does nothing; the edit
            // box must not take the key for its own cut, copy, paste, undo.
            if (fromCellEditor && (isFrameShortcut(*key) || isEditorOwnCommand(*key))) return true;
        }
    } else if (watched == viewport() && event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && clickCell(mouse->position().toPoint())) return true;
    }
    return QTableView::eventFilter(watched, event);
}

bool CGridoView::isEditorOwnCommand(const QKeyEvent &key) {
    for (const QKeySequence::StandardKey command :
         {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste})
        if (key.matches(command)) return true;
    return false;
}

bool CGridoView::isFrameShortcut(const QKeyEvent &key) const {
    const QKeySequence pressed(key.keyCombination());
    for (const QAction *action : window()->findChildren<QAction *>()) {
        for (const QKeySequence &shortcut : action->shortcuts())
            if (shortcut.matches(pressed) == QKeySequence::ExactMatch) return true;
    }
    return false;
}

bool CGridoView::runGridKey(const QKeyEvent &key, bool fromCellEditor) {
    GridCommands &grid = document_.grid();
    BlockCommands &blocks = document_.blocks();
    const Qt::KeyboardModifiers modifiers =
        key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool plain = modifiers == Qt::NoModifier;
    const bool shift = modifiers == Qt::ShiftModifier;
    const bool control = modifiers == Qt::ControlModifier;

    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        if (!plain) return false;
        grid.nextCell();
        return true;
    case Qt::Key_Backtab:
        grid.previousCell();
        return true;
    case Qt::Key_Down:
        if (plain)
            grid.nextRow();
        else if (shift)
            blocks.extendDown();
        else
            return false;
        return true;
    case Qt::Key_Up:
        if (plain)
            grid.previousRow();
        else if (shift)
            blocks.shrinkUp();
        else
            return false;
        return true;
    case Qt::Key_PageDown:
        if (plain)
            grid.pageDown(rowsPerPage());
        else if (shift)
            blocks.extendPageDown(rowsPerPage());
        else if (control)
            grid.lastRow();
        else
            return false;
        return true;
    case Qt::Key_PageUp:
        if (plain)
            grid.pageUp(rowsPerPage());
        else if (shift)
            blocks.shrinkPageUp(rowsPerPage());
        else if (control)
            grid.firstRow();
        else
            return false;
        return true;
    case Qt::Key_End:
        if (!control) return false;
        grid.lastRow();
        return true;
    case Qt::Key_Home:
        if (!control) return false;
        grid.firstRow();
        return true;
    case Qt::Key_Escape:
        grid.escape();
        return true;
    case Qt::Key_Left:
        if (!fromCellEditor || !plain) return false;
        return grid.leftArrow(cellEditor_->cursorPosition(), cellEditor_->hasSelectedText());
    default:
        return false;
    }
}

bool CGridoView::clickCell(const QPoint &position) {
    const int row = rowAt(position.y());
    if (row < 0) return false;
    // A click on a row beside every column (right of the last one) changes
    // the row and keeps the column: the cell editor always lies over the
    // current cell, so typing never lands in a cell the user does not see.
    const int column = columnAt(position.x());
    document_.grid().goToCell(row + 1, column < 0 ? 0 : column + 1);
    return true;
}

void CGridoView::onVerticalAction(int action) {
    const TableModel &table = document_.model();
    if (!table.hasTable() || table.blockShown()) return;
    int row = table.currentRow();
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
        row += 1;
        break;
    case QAbstractSlider::SliderSingleStepSub:
        row -= 1;
        break;
    case QAbstractSlider::SliderPageStepAdd:
        row += rowsPerPage();
        break;
    case QAbstractSlider::SliderPageStepSub:
        row -= rowsPerPage();
        break;
    case QAbstractSlider::SliderToMinimum:
        row = 1;
        break;
    case QAbstractSlider::SliderToMaximum:
        row = table.rowCount();
        break;
    case QAbstractSlider::SliderMove:
        // Dragging the thumb: the editor waits until the thumb is let go.
        // A wheel turn also moves the slider; the editor then just rides
        // along with its cell.
        if (verticalScrollBar()->isSliderDown()) cellEditor_->hide();
        return;
    default:
        return;
    }
    row = std::clamp(row, 1, std::max(table.rowCount(), 1));
    const int column = table.currentColumn();
    // The scroll bar applies its own step after this signal; the cell is
    // shown once it has.
    QTimer::singleShot(0, this, [this, row, column] { document_.grid().goToCell(row, column); });
}

void CGridoView::onHorizontalAction(int action) {
    const TableModel &table = document_.model();
    if (!table.hasTable() || table.blockShown()) return;
    constexpr int kColumnsPerPage = 3;
    int column = table.currentColumn();
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
        column += 1;
        break;
    case QAbstractSlider::SliderSingleStepSub:
        column -= 1;
        break;
    case QAbstractSlider::SliderPageStepAdd:
        column += kColumnsPerPage;
        break;
    case QAbstractSlider::SliderPageStepSub:
        column -= kColumnsPerPage;
        break;
    case QAbstractSlider::SliderToMinimum:
        column = 1;
        break;
    case QAbstractSlider::SliderToMaximum:
        column = table.fieldCount();
        break;
    case QAbstractSlider::SliderMove:
        if (horizontalScrollBar()->isSliderDown()) cellEditor_->hide();
        return;
    default:
        return;
    }
    column = std::clamp(column, 1, std::max(table.fieldCount(), 1));
    const int row = table.currentRow();
    QTimer::singleShot(0, this, [this, row, column] { document_.grid().goToCell(row, column); });
}

void CGridoView::onThumbReleased(Qt::Orientation orientation) {
    const TableModel &table = document_.model();
    if (!table.hasTable() || table.blockShown()) {
        placeCellEditor();
        return;
    }
    // After dragging, the cell at the grid's top (or left) edge becomes current.
    int row = table.currentRow();
    int column = table.currentColumn();
    if (orientation == Qt::Vertical)
        row = std::max(rowAt(0), 0) + 1;
    else
        column = std::max(columnAt(0), 0) + 1;
    document_.grid().goToCell(row, column);
    placeCellEditor();
}

} // namespace editor
