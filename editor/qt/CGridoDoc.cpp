/*
 * Forwards the frame's commands to EditorContext and to FileCommands, which is built from the same
 * context and dialogs. Commands that can give the table a new path pass their result through
 * reportPath or reportOpened, which emit tablePathChanged only on success. save emits nothing
 * because the path stays the same. Copy and cut emit clipboardChanged whether or not they succeed;
 * paste emits nothing.
 */
#include "CGridoDoc.h"

#include "editor/core/EditorContext.h"
#include "platform/qt/QtCodePage.h"

namespace editor {

CGridoDoc::CGridoDoc(EditorContext &context, EditorDialogs &dialogs, QObject *parent)
    : QObject(parent), context_(context), files_(context, dialogs) {}

CGridoDoc::~CGridoDoc() = default;

EditorDocument &CGridoDoc::document() {
    return context_.document();
}

platform::Ui &CGridoDoc::ui() {
    return context_.ui();
}

platform::CodePage CGridoDoc::codePage() const {
    return context_.codePage();
}

QString CGridoDoc::tablePath() const {
    // The document holds the path as bytes in the program's code page.
    return platform::toQString(context_.document().tablePath(), context_.codePage());
}

bool CGridoDoc::reportPath(bool succeeded) {
    // Emits the path as code-page bytes, not the converted QString.
    if (succeeded) emit tablePathChanged(context_.document().tablePath());
    return succeeded;
}

EditorDocument::OpenResult CGridoDoc::reportOpened(EditorDocument::OpenResult result) {
    // Only Opened counts as a new path; every other result leaves the frame as it is.
    reportPath(result == EditorDocument::OpenResult::Opened);
    return result;
}

EditorDocument::OpenResult CGridoDoc::openRecent(const std::string &path) {
    return reportOpened(files_.openRecent(path));
}

EditorDocument::OpenResult CGridoDoc::reopenInCodePage() {
    return reportOpened(files_.reopenInCodePage());
}

bool CGridoDoc::openWithDialog() {
    return reportPath(files_.open());
}

bool CGridoDoc::save() {
    return files_.save();
}

bool CGridoDoc::saveAsWithDialog() {
    return reportPath(files_.saveAs());
}

bool CGridoDoc::canClose() {
    return files_.canClose();
}

bool CGridoDoc::copyBlock() {
    const bool copied = context_.document().copyBlock();
    // Emitted even when the copy failed, so listeners must check the clipboard file themselves.
    emit clipboardChanged();
    return copied;
}

bool CGridoDoc::cutBlock() {
    const bool cut = context_.document().cutBlock();
    emit clipboardChanged();
    return cut;
}

bool CGridoDoc::pasteBlock() {
    return context_.document().pasteBlock();
}

} // namespace editor
