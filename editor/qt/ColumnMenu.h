#pragma once

#include <functional>

#include <QObject>
#include <QString>

#include <memory>
#include <string>

class QAction;
class QMainWindow;
class QMenu;

namespace editor {

class CFindDlg;
class ColumnOperations;
class CGridoDoc;
class CGridoView;
class FindTextModel;

// The column menu ("S&loupce": recalculation, constant, numbering, removing
// diacritics, sum, sorting, column structure) and the find commands of the
// edit menu. Each command asks with its dialog and calls one core operation.
class ColumnMenu : public QObject {
    Q_OBJECT
public:
    ColumnMenu(CGridoDoc &doc, CGridoView &view, QMainWindow &window);
    ~ColumnMenu() override;

    // Builds the column menu before `before` (nullptr: at the end) and adds
    // the find commands to `editMenu`.
    void create(QMenu *editMenu, QAction *before);

    CFindDlg *findDialog() const { return findDialog_; }

signals:
    // A text for the status bar's message pane (the sum, the sort's progress).
    void message(const QString &text);

private:
    QAction *addCommand(QMenu *menu, const char *name, const QString &text, const QString &tip,
                        const QKeySequence &key, void (ColumnMenu::*slot)());
    bool askValue(bool columnOnly, int &column, std::string &value);

    // Asks for a column and a value, then runs `operation` on the block's rows.
    using BlockColumnOperation = std::function<void(ColumnOperations &, int, const std::string &)>;
    void onBlockColumn(const BlockColumnOperation &operation);
    void recalculate(int operation);
    void add();
    void subtract();
    void multiply();
    void divide();
    void constant();
    void numbering();
    void removeDiacritics();
    void sum();
    void sortAscending();
    void sortDescending();
    void sort(bool descending);
    void changeColumn();
    void insertColumn();
    void deleteColumn();
    void findText();
    void findInColumn();
    void findMinimum();
    void findMaximum();
    void findExtreme(bool maximum);

    CGridoDoc &doc_;
    CGridoView &view_;
    QMainWindow &window_;
    std::unique_ptr<FindTextModel> findModel_;
    CFindDlg *findDialog_ = nullptr;
};

} // namespace editor
