/*
 * Builds and runs the manager's main window: the search panel above the catalogue tree, the
 * command actions with their menus and toolbar, the status bar with its panes, and the tree's
 * context menu. Each command runs with commandDepth_ raised and then calls afterCommand, which
 * updates the enabled states and replays any refresh postponed while busy. Change notices from the
 * watcher go through requestRefresh and a 200 ms single-shot timer, and are held back while a
 * command, a modal dialog or a popup is active. initialUpdate loads the tree and starts the
 * watcher after construction.
 */
#include "CMainFrame.h"

#include "CAboutDlg.h"
#include "CSystemSettingsDlg.h"
#include "CWVqn14View.h"
#include "CatalogueImages.h"
#include "CatalogueSearchPanel.h"
#include "CatalogueTreeModel.h"
#include "CatalogueWatcher.h"
#include "ProgressDialog.h"
#include "manager/app/LockKeyState.h"
#include "manager/app/SystemSettingsModel.h"
#include "manager/archive/Archive.h"
#include "manager/archive/ImportJob.h"
#include "manager/catalogue/Catalogue.h"
#include "manager/catalogue/CatalogueClipboard.h"
#include "manager/catalogue/CatalogueFilling.h"
#include "manager/catalogue/CatalogueOperations.h"
#include "manager/catalogue/CatalogueSync.h"
#include "manager/catalogue/CommandRules.h"
#include "manager/catalogue/ContextMenu.h"
#include "manager/catalogue/SearchHitSelection.h"
#include "manager/context/Settings.h"
#include "manager/handoff/DocumentOpening.h"
#include "manager/handoff/TableOpening.h"
#include "manager/lang/LanguageBuild.h"
#include "platform/Ui.h"
#include "platform/qt/QtCodePage.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWhatsThis>

namespace manager {
namespace {

QString utf8Text(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A lock-key pane: as wide as its text, showing the text only while the key is on.
QLabel *lockPane(const QString &name, QWidget *parent) {
    auto *pane = new QLabel(parent);
    pane->setObjectName(name);
    pane->setAlignment(Qt::AlignCenter);
    // The width fits the pane's name plus 10 pixels, so the pane keeps its size while its text is
    // cleared.
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(name) + 10);
    return pane;
}

} // namespace

CMainFrame::CMainFrame(Catalogue &catalogue, platform::Profile &profile, QWidget *parent)
    : QMainWindow(parent), catalogue_(catalogue), language_(catalogue.context().language()),
      settings_(catalogue.context().settings()), profile_(profile), ui_(catalogue.context().ui()),
      clipboard_(std::make_unique<CatalogueClipboard>()) {
    // An empty opener installs the default one, which opens URLs through QDesktopServices.
    setUrlOpener({});
    // The title is the application title, " - ", and the settings' frame title converted from the
    // language's code page.
    setWindowTitle(windowTitleFor(language_, settings_));
    setWindowIcon(managerIcon());
    // The search field above the tree; its hits between the two.
    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    search_ = new CatalogueSearchPanel(catalogue_, central);
    view_ = new CWVqn14View(catalogue_, central);
    // The search hits go above the tree, taking one third and two thirds of the height. Neither
    // part can be collapsed to nothing.
    auto *split = new QSplitter(Qt::Vertical, central);
    split->addWidget(search_->results());
    split->addWidget(view_);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 2);
    split->setChildrenCollapsible(false);
    column->addWidget(search_);
    column->addWidget(split, 1);
    setCentralWidget(central);
    // Giving the window the focus gives it to the tree.
    setFocusProxy(view_);
    connect(search_, &CatalogueSearchPanel::hitChosen, this,
            [this](const SearchHit &hit) { showSearchHit(hit); });
    // When the user leaves the search panel, the keys go back to the tree.
    connect(search_, &CatalogueSearchPanel::left, view_,
            [this] { view_->setFocus(Qt::ShortcutFocusReason); });

