// Copying, moving and restoring a whole job.
#include "Archive.h"

#include "manager/archive/ArchivePlaces.h"
#include "manager/archive/FileTransfer.h"
#include "manager/catalogue/ArchiveFolders.h"
#include "manager/lang/SystemReason.h"
#include "manager/lang/TextFormat.h"

#include <cerrno>
#include <vector>

namespace manager {
namespace {

using platform::Fs;

enum class Action { Copy, Move };

struct PlannedStep {
    TransferStep step;
    Action action;
};

// Tells the files (or folders), one per line, that could not be removed.
void showNotDeleted(const ManagerContext &context, const std::string &paths, int error) {
    if (paths.empty()) return;
    context.showError(withReason(context.language(), context.text(TextId::FilesNotDeleted, {paths}), error,
                                 TextId::FailureReason));
}

// Runs the steps with the progress shown over all of them. A step that
// selected nothing or could not copy a file is reported with its source
// pattern and target folder, and the next step still runs. Files left alone
// because the run had written a file of the same name already are listed in
// one message at the end. True when every step was complete.
bool runSteps(Catalogue &catalogue, FileTransfer &transfer, const std::vector<PlannedStep> &planned,
              ProgressSink &progress) {
    std::size_t total = 0;
    for (const PlannedStep &p : planned)
        total += p.step.names.size();
    progress.begin(total);
    bool complete = true;
    std::string collided;
    std::string notRemoved;
    int removalError = 0;
    for (const PlannedStep &p : planned) {
        const TransferResult result =
            p.action == Action::Move ? transfer.move(p.step) : transfer.copy(p.step);
        for (const std::string &path : result.collided)
            collided += (collided.empty() ? "" : "\n") + path;
        if (notRemoved.empty()) removalError = result.removalError;
        for (const std::string &path : result.notRemoved)
            notRemoved += (notRemoved.empty() ? "" : "\n") + path;
        if (result.complete()) continue;
        complete = false;
        if (result.failed())
            catalogue.context().showError(TextId::CannotCopyFromTo,
                                          {p.step.sourcePattern, p.step.targetFolder});
    }
    progress.end();
    if (!collided.empty()) catalogue.context().showError(TextId::FilesNotTransferredSameName, {collided});
    // Files that could not leave the working or project folder stay there,
    // and nowhere else.
    showNotDeleted(catalogue.context(), notRemoved, removalError);
    return complete;
}

bool askQuestion(Catalogue &catalogue, TextId question) {
    return catalogue.context().askYesNo(question);
}

// Gives a job without children the placeholder (folded) when both of its
// tables exist, so that its next expansion reads its projects.
void showPlaceholderWhenTablesExist(Catalogue &catalogue, NodeId jobNode, const std::string &code) {
    const platform::Fs &fs = catalogue.context().fs();
    if (!fs.fileExists(catalogue.projectListPath(code)) || !fs.fileExists(catalogue.documentListPath(code)))
        return;
    CatalogueTree &tree = catalogue.tree();
    tree.insert(jobNode, catalogue.context().text(TextId::PlaceholderProjectList), Image::Job,
                CatalogueTree::Position::Sorted);
    tree.setExpanded(jobNode, false);
}

std::string everyFileIn(const std::string &folder) {
    return Fs::join(folder, "*.*");
}

} // namespace

bool copyJobToArchive(Catalogue &catalogue, NodeId jobNode, ProgressSink &progress) {
    const auto code = jobCodeOfNode(catalogue, jobNode);
    if (!code) return false;
    platform::WaitCursor wait(catalogue.context().ui());
    createArchiveJobFolder(catalogue, *code);
    const std::string archive = archiveJobFolder(catalogue.context().settings(), *code);
    FileTransfer transfer(catalogue.context().fs(), progress);
    return runSteps(
        catalogue, transfer,
        {{transfer.plan(everyFileIn(catalogue.workingJobFolder(*code)), everyFileIn(archive)), Action::Copy},
         {transfer.plan(everyFileIn(catalogue.jobFolder(*code)), everyFileIn(archive)), Action::Copy},
         {transfer.plan(catalogue.jobListPath(), archive + "/"), Action::Copy}},
        progress);
}

bool moveJobToArchive(Catalogue &catalogue, NodeId jobNode, ProgressSink &progress) {
    if (!askQuestion(catalogue, TextId::ReallyMoveJobToArchive)) return false;
    const auto code = jobCodeOfNode(catalogue, jobNode);
    if (!code) return false;
    platform::WaitCursor wait(catalogue.context().ui());
    createArchiveJobFolder(catalogue, *code);
    const std::string archive = archiveJobFolder(catalogue.context().settings(), *code);
    const std::string working = catalogue.workingJobFolder(*code);
    const std::string project = catalogue.jobFolder(*code);
    FileTransfer transfer(catalogue.context().fs(), progress);
    // The job list stays in the project folder (the job keeps its record);
    // the archive gets a copy of it.
    const bool complete = runSteps(catalogue, transfer,
                                   {{transfer.plan(everyFileIn(working), everyFileIn(archive)), Action::Move},
                                    {transfer.plan(everyFileIn(project), everyFileIn(archive)), Action::Move},
                                    {transfer.plan(catalogue.jobListPath(), archive + "/"), Action::Copy}},
                                   progress);
    // Only empty folders go; one that still holds a file that could not be
    // moved stays with it (told above). An empty one that stays is told.
    const platform::Fs &fs = catalogue.context().fs();
    for (const std::string &folder : {working, project}) {
        if (!fs.isFolder(folder) || !fs.list(folder, "*.*").empty() || fs.removeFolder(folder) ||
            errno == ENOTEMPTY)
            continue;
        showNotDeleted(catalogue.context(), folder, errno);
    }

    CatalogueTree &tree = catalogue.tree();
    tree.setExpanded(jobNode, true);
    while (!tree.children(jobNode).empty())
        tree.remove(tree.children(jobNode).back());
    // Tables that could not be moved are still the job's: it can be expanded
    // again and shows its projects from them.
    showPlaceholderWhenTablesExist(catalogue, jobNode, *code);
    return complete;
}

bool restoreJobFromArchive(Catalogue &catalogue, NodeId jobNode, ProgressSink &progress) {
    if (!askQuestion(catalogue, TextId::ReallyRestoreJobFromArchive)) return false;
    const auto code = jobCodeOfNode(catalogue, jobNode);
    if (!code) return false;
    const platform::Fs &fs = catalogue.context().fs();
    const std::string working = catalogue.workingJobFolder(*code);
    const std::string project = catalogue.jobFolder(*code);
    catalogue.createFolder(working);
    catalogue.createFolder(project);
    platform::WaitCursor wait(catalogue.context().ui());
    const std::string archive = archiveJobFolder(catalogue.context().settings(), *code);
    FileTransfer transfer(fs, progress);
    // Only the drawings of the current profession come back: their names carry
    // its letter after the job code.
    const std::string drawings =
        "???" + std::string(1, catalogue.context().settings().professionLetter()) + "*.*";
    const bool complete =
        runSteps(catalogue, transfer,
                 {{transfer.plan(Fs::join(archive, "???_*.dbf"), everyFileIn(project)), Action::Copy},
                  {transfer.plan(Fs::join(archive, "???_doc.dbf"), everyFileIn(project)), Action::Copy},
                  {transfer.plan(Fs::join(archive, "???_proj.dbf"), everyFileIn(project)), Action::Copy},
                  {transfer.plan(Fs::join(archive, drawings), everyFileIn(working)), Action::Copy}},
                 progress);

    // With both tables back the job can be expanded again: the placeholder
    // makes the tree read its projects on the next expansion. A job that still
    // shows children (its projects, or a placeholder) keeps them as they are.
    if (catalogue.tree().children(jobNode).empty()) showPlaceholderWhenTablesExist(catalogue, jobNode, *code);
    return complete;
}

} // namespace manager
