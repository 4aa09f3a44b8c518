// Creating a project: the project dialog, the project's node, its record in
// the job's project list and its data tables.
#include "manager/catalogue/CatalogueOperations.h"

#include "manager/catalogue/CatalogueFilling.h"
#include "manager/catalogue/CatalogueNames.h"
#include "manager/catalogue/CatalogueTables.h"
#include "manager/catalogue/DataTables.h"
#include "manager/catalogue/OperationSupport.h"
#include "manager/catalogue/ProjectDialogModel.h"
#include "manager/catalogue/TableUpdate.h"
#include "manager/lang/TextFormat.h"

namespace manager {

namespace {

// Expands the job; loading its contents rereads the project layout, so
// values prepared for a paste are carried over onto the reread layout.
void expandKeepingPreparedValues(Catalogue &cat, NodeId jobNode, DialogMode mode) {
    CatalogueLayout &layout = cat.projectLayout();
    const CatalogueLayout prepared = layout;
    expandNode(cat, jobNode);
    if (mode == DialogMode::Filled && prepared.table().fieldCount() > 0)
        moveValuesOntoLayout(prepared.table(), mapFieldsByName(prepared.table(), layout.table()), layout);
}

// The job's tables are missing: offers to create them empty. The project
// itself is added by repeating the command.
void offerToCreateJobTables(Catalogue &cat, NodeId jobNode, const std::string &code) {
    const ManagerContext &context = cat.context();
    if (!context.askYesNo(TextId::CreateProjectAndDocumentLists)) return;
    if (const auto failed = createJobTables(cat, code)) {
        if (!failed->told)
            context.showError(TextId::FileOpenFailed, {failed->from}, platform::MessageIcon::Stop);
        return;
    }
    // Loaded projects stay as they are; an unloaded job gets the placeholder
    // that loads the new tables when it is expanded.
    CatalogueTree &tree = cat.tree();
    if (tree.children(jobNode).empty())
        tree.insert(jobNode, context.text(TextId::PlaceholderProjectList), Image::Job,
                    CatalogueTree::Position::Sorted);
}

bool projectNumberUsed(const CatalogueTree &tree, NodeId jobNode, int number) {
    for (NodeId child : tree.children(jobNode))
        if (leadingInteger(tree.label(child)) == number) return true;
    return false;
}

// Opens the project dialog until it is cancelled or gives a number that no
// project of the job uses; false when cancelled.
bool askForNewProject(Catalogue &cat, CatalogueDialogs &dialogs, NodeId jobNode, DialogMode mode) {
    while (true) {
        ProjectDialogModel model(cat, mode);
        if (!dialogs.runProjectDialog(model)) return false;
        const int number = leadingInteger(cat.projectLayout().value(CatalogueField::Cislo));
        if (!projectNumberUsed(cat.tree(), jobNode, number)) return true;
        cat.context().showError(TextId::ProjectNumberAlreadyUsed, {number});
        mode = DialogMode::Filled;
    }
}

} // namespace

bool newProject(Catalogue &cat, CatalogueDialogs &dialogs, NodeId jobNode, DialogMode mode) {
    CatalogueTree &tree = cat.tree();
    if (nodeLevel(tree, jobNode) != NodeLevel::Job) return false;
    expandKeepingPreparedValues(cat, jobNode, mode);

    if (firstWord(tree.label(jobNode)).empty()) return false;
    const std::string code = jobCodeOfLabel(tree.label(jobNode));
    if (!cat.checkNamePart(code)) return false;
    if (!jobTablesExist(cat, code)) {
        offerToCreateJobTables(cat, jobNode, code);
        return false;
    }

    CatalogueLayout &layout = cat.projectLayout();
    if (!ensureLayout(cat, layout, cat.templatePath("_pr_stru"))) return false;
    // Fields the dialog does not show start empty for a new project.
    if (mode != DialogMode::Filled) layout.clearValues();
    while (true) {
        if (!askForNewProject(cat, dialogs, jobNode, mode)) return false;
        const std::string record = formatCatalogueRecord(layout);
        NodeId project = kNoNode;
        const UpdateResult result =
            updateProjectList(cat, jobNode, RecordChange::add(projectKey(cat, record), record), [&] {
                project = tree.insert(jobNode, projectLabel(layout), Image::Project,
                                      CatalogueTree::Position::Sorted, ItemData::ofRecord(record));
                tree.select(project);
                return true;
            });
        const int number = leadingInteger(layout.value(CatalogueField::Cislo));
        if (result == UpdateResult::KeyTaken) {
            // Another workstation took the number meanwhile; the tree shows its project now.
            cat.context().showError(TextId::ProjectNumberAlreadyUsed, {number});
            mode = DialogMode::Filled;
            continue;
        }
        if (project == kNoNode) return false;
        addDataTableNodes(cat, code, number, project, leadingInteger(layout.value(CatalogueField::Druh)));
        return true;
    }
}

} // namespace manager
