/*
 * Opens tables from catalogue nodes in the table editor. openSystemTableNode handles leaf nodes
 * for system tables and legend templates, building the path from the data or structure folder and
 * refusing a missing file. openDataTableNode handles a document-level node of a data-table kind.
 * It takes the job code from the node two levels up and passes the path to
 * startTableEditorForDataTable, which also writes the editor's settings. openPickedTable lets the
 * user choose any table, and each name part taken from a label or the language code passes
 * checkNamePart before it goes into a path.
 */
#include "manager/handoff/TableOpening.h"

#include "manager/catalogue/CatalogueImage.h"
#include "manager/catalogue/CatalogueNames.h"
#include "manager/handoff/ProgramStart.h"
#include "manager/lang/TextFormat.h"

namespace manager {

namespace {

using platform::Fs;

// The first word of the node's text when it can be a file name; empty (with
// the refusal shown when there was a word) otherwise.
std::string tableNameOf(const Catalogue &catalogue, NodeId node) {
    std::string name = firstWord(catalogue.tree().label(node));
    // The empty check comes first, so only a word that is present reaches checkNamePart.
    if (name.empty() || !catalogue.checkNamePart(name)) return {};
    return name;
}

} // namespace

bool openSystemTableNode(Catalogue &catalogue, NodeId node) {
    const CatalogueTree &tree = catalogue.tree();
    if (!tree.contains(node)) return false;
    const NodeLevel level = nodeLevel(tree, node);
    if (level != NodeLevel::SystemTable && level != NodeLevel::LegendTemplate) return false;
    // Groups of system tables open nothing; only their tables do.
    if (!tree.children(node).empty()) return false;
    const std::string name = tableNameOf(catalogue, node);
    if (name.empty()) return false;

    const ManagerContext &context = catalogue.context();
    const Settings &settings = context.settings();
    std::string path;
    if (level == NodeLevel::SystemTable) {
        path = Fs::join(settings.pathData, name + ".dbf");
    } else {
        // The language code becomes part of the file name, so it passes the same check. Example:
        // name "leg" and code "cs" give structure folder/leg.cs.dbf.
        if (!catalogue.checkNamePart(context.languageCode())) return false;
        path = Fs::join(settings.structureFolder, name + "." + context.languageCode() + ".dbf");
    }
    // Only this function checks that the file exists; data tables are opened even when they are
    // missing.
    if (!context.fs().fileExists(path)) {
        context.showError(TextId::FileOpenFailed, {path});
        return false;
    }
    context.launcher().start(tableEditorRequest(settings, path, context.codePage()));
    return true;
}

bool openDataTableNode(Catalogue &catalogue, NodeId node) {
    const CatalogueTree &tree = catalogue.tree();
    if (!tree.contains(node) || nodeLevel(tree, node) != NodeLevel::Document) return false;
    const int code = tree.itemCode(node);
    if (code != ItemCode::DeviceLegendTable && code != ItemCode::OtherDataTable) return false;
    const std::string name = tableNameOf(catalogue, node);
    if (name.empty()) return false;
    // The node sits two levels below its job node, and that node's label carries the job code.
    const std::string jobCode = jobCodeOfLabel(tree.label(tree.parent(tree.parent(node))));
    if (!catalogue.checkNamePart(jobCode)) return false;

    const DataTableRole role =
        code == ItemCode::DeviceLegendTable ? DataTableRole::DeviceLegend : DataTableRole::OtherTable;
    // The path is the job folder joined with the bare name from the label, with no ".dbf" added,
    // unlike the system tables.
    startTableEditorForDataTable(catalogue.context(), Fs::join(catalogue.jobFolder(jobCode), name), role);
    return true;
}

bool openPickedTable(Catalogue &catalogue) {
    const ManagerContext &context = catalogue.context();
    platform::FileDialogRequest request;
    // The table editor's own filter: it opens any DBF table.
    request.filter = context.text(TextId::DatabaseFileFilter);
    request.initialPath = context.settings().pathData;
    const std::optional<std::string> picked = context.ui().openFileName(request);
    // A cancelled dialog starts nothing and returns false.
    if (!picked) return false;
    context.launcher().start(tableEditorRequest(context.settings(), *picked, context.codePage()));
    return true;
}

} // namespace manager