    watcher_ = new CatalogueWatcher(catalogue_, this);
    refreshTimer_ = new QTimer(this);
    // Single-shot, and started only when it is not already running, so a burst of change notices
    // within 200 ms causes one refresh.
    refreshTimer_->setSingleShot(true);
    refreshTimer_->setInterval(200);
    connect(refreshTimer_, &QTimer::timeout, this, [this] {
        // If the program is still busy when the timer fires, the refresh stays pending.
        // afterCommand or the watcher's next look replays it.
        if (busy()) {
            refreshPending_ = true;
            return;
        }
        refresh();
    });
    connect(watcher_, &CatalogueWatcher::tablesChanged, this, &CMainFrame::requestRefresh);
    // Each look by the watcher retries a refresh that was postponed while the program was busy.
    connect(watcher_, &CatalogueWatcher::looked, this, [this] {
        if (refreshPending_) requestRefresh();
    });
    createActions();
    createMenus();
    createToolBar();
    createStatusBar();
    connect(view_, &CWVqn14View::selectedNodeChanged, this, &CMainFrame::updateCommandStates);
    connect(view_, &CWVqn14View::openRequested, this, [this](NodeId node) {
        {
            // Opening a document from the tree counts as a command: the program is busy while it
            // runs, and afterCommand runs once the depth is back.
            const QScopedValueRollback<int> busy(commandDepth_, commandDepth_ + 1);
            openDocument(node);
        }
        afterCommand();
    });
    connect(view_, &CWVqn14View::contextMenuRequested, this, &CMainFrame::showContextMenu);
    // Lock keys are looked at whenever a key goes down or up anywhere in the program.
    qApp->installEventFilter(this);
    // First update of the enabled states, before the tree is loaded. initialUpdate repeats it
    // after the load.
    updateCommandStates();
    resize(760, 560);
}

CMainFrame::~CMainFrame() = default;

QString CMainFrame::windowTitleFor(const LanguageBuild &language, const Settings &settings) {
    return utf8Text(language.utf8(TextId::AppTitle)) + " - " +
           platform::toQString(settings.frameTitle(), language.codePage());
}

QString CMainFrame::text(TextId id) const {
    return utf8Text(language_.utf8(id));
}

void CMainFrame::initialUpdate() {
    {
        const QScopedValueRollback<int> busy(commandDepth_, commandDepth_ + 1);
        // The status pane shows the loading text only while the tree fills, then goes back to the
        // idle text.
        messagePane_->setText(text(TextId::LoadingJobList));
        view_->initialUpdate();
        messagePane_->setText(text(TextId::IdleStatusText));
    }
    updateCommandStates();
    // Change notices begin only after the first load of the tree.
    watcher_->start();
}

QAction *CMainFrame::addCommand(CommandId commandId, TextId textId, TextId prompt,
                                std::function<void()> run) {
    QAction *action = addCommand(commandId, textId, std::move(run));
    // "prompt\ntool tip": the prompt goes to the status bar, the rest to the tool tip.
    const QString both = text(prompt);
    // For example, "Makes a job\nNew job" gives the status tip "Makes a job" and the tool tip "New
    // job". Without a newline, both get the whole text.
    const qsizetype split = both.indexOf('\n');
    action->setStatusTip(split < 0 ? both : both.left(split));
    action->setToolTip(split < 0 ? both : both.mid(split + 1));
    return action;
}

QAction *CMainFrame::addCommand(CommandId commandId, TextId textId, std::function<void()> run) {
    auto *action = new QAction(text(textId), this);
    // The command id is stored on the action and used as its key in actions_, which
    // updateCommandStates walks through.
    action->setData(int(commandId));
    connect(action, &QAction::triggered, this, [this, run = std::move(run)] {
        // Commands created with an empty function, such as the view toggles and FileNew, do
        // nothing on trigger. Their behaviour, if any, comes from other connections.
        if (!run) return;
        {
            // The program is busy only while run() executes. afterCommand runs once the depth is
            // back down, so a pending refresh can start.
            const QScopedValueRollback<int> busy(commandDepth_, commandDepth_ + 1);
            run();
        }
        afterCommand();
    });
    actions_.insert(int(commandId), action);
    return action;
}

