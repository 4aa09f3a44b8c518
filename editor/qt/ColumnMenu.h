#pragma once

#include "editor/core/ColumnCommands.h"
#include "platform/CodePage.h"

#include <QObject>
#include <QString>

#include <optional>
#include <string>

class QAction;
class QMainWindow;
class QMenu;

namespace platform {
class Ui;
}

namespace editor {

class CGridoView;
class EditorDialogs;
class TableModel;

// The column menu ("S&loupce") and the find commands of the edit menu: each
// action runs one command of the core's ColumnCommands and gives the cell
// editor the focus back.
class ColumnMenu : public QObject {
    Q_OBJECT
public:
    ColumnMenu(TableModel &model, platform::Ui &ui, EditorDialogs &dialogs, CGridoView &view,
               QMainWindow &window);
    ~ColumnMenu() override;

    // Builds the column menu before `before` (nullptr: at the end) and adds
    // the find commands to `editMenu`. The status texts are in `textsCp`.
    void create(QMenu *editMenu, QAction *before, platform::CodePage textsCp);

    ColumnCommands &commands() { return commands_; }

signals:
    // A text for the status bar's message pane (the sum, the sort's progress).
    void message(const QString &text);

private:
    QAction *addCommand(QMenu *menu, const char *name, std::string_view text, std::string_view tip,
                        const QKeySequence &key, void (ColumnMenu::*slot)());
    void focusCell();
    void showMessage(const std::optional<std::string> &text);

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
    void changeColumn();
    void insertColumn();
    void deleteColumn();
    void findText();
    void findInColumn();
    void findMinimum();
    void findMaximum();

    ColumnCommands commands_;
    CGridoView &view_;
    QMainWindow &window_;
    platform::CodePage textsCp_ = platform::CodePage::Windows1250;
};

} // namespace editor
