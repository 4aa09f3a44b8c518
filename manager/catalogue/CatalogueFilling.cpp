/*
 * Builds the catalogue tree's three roots and keeps the jobs root current: the job list snapshot
 * fills the jobs, the system data list table fills the system database root, and the fixed
 * kLegends table fills the prototype legends root. fillCatalogueTree resets the layouts, applies
 * the job list and expands the jobs root, then adds the system database nodes and then the
 * legends, so a failed job list or data list leaves the later roots out. A job's projects are
 * loaded only when expandNode first finds its placeholder child. releaseRecords frees the record
 * texts on the three levels below the jobs root.
 */
#include "CatalogueFilling.h"

#include "manager/catalogue/CatalogueNames.h"
#include "manager/catalogue/CatalogueTables.h"
#include "manager/catalogue/JobListSnapshot.h"
#include "manager/lang/TextFormat.h"

namespace manager {

namespace {

// Values of the list's CISLO field: 1 starts a new group at a table node, 2 starts a group at a
// heading node, and 3 puts a table under the current group; any other value is skipped.
constexpr int kTableOpeningGroup = 1;
constexpr int kGroupHeading = 2;
constexpr int kTableOfGroup = 3;

struct LegendTemplate {
    std::string_view stem;
    bool buildCode; // the build's fixed code instead of JazykovaVerze
    TextId label;
    Image image;
    int itemCode;
};

// Inserted in this order under the legends root; only the first template uses the build's language
// code.
constexpr LegendTemplate kLegends[] = {
    {"_zu_stru", true, TextId::LegendEquipmentHeating, Image::DeviceLegend, ItemCode::FixedNode},
    {"_pu_stru", false, TextId::LegendPipeHeating, Image::PipeLegend, ItemCode::FixedNode},
    {"_zz_stru", false, TextId::LegendEquipmentPlumbing, Image::DeviceLegend, ItemCode::FixedNode},
    {"_pz_stru", false, TextId::LegendPipePlumbing, Image::PipeLegend, ItemCode::FixedNode},
    {"_in_stru", false, TextId::LegendInsulation, Image::Radiator, ItemCode::InsulationLegend},
};

// A system table's image: Drawing when data folder/SOUBOR.dbf exists.
Image systemTableImage(const Catalogue &catalogue, const std::string &table) {
    // A name that fails isSafeFileNamePart is shown as missing without being looked up on disk.
    if (!isSafeFileNamePart(table)) return Image::MissingFile;
    const std::string path = platform::Fs::join(catalogue.context().settings().pathData, table + ".dbf");
    return catalogue.context().fs().fileExists(path) ? Image::Drawing : Image::MissingFile;
}

} // namespace

std::string systemDataListPath(const Catalogue &catalogue) {
    const Settings &settings = catalogue.context().settings();
    // For example, profese "T" and language code "cz" give the data folder's "Tqn_data.cz.dbf".
    return platform::Fs::join(settings.pathData,
                              settings.profese + "qn_data." + settings.languageCode + ".dbf");
}

bool addSystemDatabaseNodes(Catalogue &catalogue) {
    CatalogueTree &tree = catalogue.tree();
    // The root is inserted before the list is read, so when the list cannot be opened the root
    // stays in the tree without children and the result is false.
    const NodeId root =
        tree.insert(kNoNode, catalogue.context().text(TextId::RootSystemDatabases), Image::Roots,
                    CatalogueTree::Position::Last, ItemData::marker(ItemCode::FixedNode));
    tree.setRoot(RootKind::SystemDatabase, root);

    const dbf::Dbf &dbf = catalogue.context().dbf();
    const std::string path = systemDataListPath(catalogue);
    platform::Fs::UniqueFile file(dbf.openFile(path, "rb"));
    dbf::DbfTable table;
    if (!file || !dbf.readHeader(path, file.get(), table)) return false;

    const int kindField = table.fieldNumber("CISLO");
    const int fileField = table.fieldNumber("SOUBOR");
    const int contentsField = table.fieldNumber("OBSAH");
    const int useField = table.fieldNumber("POUZITI");
    // Starts at the root, so a kind 3 row that comes before any group row lands directly under the
    // root.
    NodeId group = root;
    std::string record;
    const auto length = static_cast<std::size_t>(table.recordLength);
    for (std::uint32_t i = 0; i < table.recordCount && length > 0; ++i) {
        // A short read ends the loop; the rows inserted up to then stay in the tree.
        if (dbf::Dbf::readBlock(record, length, file.get()) < length) break;
        dbf.splitRecord(record, table);
        const std::string &soubor = table.value(fileField);
        const std::string &obsah = table.value(contentsField);
        const auto marker = ItemData::marker(ItemCode::FixedNode);
        switch (leadingInteger(table.value(kindField))) {
        case kTableOpeningGroup:
            // The table node itself becomes the group, so the kind 3 rows after it nest under this
            // table.
            group = tree.insert(root, soubor + " - " + obsah, systemTableImage(catalogue, soubor),
                                CatalogueTree::Position::Last, marker);
            break;
        case kGroupHeading:
            group = tree.insert(root, obsah + " - " + table.value(useField), Image::Project,
                                CatalogueTree::Position::Last, marker);
            break;
        case kTableOfGroup:
            tree.insert(group, soubor + " - " + obsah, systemTableImage(catalogue, soubor),
                        CatalogueTree::Position::Last, marker);
            break;
        default:
            break;
        }
    }
    return true;
}

void addPrototypeLegendNodes(Catalogue &catalogue) {
    CatalogueTree &tree = catalogue.tree();
    const NodeId root =
        tree.insert(kNoNode, catalogue.context().text(TextId::RootPrototypeLegends), Image::Roots,
                    CatalogueTree::Position::Last, ItemData::marker(ItemCode::FixedNode));
    tree.setRoot(RootKind::PrototypeLegends, root);
    const ManagerContext &context = catalogue.context();
    for (const LegendTemplate &legend : kLegends) {
        // A legend with buildCode uses the build language's own code; the others use the language
        // code from the settings.
        const std::string code =
            legend.buildCode ? std::string(context.language().code()) : context.languageCode();
        const std::string path = catalogue.structurePath(std::string(legend.stem) + "." + code + ".dbf");
        const Image image = context.fs().fileExists(path) ? legend.image : Image::MissingFile;
        tree.insert(root, context.text(legend.label), image, CatalogueTree::Position::Last,
                    ItemData::marker(legend.itemCode));
    }
}

bool fillCatalogueTree(Catalogue &catalogue) {
    catalogue.resetLayouts();
    // readJobList reports its own failure through the Ui and yields nullopt, which the overload
    // below turns into false.
    return fillCatalogueTree(catalogue, readJobList(catalogue, catalogue.context().ui()));
}

bool fillCatalogueTree(Catalogue &catalogue, std::optional<JobListSnapshot> jobList) {
    catalogue.resetLayouts();
    if (!jobList) return false;
    applyJobList(catalogue, std::move(*jobList));
    catalogue.tree().setExpanded(catalogue.tree().root(RootKind::Jobs), true);
    if (!addSystemDatabaseNodes(catalogue)) return false;
    addPrototypeLegendNodes(catalogue);
    return true;
}

bool isJobLoaded(const CatalogueTree &tree, NodeId jobNode) {
    const NodeId first = tree.firstChild(jobNode);
    // For example, a first child "3 ..." that has children of its own counts as loaded; a first
    // child with no leading number, or one without children, does not.
    return first != kNoNode && leadingInteger(tree.label(first)) > 0 && tree.firstChild(first) != kNoNode;
}

bool expandNode(Catalogue &catalogue, NodeId node) {
    CatalogueTree &tree = catalogue.tree();
    if (nodeLevel(tree, node) == NodeLevel::Job && !isJobLoaded(tree, node)) {
        // A job without any child has no tables to load (one of them is missing).
        const NodeId first = tree.firstChild(node);
        // The first child is the placeholder; it is removed before the load so that it does not
        // stay beside the loaded projects.
        if (first != kNoNode) {
            tree.remove(first);
            loadJobContents(catalogue, node);
        }
    }
    tree.setExpanded(node, true);
    return true;
}

void releaseRecords(Catalogue &catalogue) {
    CatalogueTree &tree = catalogue.tree();
    const NodeId root = tree.root(RootKind::Jobs);
    if (root == kNoNode) return;
    // Only jobs, projects and their direct children are walked; nodes deeper than that keep their
    // records.
    for (NodeId job : tree.children(root)) {
        tree.releaseRecord(job);
        for (NodeId project : tree.children(job)) {
            tree.releaseRecord(project);
            for (NodeId child : tree.children(project))
                tree.releaseRecord(child);
        }
    }
}

} // namespace manager