void CMainFrame::createActions() {
    addCommand(CommandId::NewJob, TextId::MenuJob_32771, TextId::PromptNewJob_32771, [this] { newJob(); });
    addCommand(CommandId::NewProject, TextId::MenuProjectPart_32772, TextId::PromptNewProject_32772,
               [this] { newProject(); });
    addCommand(CommandId::NewReport, TextId::MenuTextReport_32774, TextId::PromptNewTextReport_32774,
               [this] { newDocument(DialogMode::NewReport); });
    addCommand(CommandId::NewBudget, TextId::MenuBudget_32775, TextId::PromptNewBudget_32775,
               [this] { newDocument(DialogMode::NewBudget); });
    addCommand(CommandId::NewDrawing, TextId::MenuDrawing_32773, TextId::PromptNewDrawing_32773,
               [this] { newDocument(DialogMode::New); });
    addCommand(CommandId::EditProperties, TextId::MenuEdit_32777, TextId::PromptProperties_32777,
               [this] { editProperties(); });
    addCommand(CommandId::Open, TextId::MenuOpen_32776, TextId::PromptOpen_32776,
               [this] { openDocument(view_->selectedNode()); });
    addCommand(CommandId::Archive, TextId::MenuArchive_32784, TextId::PromptCopyToArchive_32784,
               [this] { archiveCopy(); });
    addCommand(CommandId::ImportJob, TextId::MenuImport_32792, [this] { importJob(); });
    QAction *refreshAction =
        addCommand(CommandId::Refresh, TextId::MenuRefresh, TextId::PromptRefresh, [this] { refresh(); });
    refreshAction->setShortcut(QKeySequence(Qt::Key_F5));
    refreshAction->setIcon(toolbarIcon(ToolbarImage::Refresh));
    QAction *find =
        addCommand(CommandId::Find, TextId::MenuFind, TextId::PromptFind, [this] { search_->focusSearch(); });
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    find->setIcon(toolbarIcon(ToolbarImage::Find));
    addCommand(CommandId::AppExit, TextId::MenuExit_57665, [this] { close(); });

    addCommand(CommandId::Cut, TextId::MenuCut_57635, TextId::PromptEditCut_57635, [this] {
        cutNode();
    })->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)});
    addCommand(CommandId::Copy, TextId::MenuCopy_57634, TextId::PromptEditCopy_57634, [this] {
        copyNode();
    })->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)});
    addCommand(CommandId::Paste, TextId::MenuPaste_57637, TextId::PromptEditPaste_57637, [this] {
        pasteNode();
    })->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)});

    QAction *toolbar =
        addCommand(CommandId::ViewToolbar, TextId::MenuToolbar_59392, TextId::PromptToolbar_59392, {});
    toolbar->setCheckable(true);
    toolbar->setChecked(true);
    QAction *statusBarAction =
        addCommand(CommandId::ViewStatusBar, TextId::MenuStatusBar_59393, TextId::PromptStatusBar_59393, {});
    statusBarAction->setCheckable(true);
    statusBarAction->setChecked(true);
    connect(statusBarAction, &QAction::toggled, this, [this](bool on) { statusBar()->setVisible(on); });

    addCommand(CommandId::Database, TextId::MenuDatabase_32779, TextId::PromptDatabaseEditor_32779,
               [this] { openPickedTable(); });
    addCommand(CommandId::SystemSettings, TextId::MenuSystemSettings_32780,
               TextId::PromptSystemSettings_32780, [this] { systemSettings(); });
    addCommand(CommandId::Help, TextId::MenuHelp_57670, [this] {
        showHelp();
    })->setShortcut(QKeySequence(Qt::Key_F1));
    addCommand(CommandId::AppAbout, TextId::MenuAbout_57664, TextId::PromptAbout_57664, [this] { about(); });

    // Toolbar-only commands: "new" is never available; "open" edits the
    // selected node's properties, as "Upravit" does.
    QAction *fileNew =
        addCommand(CommandId::FileNew, TextId::PromptFileNew_57600, TextId::PromptFileNew_57600, {});
    // The prompt text serves as the label here, so the action's text is set to the tool-tip part
    // of it.
    fileNew->setText(fileNew->toolTip());
    fileNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    fileNew->setIcon(toolbarIcon(ToolbarImage::New));
    QAction *fileOpen = addCommand(CommandId::FileOpen, TextId::PromptFileOpen_57601,
                                   TextId::PromptFileOpen_57601, [this] { editProperties(); });
    fileOpen->setText(fileOpen->toolTip());
    fileOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    fileOpen->setIcon(toolbarIcon(ToolbarImage::Open));
    action(CommandId::Cut)->setIcon(toolbarIcon(ToolbarImage::Cut));
    action(CommandId::Copy)->setIcon(toolbarIcon(ToolbarImage::Copy));
    action(CommandId::Paste)->setIcon(toolbarIcon(ToolbarImage::Paste));
    action(CommandId::Help)->setIcon(toolbarIcon(ToolbarImage::Help));
    // The Help tool tip is the menu text with '&' removed and without the part after a tab.
    action(CommandId::Help)
        ->setToolTip(utf8Text(language_.utf8(TextId::MenuHelp_57670)).remove('&').section('\t', 0, 0));

    // The context-help action is kept in actions_ but placed on no menu or toolbar. commandEnabled
    // always enables it.
    auto *contextHelp = new QAction(this);
    contextHelp->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
    connect(contextHelp, &QAction::triggered, this, [] { QWhatsThis::enterWhatsThisMode(); });
    actions_.insert(int(CommandId::ContextHelp), contextHelp);
    // Adding these actions to the window makes their shortcuts work from anywhere in the window.
    addAction(contextHelp);
    addAction(fileNew);
    addAction(fileOpen);
}

