// Editing the record of a job, project or document in its dialog.
#include "manager/catalogue/CatalogueOperations.h"

#include "manager/catalogue/CatalogueNames.h"
#include "manager/catalogue/CatalogueTables.h"
#include "manager/catalogue/DocumentDialogModel.h"
#include "manager/catalogue/JobDialogModel.h"
#include "manager/catalogue/NodeFiles.h"
#include "manager/catalogue/OperationSupport.h"
#include "manager/catalogue/ProjectDialogModel.h"
#include "manager/lang/TextFormat.h"

#include "platform/TextCase.h"
#include "platform/TextTrim.h"

namespace manager {

namespace {

bool editJob(Catalogue &cat, CatalogueDialogs &dialogs, NodeId node, const std::string &record) {
    CatalogueLayout &layout = cat.jobLayout();
    if (!ensureLayout(cat, layout, cat.jobListTemplatePath())) return false;
    splitIntoLayout(cat, record, layout);
    const std::string oldKod = layout.value(CatalogueField::Kod);
    const std::string oldCode = firstWord(oldKod);
    while (true) {
        JobDialogModel model(cat, DialogMode::Filled);
        if (!dialogs.runJobDialog(model)) return false;
        if (platform::equalsIgnoringCase(firstWord(layout.value(CatalogueField::Kod)), oldCode,
                                         cat.context().codePage()))
            break;
        cat.context().showError(TextId::JobCodeCannotChange, {oldCode});
        layout.setValue(CatalogueField::Kod, oldKod);
    }
    CatalogueTree &tree = cat.tree();
    tree.setRecord(node, formatCatalogueRecord(layout));
    writeJobList(cat);
    tree.setLabel(node, jobLabel(layout));
    return true;
}

bool editProject(Catalogue &cat, CatalogueDialogs &dialogs, NodeId node, const std::string &record) {
    CatalogueTree &tree = cat.tree();
    const NodeId job = tree.parent(node);
    if (firstWord(tree.label(job)).empty()) return false;
    CatalogueLayout &layout = cat.projectLayout();
    if (!ensureLayout(cat, layout, cat.templatePath("_pr_stru"))) return false;
    splitIntoLayout(cat, record, layout);
    const int oldNumber = leadingInteger(layout.value(CatalogueField::Cislo));
    while (true) {
        ProjectDialogModel model(cat, DialogMode::Filled);
        if (!dialogs.runProjectDialog(model)) return false;
        if (leadingInteger(layout.value(CatalogueField::Cislo)) == oldNumber) break;
        cat.context().showError(TextId::ProjectNumberCannotChange, {oldNumber});
        layout.setValue(CatalogueField::Cislo, formatText("%d", {oldNumber}));
    }
    tree.setLabel(node, projectLabel(layout));
    tree.setRecord(node, formatCatalogueRecord(layout));
    writeProjectList(cat, job);
    return true;
}

// The document's file follows its new drawing number. A file of the new
// name that exists already is never replaced: the rename fails, the user is
// told and the document stays as it was (false).
bool renameDocumentFile(Catalogue &cat, const std::string &code, const std::string &oldName,
                        const std::string &newName, const std::string &extension) {
    if (extension.empty() || !isSafeFileNamePart(extension)) return true;
    const platform::Fs &fs = cat.context().fs();
    const std::string from = cat.documentFilePath(code, oldName, extension);
    if (!fs.fileExists(from)) return true;
    const std::string to = cat.documentFilePath(code, newName, extension);
    if (fs.renameFile(from, to)) return true;
    cat.context().showError(TextId::FileRenameFailed, {from, to});
    return false;
}

// Opens the dialog until it is cancelled or gives a drawing number that is
// the old one, unused in the job, or used and accepted by the user. False
// when cancelled or the document list cannot be read.
bool askForDocumentValues(Catalogue &cat, CatalogueDialogs &dialogs, const std::string &code,
                          const std::string &oldNumber) {
    CatalogueLayout &layout = cat.documentLayout();
    const ManagerContext &context = cat.context();
    while (true) {
        DocumentDialogModel model(cat, DialogMode::Filled);
        if (!dialogs.runDocumentDialog(model)) return false;
        const std::string number(
            platform::trimRight(layout.value(CatalogueField::VykresC), platform::kBlanksAndLineEnds));
        if (platform::equalsIgnoringCase(number, oldNumber, context.codePage())) return true;
        const auto used = documentListHasNumber(cat, code, number);
        if (!used) return false;
        if (!*used) return true;
        if (context.askYesNo(context.text(TextId::DrawingNumberUsedUseExisting, {number}))) return true;
    }
}

bool editDocument(Catalogue &cat, CatalogueDialogs &dialogs, NodeId node, const std::string &record) {
    CatalogueTree &tree = cat.tree();
    const NodeId project = tree.parent(node);
    const NodeId job = tree.parent(project);
    if (firstWord(tree.label(job)).empty()) return false;
    const std::string code = jobCodeOfLabel(tree.label(job));
    if (!cat.checkNamePart(code)) return false;
    const int projectNumber = leadingInteger(tree.label(project));

    CatalogueLayout &layout = cat.documentLayout();
    if (!ensureLayout(cat, layout, cat.templatePath("_do_stru"))) return false;
    splitIntoLayout(cat, record, layout);
    const std::string oldNumber(
        platform::trimRight(layout.value(CatalogueField::VykresC), platform::kBlanksAndLineEnds));
    const char letter = cat.context().settings().professionLetter();
    const std::string oldName = documentName(code, letter, oldNumber);

    if (!askForDocumentValues(cat, dialogs, code, oldNumber)) return false;
    const std::string newNumber(
        platform::trimRight(layout.value(CatalogueField::VykresC), platform::kBlanksAndLineEnds));
    const std::string newName = documentName(code, letter, newNumber);
    const auto kind = cat.kinds().find(leadingInteger(layout.value(CatalogueField::DruhVykr)));
    const std::string extension =
        kind ? std::string(platform::trimRight(kind->ext, platform::kBlanksAndLineEnds)) : std::string();

    // The file and the image follow a new drawing number; a document whose
    // number stays keeps its image, whatever its kind now says.
    if (!platform::equalsIgnoringCase(newNumber, oldNumber, cat.context().codePage())) {
        if (!renameDocumentFile(cat, code, oldName, newName, extension)) return false;
        tree.setImage(node, documentFileImage(cat, code, newName, extension));
    }
    tree.setRecord(node, formatCatalogueRecord(layout));
    tree.setLabel(node, documentLabel(newName, extension, layout));
    writeDocumentList(cat, job, projectNumber, project);
    return true;
}

} // namespace

bool editProperties(Catalogue &cat, CatalogueDialogs &dialogs, NodeId node) {
    const CatalogueTree &tree = cat.tree();
    const NodeLevel level = nodeLevel(tree, node);
    if (level != NodeLevel::Job && level != NodeLevel::Project && level != NodeLevel::Document) return false;
    const std::string *record = tree.record(node);
    if (!record) return false;
    const std::string text = *record; // the node's record is replaced below
    switch (level) {
    case NodeLevel::Job:
        return editJob(cat, dialogs, node, text);
    case NodeLevel::Project:
        return editProject(cat, dialogs, node, text);
    default:
        return editDocument(cat, dialogs, node, text);
    }
}

} // namespace manager
