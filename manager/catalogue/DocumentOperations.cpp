// Creating a document: the document dialog (or prepared values when pasting),
// the duplicate check over the job's document list, the document's node and
// its record.
#include "manager/catalogue/CatalogueOperations.h"

#include "manager/catalogue/CatalogueFilling.h"
#include "manager/catalogue/CatalogueNames.h"
#include "manager/catalogue/CatalogueTables.h"
#include "manager/catalogue/DocumentDialogModel.h"
#include "manager/catalogue/NodeFiles.h"
#include "manager/catalogue/OperationSupport.h"
#include "manager/catalogue/TableUpdate.h"
#include "manager/lang/TextFormat.h"

#include "platform/TextTrim.h"

namespace manager {

namespace {

// The document's values are ready when this returns a count: the dialog was
// confirmed (or, pasting, the values were prepared; the same when the
// number is checked again) and the user accepted a drawing number that the
// job uses already. The count is how many records of that number the user
// accepted (0: none). Nullopt when cancelled, when the number cannot be part
// of a file name or the document list cannot be read.
std::optional<int> settleDrawingNumber(Catalogue &cat, CatalogueDialogs &dialogs, const std::string &code,
                                       DialogMode mode) {
    CatalogueLayout &layout = cat.documentLayout();
    if (mode != DialogMode::Filled) {
        DocumentDialogModel model(cat, mode);
        if (!dialogs.runDocumentDialog(model)) return std::nullopt;
    }
    while (true) {
        // Pasted values never went through the dialog's check.
        if (!cat.checkNamePart(
                platform::trimRight(layout.value(CatalogueField::VykresC), platform::kBlanksAndLineEnds)))
            return std::nullopt;
        const std::string number = firstWord(layout.value(CatalogueField::VykresC));
        const auto used = countDocumentsWithNumber(cat, code, number);
        if (!used) return std::nullopt;
        if (*used == 0) return 0;
        const ManagerContext &context = cat.context();
        if (context.askYesNo(context.text(TextId::DrawingNumberUsedCreateNew, {number}))) return *used;
        DocumentDialogModel model(cat, DialogMode::Filled);
        if (!dialogs.runDocumentDialog(model)) return std::nullopt;
    }
}

} // namespace

bool newDocument(Catalogue &cat, CatalogueDialogs &dialogs, NodeId node, DialogMode mode,
                 Image imageWhenFileExists, Image imageWhenMissing) {
    cat.setLastCreatedDocument(kNoNode);
    CatalogueTree &tree = cat.tree();
    const NodeId project = nodeLevel(tree, node) == NodeLevel::Document ? tree.parent(node) : node;
    if (nodeLevel(tree, project) != NodeLevel::Project) return false;
    const NodeId job = tree.parent(project);
    expandNode(cat, project);

    const int projectNumber = leadingInteger(tree.label(project));
    if (firstWord(tree.label(job)).empty()) return false;
    const std::string code = jobCodeOfLabel(tree.label(job));
    if (!cat.checkNamePart(code)) return false;

    CatalogueLayout &layout = cat.documentLayout();
    if (!ensureLayout(cat, layout, cat.templatePath("_do_stru"))) return false;
    // Fields the dialog does not show start empty for a new document.
    if (mode != DialogMode::Filled) layout.clearValues();
    layout.setValue(CatalogueField::Projekt, formatText("%d", {projectNumber}));
    while (true) {
        const auto knownDuplicates = settleDrawingNumber(cat, dialogs, code, mode);
        if (!knownDuplicates) return false;

        const std::string name = documentName(
            code, cat.context().settings().professionLetter(),
            platform::trimRight(layout.value(CatalogueField::VykresC), platform::kBlanksAndLineEnds));
        const auto kind = cat.kinds().find(leadingInteger(layout.value(CatalogueField::DruhVykr)));
        std::string label;
        Image image = imageWhenMissing;
        if (kind) {
            const std::string extension(platform::trimRight(kind->ext, platform::kBlanksAndLineEnds));
            label = documentLabel(name, extension, layout);
            if (documentFileImage(cat, code, name, extension) != Image::MissingFile)
                image = imageWhenFileExists;
        } else {
            // Until the job is loaded again, a document of an unknown kind shows its job.
            label = documentLabel(code + "\\" + name, "", layout);
        }
        const std::string record = formatCatalogueRecord(layout);
        NodeId document = kNoNode;
        const UpdateResult result =
            updateDocumentList(cat, job, projectNumber, project,
                               RecordChange::add(documentKey(cat, record), record, *knownDuplicates), [&] {
                                   document =
                                       tree.insert(project, label, image, CatalogueTree::Position::Sorted,
                                                   ItemData::ofRecord(record));
                                   return true;
                               });
        // Another workstation gave a document this number meanwhile: the
        // question is asked again, knowing of it.
        if (result == UpdateResult::KeyTaken) {
            mode = DialogMode::Filled;
            continue;
        }
        if (document == kNoNode) return false;
        cat.setLastCreatedDocument(document);
        return true;
    }
}

NodeId lastCreatedDocument(const Catalogue &cat) {
    const NodeId node = cat.lastCreatedDocument();
    if (node == kNoNode || !cat.tree().contains(node) || nodeLevel(cat.tree(), node) != NodeLevel::Document)
        return kNoNode;
    return node;
}

} // namespace manager
