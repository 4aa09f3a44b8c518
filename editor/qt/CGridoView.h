#pragma once

#include "editor/core/TableObserver.h"
#include "platform/CodePage.h"

#include <QTableView>

class QLineEdit;
class QKeyEvent;

namespace platform {
class CodePageValidator;
}

namespace editor {

class EditorDocument;
class GridTableModel;

// The grid of the open table and the cell editor lying over its current cell.
//
// The view decides nothing: each key, click and scroll-bar action is handed
// to one grid or block command of the core, and the core's notifications
// (TableObserver) move the cell editor, scroll the grid and redraw rows.
class CGridoView : public QTableView, public TableObserver {
    Q_OBJECT
public:
    // Cell texts are shown and typed in the open table's code page.
    explicit CGridoView(EditorDocument &document, QWidget *parent = nullptr);
    ~CGridoView() override;

    QLineEdit *cellEditor() const { return cellEditor_; }
    GridTableModel *gridModel() const { return gridModel_; }
    // Rows that fit fully in the grid: the step of PageUp and PageDown.
    int rowsPerPage() const;
    // The character unit that sizes the columns: the grid font's height in pixels.
    int characterUnit() const;
    // Gives the keyboard focus to the cell editor (or the grid while it is hidden).
    void focusCell();

    // TableObserver
    void tableReset() override;
    void rowsInserted(int first, int count) override;
    void rowsRemoved(int first, int count) override;
    void cellChanged(int row, int column) override;
    void cellShown(int row, int column) override;
    void scrollToLeftEdge() override;
    void makeRowVisible(int row) override;
    void blockChanged() override;

signals:
    // The current cell or the table changed: the status bar panes follow.
    void statusChanged();
    // The block was shown or hidden: the block clipboard commands follow.
    void blockStateChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool runGridKey(const QKeyEvent &key, bool fromCellEditor);
    // A key of a frame command, enabled or not.
    bool isFrameShortcut(const QKeyEvent &key) const;
    // A key with which the edit box would cut, copy, paste, undo or redo
    // on its own.
    static bool isEditorOwnCommand(const QKeyEvent &key);
    bool clickCell(const QPoint &position);
    void applyColumnWidths();
    void placeCellEditor();
    void onTextEdited(const QString &text);
    void onVerticalAction(int action);
    void onHorizontalAction(int action);
    void onThumbReleased(Qt::Orientation orientation);

    platform::CodePage codePage() const;

    EditorDocument &document_;
    GridTableModel *gridModel_ = nullptr;
    QLineEdit *cellEditor_ = nullptr;
    platform::CodePageValidator *cellValidator_ = nullptr;
};

} // namespace editor
