#pragma once

#include "manager/catalogue/CatalogueTree.h"
#include "manager/catalogue/CommandId.h"
#include "manager/catalogue/DialogMode.h"
#include "manager/lang/TextId.h"

#include <QHash>
#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;
class QUrl;

namespace platform {
class Profile;
class Ui;
} // namespace platform

namespace manager {

class Catalogue;
class CatalogueClipboard;
class CatalogueDialogs;
class CatalogueSearchPanel;
class CatalogueWatcher;
class CWVqn14View;
struct SearchHit;
class LanguageBuild;
class ManagerContext;
struct Settings;

// The project manager's main window: the menus, the toolbar, the catalogue
// tree as the central view and the status bar with the message, manufacturer
// and lock-key panes. Each command reads the selected node and calls one
// operation; the window itself decides nothing about the catalogue.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // The texts, settings, user and launcher come from the catalogue's context.
    CMainFrame(Catalogue &catalogue, platform::Profile &profile, QWidget *parent = nullptr);
    ~CMainFrame() override;

    // "Manažer projektů - TresslaRuvane [Cz]": the document title, then the frame's own title.
    static QString windowTitleFor(const LanguageBuild &language, const Settings &settings);

    // Fills the catalogue tree (once, after the window is made).
    void initialUpdate();

    // The dialogs of the catalogue operations (job, project, document, row
    // picker); until they are set the commands that need them do nothing.
    void setCatalogueDialogs(CatalogueDialogs *dialogs) { dialogs_ = dialogs; }

    CWVqn14View *view() const { return view_; }
    CatalogueSearchPanel *searchPanel() const { return search_; }
    CatalogueWatcher *watcher() const { return watcher_; }
    QToolBar *toolBar() const { return toolBar_; }
    QLabel *messagePane() const { return messagePane_; }
    QLabel *manufacturerPane() const { return manufacturerPane_; }
    QLabel *capsLockPane() const { return capsPane_; }
    QLabel *numLockPane() const { return numPane_; }
    QLabel *scrollLockPane() const { return scrollPane_; }
    // The action of a command; null when the window has none for it.
    QAction *action(CommandId command) const { return actions_.value(int(command)); }

    // What opens the user guide in a viewer; null: the desktop's default
    // (tests put their own here).
    void setUrlOpener(std::function<bool(const QUrl &)> opener);

    // The user guide of this build next to the executable.
    static QString helpGuidePath(const LanguageBuild &language);

    // Builds the context menu for a node (null when the node gets none).
    // The caller owns the menu. A chosen entry's command runs queued, after
    // the menu has closed.
    QMenu *createContextMenu(NodeId node);
    // Runs a command of the context menu on the selected node.
    void runContextCommand(CommandId command);

    CatalogueClipboard &clipboard() const { return *clipboard_; }

    // Brings the tree in line with the catalogue tables now ("Obnovit").
    void refresh();
    // Shows a search hit in the tree (its job expanded) and selects it.
    void showSearchHit(const SearchHit &hit);

public slots:
    void updateCommandStates();
    void updateLockKeyPanes();
    // Another workstation changed a table: the tree follows as soon as no
    // command, dialog or menu of this window is in the middle of its work.
    void requestRefresh();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *addCommand(CommandId command, TextId text, TextId prompt, std::function<void()> run);
    QAction *addCommand(CommandId command, TextId text, std::function<void()> run);
    void createActions();
    void createMenus();
    void createToolBar();
    void createStatusBar();
    QString text(TextId id) const;
    bool commandEnabled(int commandId) const;
    void showContextMenu(NodeId node, const QPoint &at);
    // The operation of a context-menu command; false for a command it has none for.
    bool runContextOperation(CommandId command);

    // Command handlers; each works on the selected node.
    void newJob();
    void newProject();
    void newDocument(DialogMode mode);
    void newFromContextMenu();
    void editProperties();
    void copyNode();
    void cutNode();
    void pasteNode();
    void archiveCopy();
    void archiveMove();
    void archiveRestore();
    void importJob();
    void openPickedTable();
    // The title of the progress dialog of a command: its status-bar prompt.
    QString progressTitle(TextId prompt) const;
    // Runs a command and then refreshes the enabling of every command.
    void afterCommand();
    // Whether a command, a dialog or a menu is at work: the tree must not
    // change under it.
    bool busy() const;
    void openDocument(NodeId node);
    void systemSettings();
    void showHelp();
    void about();

    Catalogue &catalogue_;
    const LanguageBuild &language_;
    Settings &settings_;
    platform::Profile &profile_;
    platform::Ui &ui_;
    CatalogueDialogs *dialogs_ = nullptr;
    std::unique_ptr<CatalogueClipboard> clipboard_;
    std::function<bool(const QUrl &)> urlOpener_;
    CWVqn14View *view_ = nullptr;
    CatalogueSearchPanel *search_ = nullptr;
    CatalogueWatcher *watcher_ = nullptr;
    QTimer *refreshTimer_ = nullptr;
    bool refreshPending_ = false;
    int commandDepth_ = 0;
    QToolBar *toolBar_ = nullptr;
    QHash<int, QAction *> actions_;
    QLabel *messagePane_ = nullptr;
    QLabel *manufacturerPane_ = nullptr;
    QLabel *capsPane_ = nullptr;
    QLabel *numPane_ = nullptr;
    QLabel *scrollPane_ = nullptr;
};

} // namespace manager
