#include "manager/handoff/TableOpening.h"

#include "manager/catalogue/CatalogueImage.h"
#include "manager/catalogue/CatalogueNames.h"
#include "manager/handoff/DocumentOpening.h"
#include "manager/handoff/ProgramStart.h"
#include "manager/lang/TextFormat.h"

namespace manager {

namespace {

using platform::Fs;

constexpr int kSystemTableLevel = -1;
constexpr int kLegendTemplateLevel = -2;
constexpr int kDocumentLevel = 4;

// The first word of the node's text when it can be a file name; empty (with
// the refusal shown when there was a word) otherwise.
std::string tableNameOf(const Catalogue &catalogue, NodeId node) {
    std::string name = firstWord(catalogue.tree().label(node));
    if (name.empty() || !catalogue.checkNamePart(name)) return {};
    return name;
}

} // namespace

bool openSystemTableNode(Catalogue &catalogue, platform::Launcher &launcher, NodeId node) {
    const CatalogueTree &tree = catalogue.tree();
    if (!tree.contains(node)) return false;
    const int level = nodeLevel(tree, node);
    if (level != kSystemTableLevel && level != kLegendTemplateLevel) return false;
    // Groups of system tables open nothing; only their tables do.
    if (!tree.children(node).empty()) return false;
    const std::string name = tableNameOf(catalogue, node);
    if (name.empty()) return false;

    const Settings &settings = catalogue.settings();
    std::string path;
    if (level == kSystemTableLevel) {
        path = Fs::join(settings.pathData, name + ".dbf");
    } else {
        if (!catalogue.checkNamePart(settings.languageCode)) return false;
        path = Fs::join(settings.structureFolder, name + "." + settings.languageCode + ".dbf");
    }
    if (!catalogue.fs().fileExists(path)) {
        catalogue.showError(formatText(catalogue.language().text(TextId::FileOpenFailed), {path}));
        return false;
    }
    launcher.start(tableEditorRequest(settings, path, catalogue.codePage()));
    return true;
}

bool openDataTableNode(Catalogue &catalogue, platform::Launcher &launcher, NodeId node,
                       const std::string &windowsFolder) {
    const CatalogueTree &tree = catalogue.tree();
    if (!tree.contains(node) || nodeLevel(tree, node) != kDocumentLevel) return false;
    const int code = tree.itemCode(node);
    if (code != ItemCode::DeviceLegendTable && code != ItemCode::OtherDataTable) return false;
    const std::string name = tableNameOf(catalogue, node);
    if (name.empty()) return false;
    const std::string jobCode = jobCodeOfLabel(tree.label(tree.parent(tree.parent(node))));
    if (!catalogue.checkNamePart(jobCode)) return false;

    const DataTableRole role =
        code == ItemCode::DeviceLegendTable ? DataTableRole::DeviceLegend : DataTableRole::OtherTable;
    startTableEditorForDataTable(handoffEnvironment(catalogue), launcher, windowsFolder,
                                 Fs::join(catalogue.jobFolder(jobCode), name), role);
    return true;
}

bool openPickedTable(Catalogue &catalogue, platform::Launcher &launcher) {
    platform::FileDialogRequest request;
    // The table editor's own filter: it opens any DBF table.
    request.filter = catalogue.language().text(TextId::DatabaseFileFilter);
    request.initialPath = catalogue.settings().pathData;
    const std::optional<std::string> picked = catalogue.ui().openFileName(request);
    if (!picked) return false;
    launcher.start(tableEditorRequest(catalogue.settings(), *picked, catalogue.codePage()));
    return true;
}

} // namespace manager
