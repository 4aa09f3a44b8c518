// Creating a job: the job dialog, the job's folders and tables, its node and
// its record in the job list.
#include "manager/catalogue/CatalogueOperations.h"

#include "manager/catalogue/CatalogueNames.h"
#include "manager/catalogue/CatalogueTables.h"
#include "manager/catalogue/JobDialogModel.h"
#include "manager/catalogue/OperationSupport.h"
#include "manager/catalogue/TableUpdate.h"
#include "manager/lang/SystemReason.h"
#include "manager/lang/TextFormat.h"

#include <cerrno>

namespace manager {

namespace {

// Opens the job dialog until it is cancelled or gives a code that no job
// uses yet; the job code, or nullopt when cancelled.
std::optional<std::string> askForNewJobCode(Catalogue &cat, CatalogueDialogs &dialogs, DialogMode mode) {
    while (true) {
        JobDialogModel model(cat, mode);
        if (!dialogs.runJobDialog(model)) return std::nullopt;
        const std::string code = firstWord(cat.jobLayout().value(CatalogueField::Kod));
        const NodeId existing = findJobWithCode(cat, code);
        if (existing == kNoNode) return code;
        cat.context().showError(TextId::CodeAlreadyUsed, {firstWord(cat.tree().label(existing))});
        mode = DialogMode::Filled;
    }
}

} // namespace

bool newJob(Catalogue &cat, CatalogueDialogs &dialogs, DialogMode mode) {
    CatalogueTree &tree = cat.tree();
    CatalogueLayout &layout = cat.jobLayout();
    if (!ensureLayout(cat, layout, cat.jobListTemplatePath())) return false;
    // Fields the dialog does not show start empty for a new job.
    if (mode != DialogMode::Filled) layout.clearValues();

    while (true) {
        const auto code = askForNewJobCode(cat, dialogs, mode);
        if (!code) return false;
        // The dialog refuses such codes; a code that still cannot name a folder
        // never reaches the file system.
        if (!cat.checkNamePart(*code)) return false;

        if (const auto failed = createJobTables(cat, *code)) {
            if (!failed->told)
                cat.context().showError(
                    withReason(cat.context().language(),
                               cat.context().text(TextId::CannotCopyFromTo, {failed->from, failed->to}),
                               errno, TextId::FailureReason));
            return false;
        }

        const std::string record = formatCatalogueRecord(layout);
        bool added = false;
        const UpdateResult result = updateJobList(cat, RecordChange::add(jobKey(cat, record), record), [&] {
            const NodeId root = ensureJobsRoot(cat);
            const NodeId job = tree.insert(root, jobLabel(layout), Image::Job,
                                           CatalogueTree::Position::Sorted, ItemData::ofRecord(record));
            if (jobTablesExist(cat, *code))
                tree.insert(job, cat.context().text(TextId::PlaceholderProjectList), Image::Job,
                            CatalogueTree::Position::Sorted);
            added = true;
            return true;
        });
        if (result != UpdateResult::KeyTaken) return added;
        // Another workstation took the code meanwhile; the tree shows its job now.
        const NodeId existing = findJobWithCode(cat, *code);
        cat.context().showError(TextId::CodeAlreadyUsed,
                                {existing != kNoNode ? firstWord(tree.label(existing)) : *code});
        mode = DialogMode::Filled;
    }
}

} // namespace manager
