/*
 * Builds the editor's main window around a CGridoView and keeps its commands and status bar in
 * step with the core. The constructor makes the view, then the menus, toolbar and status bar, and
 * then connects the view's statusChanged and blockStateChanged and the document's clipboardChanged
 * and tablePathChanged to update slots. Those slots read the document's state and set which
 * actions are enabled and what the panes show. Each command hands its work to CGridoDoc or to the
 * core's grid and block commands, and most of them then give the keyboard focus back to the
 * current cell.
 */
#include "CMainFrame.h"

#include "CGridoDoc.h"
#include "CGridoView.h"
#include "QtEditorDialogs.h"
#include "QtTexts.h"

#include "editor/core/EditorContext.h"
#include "editor/core/EditorDocument.h"
#include "editor/core/PickCommands.h"
#include "editor/core/PrintCommands.h"
#include "editor/lang/GridoTexts.h"
#include "platform/Ui.h"
#include "platform/qt/QtCodePage.h"
#include "platform/qt/QtProgress.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPrinter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

namespace editor {

CMainFrame::CMainFrame(CGridoDoc &doc, EditorContext &context, QtEditorDialogs &dialogs, QWidget *parent)
    : QMainWindow(parent), doc_(doc), context_(context), dialogs_(dialogs) {
    setObjectName(QStringLiteral("mainFrame"));
    // The view exists before any connection below, so signals it emits while its constructor shows
    // an already loaded table reach no slot; the update calls at the end of this constructor set
    // the commands' first state.
    view_ = new CGridoView(doc_.document(), this);
    setCentralWidget(view_);

    createFileMenu();
    createEditMenu();
    createAuxiliaryMenus();
    createPrintMenus();
    createHelpMenu();
    // Must follow the menus: it sets icons on the open, save, cut, copy, paste, undo, redo, print
    // and help actions and adds them, all of which stay null until the menu builders have run.
    createToolBar();
    createStatusBar();
    createColumnMenus();

    // Needs the panes from createStatusBar, because updateStatus writes into them without checking
    // for null.
    connect(view_, &CGridoView::statusChanged, this, &CMainFrame::updateStatus);
    connect(view_, &CGridoView::blockStateChanged, this, &CMainFrame::updateBlockCommands);
    connect(&doc_, &CGridoDoc::clipboardChanged, this, &CMainFrame::updateBlockCommands);
    connect(&doc_, &CGridoDoc::tablePathChanged, this, &CMainFrame::onTablePathChanged);
    connect(view_, &CGridoView::statusChanged, this, &CMainFrame::updatePickCommands);
    // Queued: a command shows its cell before its change is complete.
    connect(view_, &CGridoView::statusChanged, this, &CMainFrame::updateUndoCommands, Qt::QueuedConnection);

    // Needs fileMenu_ and exitSeparator_ from createFileMenu, because the recent entries are
    // inserted before that separator.
    updateRecentFiles();
    updateBlockCommands();
    updateUndoCommands();
    updateTitle();
    loadAuxiliaryFiles();
    resize(900, 600);
}

// The action is a child of the window, so the view's isFrameShortcut finds it through findChildren
// and its keys win over the cell editor's. Without a menu it is added to the window itself. The
// object name lets code look it up later with findChild, and a null slot leaves it unconnected.
QAction *CMainFrame::addCommand(QMenu *menu, const char *name, const QString &text,
                                const QList<QKeySequence> &keys, void (CMainFrame::*slot)()) {
    auto *action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    // The commands work while the cell editor has the focus.
    action->setShortcutContext(Qt::WindowShortcut);
    if (slot) connect(action, &QAction::triggered, this, slot);
    if (menu)
        menu->addAction(action);
    else
        addAction(action);
    return action;
}

// FindDirectChildrenOnly limits the search to menus whose parent is the menu bar, such as those
// made by addMenu.
QMenu *CMainFrame::menuNamed(const char *name) const {
    return menuBar()->findChild<QMenu *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

void CMainFrame::createFileMenu() {
    fileMenu_ = menuBar()->addMenu(qtText(texts::kFileMenu));
    fileMenu_->setObjectName(QStringLiteral("fileMenu"));
    addCommand(fileMenu_, "fileNew", qtText(texts::kFileNew), {QKeySequence(Qt::CTRL | Qt::Key_N)},
               &CMainFrame::fileNew);
    openAction_ = addCommand(fileMenu_, "fileOpen", qtText(texts::kFileOpen),
                             {QKeySequence(Qt::CTRL | Qt::Key_O)}, &CMainFrame::fileOpen);
    saveAction_ = addCommand(fileMenu_, "fileSave", qtText(texts::kFileSave),
                             {QKeySequence(Qt::CTRL | Qt::Key_S)}, &CMainFrame::fileSave);
    addCommand(fileMenu_, "fileSaveAs", qtText(texts::kFileSaveAs), {}, &CMainFrame::fileSaveAs);
    fileMenu_->addSeparator();
    addCommand(fileMenu_, "fileReopenInCodePage", qtText(texts::kFileReopen), {},
               &CMainFrame::reopenInCodePage)
        ->setStatusTip(qtText(texts::kFileReopenTip));
    // Printing is a command of its own window; its place in the toolbar is kept.
    printAction_ = addCommand(nullptr, "filePrint", qtText(texts::kFilePrint), {}, nullptr);
    printAction_->setEnabled(false);
    // The two separators bracket the recent entries. With an empty list updateRecentFiles hides
    // this one, so only a single separator sits above Exit.
    recentSeparator_ = fileMenu_->addSeparator();
    exitSeparator_ = fileMenu_->addSeparator();
    addCommand(fileMenu_, "appExit", qtText(texts::kFileExit), {}, nullptr);
    // Connected here and not through addCommand, because addCommand only takes CMainFrame member
    // slots; close() then passes through closeEvent and its checks.
    connect(findChild<QAction *>(QStringLiteral("appExit")), &QAction::triggered, this, &QWidget::close);
}

void CMainFrame::createEditMenu() {
    QMenu *menu = menuBar()->addMenu(qtText(texts::kEditMenu));
    menu->setObjectName(QStringLiteral("editMenu"));
    createUndoCommands(menu);
    menu->addSeparator();
    // Each clipboard command has two key sequences, and both reach the view's key filter as frame
    // shortcuts.
    cutAction_ = addCommand(menu, "editCut", qtText(texts::kEditCut),
                            {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
                            &CMainFrame::editCut);
    copyAction_ = addCommand(menu, "editCopy", qtText(texts::kEditCopy),
                             {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)},
                             &CMainFrame::editCopy);
    pasteAction_ = addCommand(menu, "editPaste", qtText(texts::kEditPaste),
                              {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
                              &CMainFrame::editPaste);
    menu->addSeparator();
    addCommand(menu, "blockStart", qtText(texts::kBlockStart), {QKeySequence(Qt::ALT | Qt::Key_Z)},
               &CMainFrame::blockStart)
        ->setStatusTip(qtText(texts::kBlockStartTip));
    addCommand(menu, "blockEnd", qtText(texts::kBlockEnd), {QKeySequence(Qt::ALT | Qt::Key_C)},
               &CMainFrame::blockEnd)
        ->setStatusTip(qtText(texts::kBlockEndTip));
    addCommand(menu, "blockToggle", qtText(texts::kBlockToggle), {QKeySequence(Qt::ALT | Qt::Key_B)},
               &CMainFrame::blockToggle)
        ->setStatusTip(qtText(texts::kBlockToggleTip));
    menu->addSeparator();
    addCommand(menu, "rowInsert", qtText(texts::kRowInsert), {QKeySequence(Qt::CTRL | Qt::Key_I)},
               &CMainFrame::insertRow);
    addCommand(menu, "rowDelete", qtText(texts::kRowDelete), {QKeySequence(Qt::CTRL | Qt::Key_Y)},
               &CMainFrame::deleteRow);
    // The clipboard file can appear from another editor at any time.
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::updateBlockCommands);
}

void CMainFrame::createHelpMenu() {
    QMenu *menu = menuBar()->addMenu(qtText(texts::kHelpMenu));
    menu->setObjectName(QStringLiteral("helpMenu"));
    // No help file ships with the program: the command stays disabled.
    helpAction_ =
        addCommand(menu, "helpIndex", qtText(texts::kHelpIndex), {QKeySequence(Qt::Key_F1)}, nullptr);
    helpAction_->setEnabled(false);
    menu->addSeparator();
    addCommand(menu, "appAbout", qtText(texts::kHelpAbout), {}, &CMainFrame::about);
}

void CMainFrame::createToolBar() {
    QToolBar *toolBar = addToolBar(qtText(texts::kToolBar));
    toolBar->setObjectName(QStringLiteral("toolBar"));
    toolBar->setMovable(true);
    toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    openAction_->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    saveAction_->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    cutAction_->setIcon(QIcon::fromTheme(QStringLiteral("edit-cut")));
    copyAction_->setIcon(QIcon::fromTheme(QStringLiteral("edit-copy")));
    pasteAction_->setIcon(QIcon::fromTheme(QStringLiteral("edit-paste")));
    printAction_->setIcon(QIcon::fromTheme(QStringLiteral("document-print")));
    toolBar->addAction(openAction_);
    toolBar->addAction(saveAction_);
    toolBar->addSeparator();
    toolBar->addAction(cutAction_);
    toolBar->addAction(copyAction_);
    toolBar->addAction(pasteAction_);
    toolBar->addSeparator();
    toolBar->addAction(undoAction_);
    toolBar->addAction(redoAction_);
    toolBar->addSeparator();
    toolBar->addAction(printAction_);
    toolBar->addAction(helpAction_);
    // Without an icon theme the buttons show their texts instead.
    toolBar->setToolButtonStyle(Qt::ToolButtonFollowStyle);
}

void CMainFrame::createStatusBar() {
    messagePane_ = new QLabel(this);
    messagePane_->setObjectName(QStringLiteral("messagePane"));
    rowPane_ = new QLabel(this);
    rowPane_->setObjectName(QStringLiteral("rowPane"));
    rowPane_->setAlignment(Qt::AlignCenter);
    // The width is sized for a sample text plus 12 pixels of padding, so the pane does not change
    // width as row numbers grow.
    rowPane_->setMinimumWidth(rowPane_->fontMetrics().horizontalAdvance(qtText(texts::kRowPaneSample)) + 12);
    // Which letters the table's bytes are: the code page it is read in.
    codePagePane_ = new QLabel(this);
    codePagePane_->setObjectName(QStringLiteral("codePagePane"));
    codePagePane_->setAlignment(Qt::AlignCenter);
    codePagePane_->setToolTip(qtText(texts::kCodePagePaneTip));
    // A stretch of 1 gives the message pane the leftover width. The permanent panes sit at the
    // right, the code page before the row number.
    statusBar()->addWidget(messagePane_, 1);
    statusBar()->addPermanentWidget(codePagePane_);
    statusBar()->addPermanentWidget(rowPane_);
}

QString CMainFrame::rowPaneText() const {
    return rowPane_->text();
}

QString CMainFrame::messagePaneText() const {
    return messagePane_->text();
}

void CMainFrame::updateStatus() {
    const TableModel &table = doc_.document().model();
    // A column's help text comes from the auxiliary menu file, in the
    // installation's code page; the ready text is the editor's own.
    const std::string_view help = table.columnHelp(table.currentColumn());
    messagePane_->setText(help.empty() ? platform::toQString(table.messagePaneText(), doc_.codePage())
                                       : platform::toQString(help, doc_.document().codePages().fallback));
    // With no table loaded, the row and code page panes are cleared, leaving only the message
    // pane.
    rowPane_->setText(table.hasTable() ? platform::toQString(table.rowPaneText(), doc_.codePage())
                                       : QString());
    codePagePane_->setText(table.hasTable() ? QString::fromLatin1(platform::codePageName(table.codePage()))
                                            : QString());
}

// Runs on block changes, on clipboard changes, on a new table path and each time the edit menu
// opens, so Paste follows a clipboard file made by another editor.
void CMainFrame::updateBlockCommands() {
    const EditorDocument &document = doc_.document();
    const bool blockShown = document.hasTable() && document.model().blockShown();
    cutAction_->setEnabled(blockShown);
    copyAction_->setEnabled(blockShown);
    pasteAction_->setEnabled(document.hasTable() && doc_.document().clipboard().fileExists());
}

void CMainFrame::updateTitle() {
    const QString path = doc_.tablePath();
    // "[*]" shows an asterisk while the table differs from its file.
    setWindowTitle(path.isEmpty()
                       ? qtText(texts::kProgramName) + QStringLiteral("[*]")
                       : qtText(texts::kWindowTitle, {QFileInfo(path).fileName() + QStringLiteral("[*]")}));
    // An empty path clears the window's file path along with the title.
    setWindowFilePath(path);
}

void CMainFrame::onTablePathChanged() {
    updateUndoCommands();
    updateRecentFiles();
    updateTitle();
    updateBlockCommands();
}

void CMainFrame::updateRecentFiles() {
    // Deleting the old actions also removes them from the menu, so a rebuild never leaves
    // duplicates.
    qDeleteAll(recentActions_);
    recentActions_.clear();
    const std::vector<std::string> &files = context_.recentFiles().files();
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Copied by value into the lambda, so each entry opens its own path even after the
        // context's list is rebuilt. For example, the third file is shown as "&3 " plus its path,
        // with 3 as its mnemonic.
        const std::string path = files[i];
        const QString text =
            QStringLiteral("&%1 %2").arg(i + 1).arg(platform::toQString(path, doc_.codePage()));
        auto *action = new QAction(text, this);
        action->setObjectName(QStringLiteral("recentFile%1").arg(i + 1));
        connect(action, &QAction::triggered, this, [this, path] { openRecentFile(path); });
        fileMenu_->insertAction(exitSeparator_, action);
        recentActions_.append(action);
    }
    recentSeparator_->setVisible(!files.empty());
}

void CMainFrame::closeEvent(QCloseEvent *event) {
    // Long work handles events from inside itself; closing in the middle of
    // it would save or drop the table under it. The request is refused, as
    // it is while the progress window is shown.
    if (platform::QtProgress::isWorkRunning()) {
        event->ignore();
        return;
    }
    // The focus goes back to the cell before canClose asks its question, so after a refused close
    // the user is back in the grid.
    view_->focusCell();
    if (doc_.canClose())
        event->accept();
    else
        event->ignore();
}

void CMainFrame::fileNew() {
    // A new, empty table has no fields to edit; the open table stays as it is.
}

void CMainFrame::fileOpen() {
    doc_.openWithDialog();
    view_->focusCell();
}

void CMainFrame::fileSave() {
    doc_.save();
    view_->focusCell();
}

void CMainFrame::fileSaveAs() {
    doc_.saveAsWithDialog();
    view_->focusCell();
}

void CMainFrame::reopenInCodePage() {
    doc_.reopenInCodePage();
    // Called directly so the panes, including the code page pane, show the table in the code page
    // it has just been reopened in.
    updateStatus();
    view_->focusCell();
}

void CMainFrame::openRecentFile(const std::string &path) {
    doc_.openRecent(path);
    // Rebuilt from the context's list once the open has run, so the menu follows whatever the open
    // did to that list.
    updateRecentFiles();
    view_->focusCell();
}

// The cut, copy and paste commands leave the focus where it is. The view redraws from the core's
// observer notifications.
void CMainFrame::editCut() {
    doc_.cutBlock();
}

void CMainFrame::editCopy() {
    doc_.copyBlock();
}

void CMainFrame::editPaste() {
    doc_.pasteBlock();
}

// The block and row commands change only the core. The view's blockChanged, rowsInserted and
// rowsRemoved handlers then redraw the grid and emit the signals that update these commands.
void CMainFrame::blockStart() {
    doc_.document().blocks().markStart();
}

void CMainFrame::blockEnd() {
    doc_.document().blocks().markEnd();
}

void CMainFrame::blockToggle() {
    doc_.document().blocks().toggle();
}

void CMainFrame::insertRow() {
    doc_.document().grid().insertRow();
}

void CMainFrame::deleteRow() {
    doc_.document().grid().deleteRow();
}

void CMainFrame::about() {
    // The application version is passed into the about text as its one argument.
    const std::string version = QApplication::applicationVersion().toStdString();
    doc_.ui().showMessage(texts::text(texts::kAboutTitle), texts::text(texts::kAboutText, {version}),
                          platform::MessageIcon::Information);
}

} // namespace editor