void CMainFrame::createMenus() {
    QMenu *project = menuBar()->addMenu(text(TextId::MenuProject));
    QMenu *newObject = project->addMenu(text(TextId::MenuNewObject));
    newObject->addAction(action(CommandId::NewJob));
    newObject->addAction(action(CommandId::NewProject));
    newObject->addSeparator();
    newObject->addAction(action(CommandId::NewReport));
    newObject->addAction(action(CommandId::NewBudget));
    newObject->addAction(action(CommandId::NewDrawing));
    project->addAction(action(CommandId::EditProperties));
    project->addAction(action(CommandId::Open));
    project->addAction(action(CommandId::Archive));
    project->addSeparator();
    project->addAction(action(CommandId::ImportJob));
    project->addSeparator();
    project->addAction(action(CommandId::AppExit));

    QMenu *edit = menuBar()->addMenu(text(TextId::MenuEditPopup));
    edit->addAction(action(CommandId::Cut));
    edit->addAction(action(CommandId::Copy));
    edit->addAction(action(CommandId::Paste));
    edit->addSeparator();
    edit->addAction(action(CommandId::Find));

    QMenu *viewMenu = menuBar()->addMenu(text(TextId::MenuView));
    viewMenu->addAction(action(CommandId::ViewToolbar));
    viewMenu->addAction(action(CommandId::ViewStatusBar));
    viewMenu->addSeparator();
    viewMenu->addAction(action(CommandId::Refresh));

    QMenu *tools = menuBar()->addMenu(text(TextId::MenuTools));
    tools->addAction(action(CommandId::Database));
    tools->addSeparator();
    tools->addAction(action(CommandId::SystemSettings));

    QMenu *help = menuBar()->addMenu(text(TextId::MenuHelpPopup));
    help->addAction(action(CommandId::Help));
    help->addSeparator();
    help->addAction(action(CommandId::AppAbout));

    // The enabling rules are asked again each time a menu opens.
    for (QMenu *menu : {project, newObject, edit, viewMenu, tools, help})
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::updateCommandStates);
}

