// Editing the record of a job, project or document in its dialog.
#include "manager/catalogue/CatalogueOperations.h"

#include "manager/catalogue/CatalogueNames.h"
#include "manager/catalogue/CatalogueTables.h"
#include "manager/catalogue/DocumentDialogModel.h"
#include "manager/catalogue/JobDialogModel.h"
#include "manager/catalogue/NodeFiles.h"
#include "manager/catalogue/OperationSupport.h"
#include "manager/catalogue/ProjectDialogModel.h"
#include "manager/catalogue/TableUpdate.h"
#include "manager/lang/TextFormat.h"

#include "platform/TextCase.h"
#include "platform/TextTrim.h"

namespace manager {

namespace {

// Fills the job layout from the node's record and reopens the job dialog until the first word of
// Kod matches the old one, case ignored by the context's code page. Only the text after that word
// may change, so "AB12 Bridge" can become "ab12 Road" but not "AB13". On a mismatch the whole old
// Kod value is put back, while the other edited fields stay in the layout for the next round.
// Returns true only when the list update ran the tree callback.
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
    const std::string newRecord = formatCatalogueRecord(layout);
    bool changed = false;
    // The key comes from the old record, so the list finds the row as it was read. The callback
    // runs while the job list is locked and rewrites the node's record and label.
    const UpdateResult result =
        updateJobList(cat, RecordChange::replace(jobKey(cat, record), record, newRecord), [&] {
            tree.setRecord(node, newRecord);
            tree.setLabel(node, jobLabel(layout));
            changed = true;
            return true;
        });
    // Only the changed-elsewhere and deleted-elsewhere results are told here. The object is named
    // by the old code, the only code the job can keep.
    tellConflict(cat, result, jobObjectText(cat, normalizeJobCode(oldCode)));
    return changed;
}

// Same round as for a job, keyed by the leading integer of Cislo. An edit from 7 to 8 is refused
// and the field is written back as "7", keeping the other edits. The label and record change only
// when the project list takes the replacement.
bool editProject(Catalogue &cat, CatalogueDialogs &dialogs, NodeId node, const std::string &record) {
    CatalogueTree &tree = cat.tree();
    const NodeId job = tree.parent(node);
    // A job label without a first word gives no code to find the project list by, so no dialog is
    // opened.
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
    const std::string newRecord = formatCatalogueRecord(layout);
    const std::string object = projectObjectText(cat, jobCodeOfLabel(tree.label(job)), oldNumber);
    bool changed = false;
    const UpdateResult result =
        updateProjectList(cat, job, RecordChange::replace(projectKey(cat, record), record, newRecord), [&] {
            tree.setLabel(node, projectLabel(layout));
            tree.setRecord(node, newRecord);
            changed = true;
            return true;
        });
    tellConflict(cat, result, object);
    return changed;
}

// The document's file follows its new drawing number. A file of the new
// name that exists already is never replaced: the rename fails and its two
// paths come back (the caller tells the user; the document stays as it was).
std::optional<std::pair<std::string, std::string>> renameDocumentFile(Catalogue &cat, const std::string &code,
                                                                      const std::string &oldName,
                                                                      const std::string &newName,
                                                                      const std::string &extension) {
    // Nullopt means no failure. Without a usable extension, or without a file under the old name,
    // there is nothing to rename and the record change goes on.
    if (extension.empty() || !isSafeFileNamePart(extension)) return std::nullopt;
    const platform::Fs &fs = cat.context().fs();
    const std::string from = cat.documentFilePath(code, oldName, extension);
    if (!fs.fileExists(from)) return std::nullopt;
    const std::string to = cat.documentFilePath(code, newName, extension);
    // A successful rename also gives nullopt; only a failed one returns the pair for the error
    // message.
    if (fs.renameFile(from, to)) return std::nullopt;
    return std::make_pair(from, to);
}

// Opens the dialog until it is cancelled or gives a drawing number that is
// the old one, unused in the job, or used and accepted by the user. The
// records of the new number that the user accepted (0: none, or the number
// stays); nullopt when cancelled or the document list cannot be read.
std::optional<int> askForDocumentValues(Catalogue &cat, CatalogueDialogs &dialogs, const std::string &code,
                                        const std::string &oldNumber, bool showDialog) {
    CatalogueLayout &layout = cat.documentLayout();
    const ManagerContext &context = cat.context();
    // Each pass trims trailing blanks and line ends from VykresC before comparing, so "12 " and
    // "12" are the same number. A No to the question loops back to the dialog; a count that cannot
    // be read ends the edit.
    while (true) {
        if (showDialog) {
            DocumentDialogModel model(cat, DialogMode::Filled);
            if (!dialogs.runDocumentDialog(model)) return std::nullopt;
        }
        // Only the first pass may skip the dialog. After a key conflict the caller comes back with
        // showDialog false, so the new number is counted again and asked about without reopening
        // the dialog.
        showDialog = true;
        const std::string number(
            platform::trimRight(layout.value(CatalogueField::VykresC), platform::kBlanksAndLineEnds));
        if (platform::equalsIgnoringCase(number, oldNumber, context.codePage())) return 0;
        const auto used = countDocumentsWithNumber(cat, code, number);
        if (!used) return std::nullopt;
        if (*used == 0) return 0;
        if (context.askYesNo(context.text(TextId::DrawingNumberUsedUseExisting, {number}))) return *used;
    }
}

// Finds the project and job from the node's parents, then loops: ask for values, build the new
// record and name, and replace the record under the document list's lock. The extension comes from
// the kind found by the leading integer of DruhVykr. An unknown kind gives an empty extension, so
// no file is renamed. A key conflict repeats the question about the new number; every other result
// ends the edit.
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
    // Fixed before the loop, so every rename and the conflict message start from the name of the
    // record as it was read.
    const std::string oldName = documentName(code, letter, oldNumber);

