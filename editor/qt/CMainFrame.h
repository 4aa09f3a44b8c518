#pragma once

#include <QMainWindow>

#include <string>

class QAction;
class QLabel;
class QMenu;

namespace editor {

class CGridoDoc;
class CGridoView;
class RecentFileList;

// The table editor's main window: menus, toolbar and status bar around the
// grid. Every command reads the state and calls one document or core
// operation; the window keeps no state of its own beyond its widgets.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    CMainFrame(CGridoDoc &doc, RecentFileList &recentFiles, QWidget *parent = nullptr);

    CGridoView *view() const { return view_; }
    QString rowPaneText() const;
    QString messagePaneText() const;
    // Rebuilds the recent-file entries of the "Soubor" menu from the list.
    void updateRecentFiles();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QAction *addCommand(QMenu *menu, const char *name, const QString &text,
                        const QList<QKeySequence> &keys, void (CMainFrame::*slot)());
    void createFileMenu();
    void createEditMenu();
    void createHelpMenu();
    void createToolBar();
    void createStatusBar();

    void updateStatus();
    void updateBlockCommands();
    void updateTitle();
    void onTablePathChanged(const std::string &path);

    void fileNew();
    void fileOpen();
    void fileSave();
    void fileSaveAs();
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

    CGridoDoc &doc_;
    RecentFileList &recentFiles_;
    CGridoView *view_ = nullptr;
    QMenu *fileMenu_ = nullptr;
    QAction *recentSeparator_ = nullptr;   // before the recent files
    QAction *exitSeparator_ = nullptr;     // after them, before Exit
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
};

} // namespace editor