void CMainFrame::createToolBar() {
    // The object name lets the window's state saving tell the toolbar apart.
    toolBar_ = addToolBar(QStringLiteral("Toolbar"));
    toolBar_->setObjectName(QStringLiteral("mainToolBar"));
    toolBar_->setIconSize(QSize(16, 16));
    toolBar_->setAllowedAreas(Qt::AllToolBarAreas);
    toolBar_->setFloatable(true);
    toolBar_->setMovable(true);
    // No save button: the document has no contents, so saving could only
    // write an empty file (see the report on the empty document's commands).
    toolBar_->addAction(action(CommandId::FileNew));
    toolBar_->addAction(action(CommandId::FileOpen));
    toolBar_->addSeparator();
    toolBar_->addAction(action(CommandId::Cut));
    toolBar_->addAction(action(CommandId::Copy));
    toolBar_->addAction(action(CommandId::Paste));
    toolBar_->addSeparator();
    toolBar_->addAction(action(CommandId::Refresh));
    toolBar_->addSeparator();
    toolBar_->addAction(action(CommandId::Help));
    QAction *toggle = action(CommandId::ViewToolbar);
    connect(toggle, &QAction::toggled, toolBar_, &QToolBar::setVisible);
    // The check mark follows the toolbar's visibility, except while the window itself is hidden,
    // so hiding the window does not uncheck it.
    connect(toolBar_, &QToolBar::visibilityChanged, toggle, [toggle, this](bool visible) {
        if (!isHidden()) toggle->setChecked(visible);
    });
}

void CMainFrame::createStatusBar() {
    // The idle text is a normal pane, so command prompts cover it only while they show.
    messagePane_ = new QLabel(utf8Text(language_.utf8(TextId::IdleStatusText)), this);
    messagePane_->setObjectName(QStringLiteral("messagePane"));
    statusBar()->addWidget(messagePane_, 1);
    // The manufacturer text comes from the settings in the language's code page.
    manufacturerPane_ = new QLabel(platform::toQString(settings_.currProd, language_.codePage()), this);
    manufacturerPane_->setObjectName(QStringLiteral("manufacturerPane"));
    // At least as wide as "Výrobce"; a longer manufacturer widens the pane rather than being cut.
    manufacturerPane_->setMinimumWidth(fontMetrics().horizontalAdvance(QString::fromUtf8("Výrobce")) + 10);
    statusBar()->addPermanentWidget(manufacturerPane_);
    capsPane_ = lockPane(QStringLiteral("CAP"), this);
    numPane_ = lockPane(QStringLiteral("NUM"), this);
    scrollPane_ = lockPane(QStringLiteral("SCRL"), this);
    statusBar()->addPermanentWidget(capsPane_);
    statusBar()->addPermanentWidget(numPane_);
    statusBar()->addPermanentWidget(scrollPane_);
    updateLockKeyPanes();
}

void CMainFrame::updateLockKeyPanes() {
    // Each lock pane shows its name only while its key is on and is emptied otherwise, keeping its
    // width.
    const LockKeyState state = readLockKeyState();
    capsPane_->setText(state.capsLock ? QStringLiteral("CAP") : QString());
    numPane_->setText(state.numLock ? QStringLiteral("NUM") : QString());
    scrollPane_->setText(state.scrollLock ? QStringLiteral("SCRL") : QString());
}

bool CMainFrame::eventFilter(QObject *watched, QEvent *event) {
    // The kernel lights the LED after the key goes down; reading at the release sees it.
    const QEvent::Type type = event->type();
    // Only releases delivered to widgets are read. Application activation also catches lock keys
    // toggled while another program had the focus.
    if ((type == QEvent::KeyRelease && watched->isWidgetType()) || type == QEvent::ApplicationActivate)
        updateLockKeyPanes();
    // The event is passed on and never consumed.
    return QMainWindow::eventFilter(watched, event);
}

bool CMainFrame::commandEnabled(int commandId) const {
    // Shift+F1 is the toolkit's "What's this" mode: always there.
    if (commandId == int(CommandId::ContextHelp)) return true;
    // Enabling depends on the catalogue's state and the clipboard's level.
    return isCommandEnabled(catalogue_, clipboard_->level(), CommandId(commandId));
}

