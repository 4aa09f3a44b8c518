#pragma once

#include <QMainWindow>

#include <memory>
#include <string>

class QAction;
class QLabel;
class QMenu;
class QPrinter;

namespace editor {

class CGridoDoc;
class CGridoView;
class ColumnMenu;
class EditorContext;
class PickCommands;
class PrintCommands;
class QtEditorDialogs;
class TablePrinter;

// The table editor's main window: menus, toolbar and status bar around the
// grid. Every command reads the state and calls one document or core
// operation; the window keeps no state of its own beyond its widgets.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // The settings come from the context, read at start-up: the margins the
    // margins dialog changes (written back at exit) and FileHelp and FileData,
    // which name the auxiliary menu file and the database list.
    CMainFrame(CGridoDoc &doc, EditorContext &context, QtEditorDialogs &dialogs, QWidget *parent = nullptr);
    ~CMainFrame() override; // in CMainFrameAuxiliary.cpp, where its members are complete

    CGridoView *view() const { return view_; }
    QString rowPaneText() const;
    QString messagePaneText() const;
    // Rebuilds the recent-file entries of the "Soubor" menu from the list.
    void updateRecentFiles();

    // --- Pick commands (F3 to F6) and printing -------------------------
    PickCommands &pickCommands() { return *pickCommands_; }
    QPrinter &printer();
    // Shows the print column dialog for a job on `printer`; false when the
    // margins leave no room for a heading and a row (the message is shown).
    bool preparePrintJob(QPrinter &printer, TablePrinter &tablePrinter);
    // ---------------------------------------------------------------------

    // --- Column menu, sorting and finding ------------------------------
    ColumnMenu *columnMenu() const { return columnMenu_; }
    // ---------------------------------------------------------------------

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QAction *addCommand(QMenu *menu, const char *name, const QString &text, const QList<QKeySequence> &keys,
                        void (CMainFrame::*slot)());
    // A menu of the menu bar by its object name.
    QMenu *menuNamed(const char *name) const;
    void createFileMenu();
    void createEditMenu();
    void createHelpMenu();
    void createToolBar();
    void createStatusBar();

    void updateStatus();
    void updateBlockCommands();
    void updateTitle();
    void onTablePathChanged();

    void fileNew();
    void fileOpen();
    void fileSave();
    void fileSaveAs();
    void reopenInCodePage();
    void openRecentFile(const std::string &path);
    void editCut();
    void editCopy();
    void editPaste();
    void blockStart();
    void blockEnd();
    void blockToggle();
    void insertRow();
    void deleteRow();
    void about();

    // --- Pick commands (F3 to F6) and printing -------------------------
    void createAuxiliaryMenus();
    void createPrintMenus();
    void loadAuxiliaryFiles();
    void updatePickCommands();
    void referenceFile();
    void auxiliaryMenu();
    void auxiliaryTable();
    void databaseList();
    void filePrint();
    void filePrintPreview();
    void filePrintSetup();
    void pageSetup();

    std::unique_ptr<PickCommands> pickCommands_;
    std::unique_ptr<PrintCommands> printCommands_;
    std::unique_ptr<QPrinter> printer_;
    QAction *auxiliaryMenuAction_ = nullptr;
    QAction *auxiliaryTableAction_ = nullptr;
    QAction *databaseListAction_ = nullptr;
    // ---------------------------------------------------------------------

    // --- Undo, redo and the file on disk (CMainFrameHistory.cpp) -------
    void createUndoCommands(QMenu *menu);
    void updateUndoCommands();
    void editUndo();
    void editRedo();
    // When the window is active again: was the table changed on disk?
    void checkFileOnDisk();
    QAction *undoAction_ = nullptr;
    QAction *redoAction_ = nullptr;
    bool checkingFile_ = false;
    // ---------------------------------------------------------------------

    // --- Column menu, sorting and finding ------------------------------
    void createColumnMenus();
    ColumnMenu *columnMenu_ = nullptr;
    // ---------------------------------------------------------------------

    CGridoDoc &doc_;
    EditorContext &context_;
    QtEditorDialogs &dialogs_;
    CGridoView *view_ = nullptr;
    QMenu *fileMenu_ = nullptr;
    QAction *recentSeparator_ = nullptr; // before the recent files
    QAction *exitSeparator_ = nullptr;   // after them, before Exit
    QList<QAction *> recentActions_;
    QAction *cutAction_ = nullptr;
    QAction *copyAction_ = nullptr;
    QAction *pasteAction_ = nullptr;
    QAction *openAction_ = nullptr;
    QAction *saveAction_ = nullptr;
    QAction *printAction_ = nullptr;
    QAction *helpAction_ = nullptr;
    QLabel *messagePane_ = nullptr;
    QLabel *rowPane_ = nullptr;
    QLabel *codePagePane_ = nullptr;
};

} // namespace editor
