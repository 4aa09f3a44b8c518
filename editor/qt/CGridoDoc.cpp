#include "CGridoDoc.h"

#include "editor/core/EditorTexts.h"
#include "platform/qt/QtCodePage.h"

namespace editor {

CGridoDoc::CGridoDoc(std::string systemFolder, platform::CodePage cp, QObject *parent)
    : QObject(parent), cp_(cp), ui_(cp)
{
    ui_.setUnusableNameText(texts::text("Název \"%1\" obsahuje znaky, které nelze použít."));
    document_ = std::make_unique<EditorDocument>(ui_, std::move(systemFolder), cp_);
}

CGridoDoc::~CGridoDoc() = default;

QString CGridoDoc::tablePath() const
{
    return platform::toQString(document_->tablePath(), cp_);
}

bool CGridoDoc::reportPath(bool succeeded)
{
    if (succeeded)
        emit tablePathChanged(document_->tablePath());
    return succeeded;
}

bool CGridoDoc::loadTable(const std::string &path) {
    return reportPath(document_->loadTable(path));
}

EditorDocument::OpenResult CGridoDoc::openTable(const std::string &path) {
    const EditorDocument::OpenResult result = document_->openTable(path);
    reportPath(result == EditorDocument::OpenResult::Opened);
    return result;
}

EditorDocument::OpenResult CGridoDoc::reopenInCodePage(platform::CodePage cp) {
    const EditorDocument::OpenResult result = document_->reopenInCodePage(cp);
    reportPath(result == EditorDocument::OpenResult::Opened);
    return result;
}

bool CGridoDoc::openWithDialog()
{
    return reportPath(document_->openWithDialog());
}

bool CGridoDoc::save()
{
    return document_->save();
}

bool CGridoDoc::saveAsWithDialog()
{
    return reportPath(document_->saveAsWithDialog());
}

bool CGridoDoc::canClose()
{
    return document_->canClose();
}

void CGridoDoc::close()
{
    document_->close();
}

bool CGridoDoc::copyBlock()
{
    const bool copied = document_->copyBlock();
    emit clipboardChanged();
    return copied;
}

bool CGridoDoc::cutBlock()
{
    const bool cut = document_->cutBlock();
    emit clipboardChanged();
    return cut;
}

bool CGridoDoc::pasteBlock()
{
    return document_->pasteBlock();
}

} // namespace editor