void CMainFrame::updateCommandStates() {
    // Every action in actions_ is enabled or disabled from the rules, including the ones kept only
    // for the toolbar.
    for (auto it = actions_.cbegin(); it != actions_.cend(); ++it)
        it.value()->setEnabled(commandEnabled(it.key()));
}

namespace {

// The status-bar prompt of a context-menu command.
TextId contextPrompt(CommandId command) {
    switch (command) {
    case CommandId::ContextCopy:
        return TextId::PromptClipboardCopy_32787;
    case CommandId::ContextCut:
        return TextId::PromptClipboardCut_32788;
    case CommandId::ContextPaste:
        return TextId::PromptClipboardPaste_32789;
    case CommandId::ContextNew:
        return TextId::PromptNew_32790;
    case CommandId::ContextProperties:
        return TextId::PromptEdit_32783;
    case CommandId::Archive:
        return TextId::PromptCopyToArchive_32784;
    case CommandId::MoveToArchive:
        return TextId::PromptMoveToArchive_32785;
    case CommandId::Refresh:
        return TextId::PromptRefresh;
    default:
        // RestoreFromArchive, and any command not listed above, gets the restore prompt.
        return TextId::PromptRestoreFromArchive_32786;
    }
}

} // namespace

QMenu *CMainFrame::createContextMenu(NodeId node) {
    // When there are no entries for the node, no menu is shown at all.
    const auto entries = buildContextMenu(catalogue_, node, clipboard_->level());
    if (!entries) return nullptr;
    auto *menu = new QMenu(this);
    for (const ContextMenuEntry &entry : *entries) {
        if (entry.isSeparator()) {
            menu->addSeparator();
            continue;
        }
        // Entry texts are in the language's code page, not UTF-8.
        QAction *item = menu->addAction(platform::toQString(entry.text, language_.codePage()));
        item->setData(int(entry.command));
        item->setEnabled(entry.enabled);
        // The status tip is only the first line of the prompt.
        item->setStatusTip(progressTitle(contextPrompt(entry.command)));
        // The command runs once the menu has closed and is gone: a command
        // that shows a dialog, a question or a progress window processes
        // events, and the menu must not be deleted while it still handles
        // the click that chose the command.
        connect(item, &QAction::triggered, this, [this, command = entry.command] {
            QMetaObject::invokeMethod(
                this, [this, command] { runContextCommand(command); }, Qt::QueuedConnection);
        });
    }
    // The menu is not opened from the menu bar, so its prompts do not find
    // the status bar by themselves.
    connect(menu, &QMenu::hovered, this,
            [this](QAction *item) { statusBar()->showMessage(item->statusTip()); });
    // Clearing the message on hide shows the idle message pane again.
    connect(menu, &QMenu::aboutToHide, statusBar(), &QStatusBar::clearMessage);
    return menu;
}

void CMainFrame::runContextCommand(CommandId command) {
    // Commands outside the switch run nothing and skip afterCommand.
    if (!runContextOperation(command)) return;
    afterCommand();
}

bool CMainFrame::runContextOperation(CommandId command) {
    // The depth is raised only for the switch. runContextCommand calls afterCommand after it has
    // gone back down.
    const QScopedValueRollback<int> busy(commandDepth_, commandDepth_ + 1);
    switch (command) {
    case CommandId::ContextCopy:
        copyNode();
        return true;
    case CommandId::ContextCut:
        cutNode();
        return true;
    case CommandId::ContextPaste:
        pasteNode();
        return true;
    case CommandId::ContextNew:
        newFromContextMenu();
        return true;
    case CommandId::ContextProperties:
        editProperties();
        return true;
    case CommandId::Archive:
        archiveCopy();
        return true;
    case CommandId::MoveToArchive:
        archiveMove();
        return true;
    case CommandId::RestoreFromArchive:
        archiveRestore();
        return true;
    case CommandId::Refresh:
        refresh();
        return true;
    default:
        return false;
    }
}

