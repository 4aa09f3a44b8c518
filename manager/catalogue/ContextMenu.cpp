/*
 * Builds the context menu of a catalogue tree node. A fixed list of twelve entries starts fully
 * enabled; the node's level then renames some of them and greys those that do not apply. For jobs
 * and documents the greying also asks the file system whether the job folders, the document file
 * and its archived copy exist, so the menu follows what is on disk when it opens. isCommandEnabled
 * reads the same entries for the context-only commands.
 */
#include "ContextMenu.h"

#include "manager/catalogue/ArchiveFolders.h"
#include "manager/catalogue/CatalogueNames.h"
#include "manager/catalogue/NodeFiles.h"

namespace manager {

namespace {

// Positions of the entries (0-based) that the levels change.
enum Position : std::size_t {
    // These indices must match the order plainEntries builds. grey and the level cases index the
    // vector by them without checking its size.
    CopyItem = 0,
    CutItem = 1,
    PasteItem = 2,
    NewItem = 4,
    PropertiesItem = 5,
    ArchiveItem = 7,
    MoveItem = 8,
    RestoreItem = 9,
    RefreshItem = 11
};

std::vector<ContextMenuEntry> plainEntries(const Catalogue &catalogue) {
    const LanguageBuild &language = catalogue.context().language();
    const auto item = [&](CommandId command, TextId text) {
        return ContextMenuEntry{command, language.text(text), true};
    };
    // Every real entry starts enabled. The three ContextMenuEntry{} values are the separators at
    // positions 3, 6 and 10, disabled by default.
    return {item(CommandId::ContextCopy, TextId::ContextCopy),
            item(CommandId::ContextCut, TextId::ContextCut),
            item(CommandId::ContextPaste, TextId::ContextPaste),
            ContextMenuEntry{},
            item(CommandId::ContextNew, TextId::ContextNew),
            item(CommandId::ContextProperties, TextId::ContextProperties),
            ContextMenuEntry{},
            item(CommandId::Archive, TextId::ContextArchive),
            item(CommandId::MoveToArchive, TextId::ContextMoveToArchive),
            item(CommandId::RestoreFromArchive, TextId::ContextRestoreFromArchive),
            ContextMenuEntry{},
            item(CommandId::Refresh, TextId::ContextRefresh)};
}

void grey(std::vector<ContextMenuEntry> &entries, std::initializer_list<Position> positions) {
    for (Position p : positions)
        entries[p].enabled = false;
}

void greyJob(const Catalogue &catalogue, NodeId node, std::vector<ContextMenuEntry> &entries) {
    // A job code that cannot be a file name greys all three archive items at once and skips the
    // file system lookups.
    const std::string jobCode = jobCodeOfLabel(catalogue.tree().label(node));
    if (!isSafeFileNamePart(jobCode)) {
        grey(entries, {ArchiveItem, MoveItem, RestoreItem});
        return;
    }
    const platform::Fs &fs = catalogue.context().fs();
    if (!searchFindsEntries(fs, archiveJobFolder(catalogue.context().settings(), jobCode)))
        grey(entries, {RestoreItem});
    // Archiving and moving need the job's files in either the job folder or the working job
    // folder. Restoring needs an entry in the job's archive folder.
    if (!searchFindsEntries(fs, catalogue.jobFolder(jobCode)) &&
        !searchFindsEntries(fs, catalogue.workingJobFolder(jobCode)))
        grey(entries, {ArchiveItem, MoveItem});
}

void greyDocument(const Catalogue &catalogue, NodeId node, std::vector<ContextMenuEntry> &entries) {
    const CatalogueTree &tree = catalogue.tree();
    // A negative item code greys only the properties item; the archive items are judged from the
    // file below.
    if (tree.itemCode(node) < 0) grey(entries, {PropertiesItem});
    const auto path = nodeFilePath(catalogue, node);
    if (!path) {
        grey(entries, {ArchiveItem, MoveItem, RestoreItem});
        return;
    }
    const platform::Fs &fs = catalogue.context().fs();
    if (!fs.fileExists(*path)) grey(entries, {ArchiveItem, MoveItem});
    const std::string name = firstWord(tree.label(node));
    // The archived copy is looked for in the archive folder named by the first three characters of
    // the label's first word. For a first word such as A12D003, the file A12D003 is looked for in
    // the archive folder of A12.
    const std::string archived =
        platform::Fs::join(archiveJobFolder(catalogue.context().settings(), name.substr(0, 3)), name);
    if (!fs.fileExists(archived)) grey(entries, {RestoreItem});
}

} // namespace

std::optional<std::vector<ContextMenuEntry>> buildContextMenu(const Catalogue &catalogue, NodeId node,
                                                              NodeLevel clipboardLevel) {
    const CatalogueTree &tree = catalogue.tree();
    // These checks come before any entry is built. The caller reads nullopt as "show no menu".
    if (!tree.contains(node) || node == tree.root(RootKind::SystemDatabase) ||
        node == tree.root(RootKind::PrototypeLegends) || tree.itemCode(node) == ItemCode::FixedNode)
        return std::nullopt;

    std::vector<ContextMenuEntry> entries = plainEntries(catalogue);
    const LanguageBuild &language = catalogue.context().language();
    const NodeLevel level = nodeLevel(tree, node);
    // Paste is greyed before the level switch, so the legend template case can enable it again and
    // the default case greys it along with the rest.
    if (!canPasteOnLevel(level, clipboardLevel)) grey(entries, {PasteItem});
    switch (level) {
    case NodeLevel::JobsRoot:
        entries[NewItem].text = language.text(TextId::ContextNewJob);
        grey(entries, {CopyItem, CutItem, PropertiesItem, ArchiveItem, MoveItem, RestoreItem});
        break;
    case NodeLevel::Job:
        entries[CutItem].text = language.text(TextId::ContextDeleteJob);
        entries[NewItem].text = language.text(TextId::ContextNewProject);
        greyJob(catalogue, node, entries);
        break;
    case NodeLevel::Project:
        entries[CutItem].text = language.text(TextId::ContextDeleteProject);
        entries[NewItem].text = language.text(TextId::ContextNewDrawing);
        grey(entries, {ArchiveItem, MoveItem, RestoreItem});
        break;
    case NodeLevel::Document:
        // A document has nothing below it, so New is greyed; its other items depend on its file.
        grey(entries, {NewItem});
        greyDocument(catalogue, node, entries);
        break;
    case NodeLevel::LegendTemplate:
        // Only the insulation legend template gets here; every item stays
        // as it is.
        entries[PasteItem].enabled = true;
        break;
    default:
        // A node no command acts on: nothing to offer but a refresh.
        for (ContextMenuEntry &entry : entries)
            entry.enabled = false;
        entries[RefreshItem].enabled = true;
        break;
    }
    // Separators are forced off last, whatever a case above set, to keep the rule that a separator
    // is never enabled.
    for (ContextMenuEntry &entry : entries)
        if (entry.isSeparator()) entry.enabled = false;
    return entries;
}

} // namespace manager