    bool showDialog = true;
    while (true) {
        const auto knownDuplicates = askForDocumentValues(cat, dialogs, code, oldNumber, showDialog);
        if (!knownDuplicates) return false;
        const std::string newNumber(
            platform::trimRight(layout.value(CatalogueField::VykresC), platform::kBlanksAndLineEnds));
        const std::string newName = documentName(code, letter, newNumber);
        const auto kind = cat.kinds().find(leadingInteger(layout.value(CatalogueField::DruhVykr)));
        const std::string extension =
            kind ? std::string(platform::trimRight(kind->ext, platform::kBlanksAndLineEnds)) : std::string();
        const bool numberChanged =
            !platform::equalsIgnoringCase(newNumber, oldNumber, cat.context().codePage());

        const std::string newRecord = formatCatalogueRecord(layout);
        // The key is taken from the old record so the replacement finds the row read from the
        // file. When the number stays, -1 is passed in place of the 0 that askForDocumentValues
        // returned.
        RecordChange change = RecordChange::replace(documentKey(cat, record), record, newRecord);
        // A new number taken meanwhile is asked about again.
        change.knownDuplicates = numberChanged ? *knownDuplicates : -1;
        bool changed = false;
        std::optional<std::pair<std::string, std::string>> renameFailed;
        const UpdateResult result = updateDocumentList(cat, job, projectNumber, project, change, [&] {
            // The file and the image follow a new drawing number; a document
            // whose number stays keeps its image, whatever its kind now says.
            if (numberChanged) {
                renameFailed = renameDocumentFile(cat, code, oldName, newName, extension);
                // A failed rename makes the update end refused: record, label and image keep their
                // old values, and nothing is written.
                if (renameFailed) return false;
                tree.setImage(node, documentFileImage(cat, code, newName, extension));
            }
            tree.setRecord(node, newRecord);
            tree.setLabel(node, documentLabel(newName, extension, layout));
            changed = true;
            return true;
        });
        // The layout still holds the user's values, so the next pass only counts the new number
        // again and asks once more.
        if (result == UpdateResult::KeyTaken) {
            showDialog = false;
            continue;
        }
        // The rename error is shown only after the update has returned and its lock is gone, so no
        // table stays locked while the box is open.
        if (renameFailed)
            cat.context().showError(TextId::FileRenameFailed, {renameFailed->first, renameFailed->second});
        tellConflict(cat, result, documentObjectText(cat, oldName));
        return changed;
    }
}

} // namespace

// Only job, project and document nodes that carry a record are edited; any other node gives false
// without a dialog. The default branch is the document level, the only level left after the check.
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