void CMainFrame::showContextMenu(NodeId node, const QPoint &at) {
    QMenu *menu = createContextMenu(node);
    if (!menu) return;
    // popup does not block. WA_DeleteOnClose frees the menu once it closes, which is why its
    // commands are queued.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(at);
}

void CMainFrame::afterCommand() {
    // Enabling is asked again because the command may have changed the selection, the catalogue or
    // the clipboard.
    updateCommandStates();
    // A change another workstation made while the command ran.
    if (refreshPending_) requestRefresh();
}

bool CMainFrame::busy() const {
    // A modal dialog or popup counts as busy even outside a command, for example while a context
    // menu is open.
    return commandDepth_ > 0 || QApplication::activeModalWidget() || QApplication::activePopupWidget();
}

void CMainFrame::requestRefresh() {
    // Cleared first and set again only when the refresh cannot start now.
    refreshPending_ = false;
    if (busy()) {
        refreshPending_ = true;
        return;
    }
    // Several changes at once (a table and its neighbour) make one refresh.
    if (!refreshTimer_->isActive()) refreshTimer_->start();
}

void CMainFrame::refresh() {
    // A refresh made directly also settles any refresh that was postponed.
    refreshPending_ = false;
    refreshCatalogue(catalogue_);
    updateCommandStates();
}

void CMainFrame::showSearchHit(const SearchHit &hit) {
    const QScopedValueRollback<int> busy(commandDepth_, commandDepth_ + 1);
    // kNoNode means the hit no longer leads to a node. The user gets an information message, and
    // the selection stays as it was.
    const NodeId node = revealSearchHit(catalogue_, hit);
    if (node == kNoNode) {
        ui_.showMessage(language_.errorTitle(), language_.text(TextId::SearchHitGone),
                        platform::MessageIcon::Information);
        return;
    }
    catalogue_.tree().select(node);
    // The found node is scrolled to the centre of the tree.
    view_->scrollTo(view_->catalogueModel()->indexOf(node), QAbstractItemView::PositionAtCenter);
    // The user goes on with the node found: the keys work on the tree now.
    view_->setFocus(Qt::OtherFocusReason);
    updateCommandStates();
}

void CMainFrame::newJob() {
    // Without dialogs_, the new-object commands, properties, paste and import do nothing.
    if (dialogs_) manager::newJob(catalogue_, *dialogs_, newObjectDialogMode(CommandId::NewJob));
}

void CMainFrame::newProject() {
    const NodeId node = view_->selectedNode();
    // A project is made only when a job node is selected.
    if (dialogs_ && nodeLevel(catalogue_.tree(), node) == NodeLevel::Job)
        manager::newProject(catalogue_, *dialogs_, node, newObjectDialogMode(CommandId::NewProject));
}

void CMainFrame::newDocument(DialogMode mode) {
    // The new node shows the picture of its kind, or the missing-file one.
    const Image image = mode == DialogMode::NewReport   ? Image::Report
                        : mode == DialogMode::NewBudget ? Image::Budget
                                                        : Image::Drawing;
    const NodeId node = view_->selectedNode();
    const NodeLevel level = nodeLevel(catalogue_.tree(), node);
    // A project or document node must be selected. At any other level, nothing is made.
    if (dialogs_ && (level == NodeLevel::Project || level == NodeLevel::Document))
        manager::newDocument(catalogue_, *dialogs_, node, mode, image, Image::MissingFile);
    // The new document's file is made when the user first opens it.
}

void CMainFrame::newFromContextMenu() {
    const NodeId node = view_->selectedNode();
    // The kind of object to make follows the selected node's level. A document made from the
    // context menu uses the ContextNew dialog mode.
    switch (newObjectForLevel(nodeLevel(catalogue_.tree(), node))) {
    case NewObjectKind::Job:
        newJob();
        break;
    case NewObjectKind::Project:
        newProject();
        break;
    case NewObjectKind::Drawing:
        newDocument(newObjectDialogMode(CommandId::ContextNew));
        break;
    case NewObjectKind::Nothing:
        break;
    }
}

void CMainFrame::editProperties() {
    const NodeId node = view_->selectedNode();
    if (dialogs_ && node != kNoNode) manager::editProperties(catalogue_, *dialogs_, node);
}

