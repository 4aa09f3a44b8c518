// Undo and redo in the main window, and the check of the table on disk when
// the window becomes active again. The history itself is the core's
// (EditorDocument, UndoHistory); this file only binds it to the commands.

#include "CGridoDoc.h"
#include "CGridoView.h"
#include "CMainFrame.h"
#include "QtTexts.h"

#include "editor/core/EditorDocument.h"
#include "editor/lang/GridoTexts.h"
#include "platform/qt/QtProgress.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>

namespace editor {

namespace {

// How long the status bar says what was taken back or made again.
constexpr int kDoneMessageMs = 4000;
// How soon the check of the file on disk is tried again while long work runs.
constexpr int kRecheckAfterWorkMs = 250;

} // namespace

void CMainFrame::createUndoCommands(QMenu *menu) {
    // Ctrl+Z and Alt+Backspace: the keys the editor always reserved for undo.
    undoAction_ = addCommand(menu, "editUndo", qtText(texts::kEditUndo),
                             {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)},
                             &CMainFrame::editUndo);
    redoAction_ = addCommand(menu, "editRedo", qtText(texts::kEditRedo),
                             {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}, &CMainFrame::editRedo);
    undoAction_->setIcon(
        QIcon::fromTheme(QStringLiteral("edit-undo"), style()->standardIcon(QStyle::SP_ArrowBack)));
    redoAction_->setIcon(
        QIcon::fromTheme(QStringLiteral("edit-redo"), style()->standardIcon(QStyle::SP_ArrowForward)));
    // Typing in the cell editor is a change that undo takes back.
    connect(view_->cellEditor(), &QLineEdit::textEdited, this, &CMainFrame::updateUndoCommands);
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::updateUndoCommands);
}

void CMainFrame::updateUndoCommands() {
    if (!undoAction_) return;
    const EditorDocument &document = doc_.document();
    const UndoHistory &history = document.history();
    const bool canUndo = document.canUndo();
    const bool canRedo = document.canRedo();
    // Text still in the cell editor is the newest change.
    const std::string_view undoName =
        document.model().editorChangesCell() ? texts::kChangeCell : history.undoName();
    undoAction_->setEnabled(canUndo);
    redoAction_->setEnabled(canRedo);
    const QString undoTip =
        canUndo ? qtText(texts::kUndoPrompt, {qtText(undoName)}) : qtText(texts::kNothingToUndo);
    const QString redoTip =
        canRedo ? qtText(texts::kRedoPrompt, {qtText(history.redoName())}) : qtText(texts::kNothingToRedo);
    undoAction_->setStatusTip(undoTip);
    undoAction_->setToolTip(undoTip);
    redoAction_->setStatusTip(redoTip);
    redoAction_->setToolTip(redoTip);
    setWindowModified(document.isModified());
}

void CMainFrame::editUndo() {
    EditorDocument &document = doc_.document();
    const std::string_view name =
        document.model().editorChangesCell() ? texts::kChangeCell : document.history().undoName();
    if (document.undo()) statusBar()->showMessage(qtText(texts::kUndone, {qtText(name)}), kDoneMessageMs);
    updateUndoCommands();
    updateBlockCommands();
    view_->focusCell();
}

void CMainFrame::editRedo() {
    EditorDocument &document = doc_.document();
    const std::string_view name = document.history().redoName();
    if (document.redo()) statusBar()->showMessage(qtText(texts::kRedone, {qtText(name)}), kDoneMessageMs);
    updateUndoCommands();
    updateBlockCommands();
    view_->focusCell();
}

void CMainFrame::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    // After the activation is complete, and not while a dialog of this
    // window (or the question itself) is open.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !checkingFile_)
        QTimer::singleShot(0, this, &CMainFrame::checkFileOnDisk);
}

void CMainFrame::checkFileOnDisk() {
    // Long work handles events from inside itself; a reload then would
    // change the table under it. The check waits until the work ends.
    if (platform::QtProgress::isWorkRunning()) {
        QTimer::singleShot(kRecheckAfterWorkMs, this, &CMainFrame::checkFileOnDisk);
        return;
    }
    if (checkingFile_ || !isActiveWindow() || QApplication::activeModalWidget()) return;
    checkingFile_ = true;
    if (doc_.document().checkFileOnDisk() == EditorDocument::DiskCheck::Reloaded) {
        updateStatus();
        updateBlockCommands();
    }
    updateUndoCommands();
    checkingFile_ = false;
    view_->focusCell();
}

} // namespace editor
