/*
 * Owns the application's objects and creates them in dependency order in initInstance: the context
 * from the arguments, then the dialogs, the document and the main frame. Once the frame exists,
 * the Ui and the dialogs get it as parent. exitInstance finishes the context only after a
 * successful start, and only once.
 */
#include "CGridoApp.h"

#include "CGridoDoc.h"
#include "CGridoView.h"
#include "CMainFrame.h"
#include "QtEditorDialogs.h"
#include "QtTexts.h"

#include "editor/core/CommandLine.h"
#include "editor/core/EditorContext.h"
#include "editor/lang/GridoTexts.h"
#include "platform/qt/CzechQtTranslation.h"

#include <QTranslator>

#include <csignal>
#include <string>
#include <vector>

namespace editor {

// The Ui gets the same code page as the rest of the program.
CGridoApp::CGridoApp(platform::CodePage cp) : cp_(cp), ui_(cp) {
    ui_.setUnusableNameText(texts::text(texts::kUnusableName));
    ui_.setCancelText(texts::text(texts::kCancelButton));
}

void CGridoApp::prepareProcess() {
    std::signal(SIGXFSZ, SIG_IGN);
}

CGridoApp::~CGridoApp() = default;

std::unique_ptr<QTranslator> CGridoApp::installQtTranslation(QCoreApplication &app) {
    return platform::installCzechQtTranslation(app, qtText(texts::kCancelButton));
}

bool CGridoApp::initInstance(const QStringList &arguments) {
    // Each argument goes to the context as UTF-8 bytes.
    std::vector<std::string> utf8;
    for (const QString &argument : arguments)
        utf8.push_back(argument.toStdString());
    context_ = std::make_unique<EditorContext>(ui_, EditorContext::Folders::ofUser(cp_), cp_);
    // When start fails, no window is created and running_ stays false, so exitInstance does
    // nothing.
    if (!context_->start(windowArguments(std::move(utf8)))) return false;

    dialogs_ = std::make_unique<QtEditorDialogs>(ui_);
    doc_ = std::make_unique<CGridoDoc>(*context_, *dialogs_);
    frame_ = std::make_unique<CMainFrame>(*doc_, *context_, *dialogs_);
    // Once the frame exists, the message boxes and dialogs are parented to it.
    ui_.setParent(frame_.get());
    dialogs_->setParent(frame_.get());
    // After each find, keyboard focus goes back to the grid's current cell.
    dialogs_->setAfterFind([this] { frame_->view()->focusCell(); });
    frame_->show();
    frame_->view()->focusCell();
    running_ = true;
    return true;
}

void CGridoApp::exitInstance() {
    // Guards against a second call and against a start that failed.
    if (!running_) return;
    running_ = false;
    context_->finish();
}

} // namespace editor