void CMainFrame::copyNode() {
    const NodeId node = view_->selectedNode();
    // Copy and cut need a selected node but not dialogs_.
    if (node != kNoNode) clipboard_->copy(catalogue_, node);
}

void CMainFrame::cutNode() {
    const NodeId node = view_->selectedNode();
    if (node != kNoNode) clipboard_->cut(catalogue_, node);
}

void CMainFrame::pasteNode() {
    const NodeId node = view_->selectedNode();
    if (dialogs_ && node != kNoNode) clipboard_->paste(catalogue_, *dialogs_, node);
}

void CMainFrame::openDocument(NodeId node) {
    // No node means no action. openSelectedDocument gets only real nodes.
    if (node != kNoNode) openSelectedDocument(catalogue_, node);
}

void CMainFrame::openPickedTable() {
    manager::openPickedTable(catalogue_);
}

QString CMainFrame::progressTitle(TextId prompt) const {
    // For example, "Copy to archive\nArchive" gives the title "Copy to archive".
    return text(prompt).section('\n', 0, 0);
}

void CMainFrame::archiveCopy() {
    // The progress dialog lives only while the archive operation runs.
    ProgressDialog progress(this, progressTitle(TextId::PromptCopyToArchive_32784), language_.codePage());
    manager::archiveCopy(catalogue_, view_->selectedNode(), progress);
}

void CMainFrame::archiveMove() {
    ProgressDialog progress(this, progressTitle(TextId::PromptMoveToArchive_32785), language_.codePage());
    manager::archiveMove(catalogue_, view_->selectedNode(), progress);
}

void CMainFrame::archiveRestore() {
    ProgressDialog progress(this, progressTitle(TextId::PromptRestoreFromArchive_32786),
                            language_.codePage());
    manager::archiveRestore(catalogue_, view_->selectedNode(), progress);
}

void CMainFrame::importJob() {
    if (!dialogs_) return;
    // The import's title is the menu text with its '&' mnemonic removed.
    ProgressDialog progress(this, text(TextId::MenuImport_32792).remove('&'), language_.codePage());
    manager::importJob(catalogue_, *dialogs_, progress);
}

void CMainFrame::systemSettings() {
    // The model edits the live settings directly, so a CAD choice made in the dialog stays even
    // after Cancel.
    SystemSettingsModel model(settings_);
    CSystemSettingsDlg dialog(model, language_, profile_, ui_, this);
    dialog.exec();
}

QString CMainFrame::helpGuidePath(const LanguageBuild &language) {
    // The guide is in a help folder beside the executable. Its file name comes from the language
    // build.
    return QCoreApplication::applicationDirPath() + "/help/" + utf8Text(language.utf8(TextId::HelpFileName));
}

void CMainFrame::setUrlOpener(std::function<bool(const QUrl &)> opener) {
    urlOpener_ = opener ? std::move(opener) : [](const QUrl &url) { return QDesktopServices::openUrl(url); };
}

void CMainFrame::showHelp() {
    const QString guide = helpGuidePath(language_);
    const bool exists = QFileInfo::exists(guide);
    // When the opener returns false, the guide counts as not shown, and the viewer-failed message
    // follows.
    if (exists && urlOpener_(QUrl::fromLocalFile(guide))) return;
    // A guide that is there but could not be shown is not a missing guide.
    const QString message = text(exists ? TextId::HelpViewerFailed : TextId::HelpMissing).arg(guide);
    // The message is converted back to code-page text for the platform's message box.
    ui_.showMessage(language_.errorTitle(), platform::fromQString(message, language_.codePage()),
                    platform::MessageIcon::Exclamation);
}

void CMainFrame::about() {
    CAboutDlg dialog(language_, settings_, this);
    dialog.exec();
}

void CMainFrame::closeEvent(QCloseEvent *event) {
    // The record texts the tree nodes hold are freed before the window goes.
    releaseRecords(catalogue_);
    QMainWindow::closeEvent(event);
}

} // namespace manager
