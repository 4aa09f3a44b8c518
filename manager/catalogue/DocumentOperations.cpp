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
#include "manager/lang/TextFormat.h"

#include "platform/TextTrim.h"

namespace manager {

namespace {

// The document's values are ready when this returns true: the dialog was
// confirmed (or, pasting, the values were prepared) and the user accepted a
// drawing number that the job uses already. False when cancelled, when the
// number cannot be part of a file name or the document list cannot be read.
bool settleDrawingNumber(Catalogue &cat, CatalogueDialogs &dialogs, const std::string &code,
                         DialogMode mode) {
    CatalogueLayout &layout = cat.documentLayout();
    if (mode != DialogMode::Filled) {
        DocumentDialogModel model(cat, mode);
        if (!dialogs.runDocumentDialog(model)) return false;
    }
    while (true) {
        // Pasted values never went through the dialog's check.
        if (!cat.checkNamePart(
                platform::trimRight(layout.value(CatalogueField::VykresC), platform::kBlanksAndLineEnds)))
            return false;
        const std::string number = firstWord(layout.value(CatalogueField::VykresC));
        const auto used = documentListHasNumber(cat, code, number);
        if (!used) return false;
        if (!*used) return true;
        const ManagerContext &context = cat.context();
        if (context.askYesNo(context.text(TextId::DrawingNumberUsedCreateNew, {number}))) return true;
        DocumentDialogModel model(cat, DialogMode::Filled);
        if (!dialogs.runDocumentDialog(model)) return false;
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
    if (!settleDrawingNumber(cat, dialogs, code, mode)) return false;

    const std::string name = documentName(
        code, cat.context().settings().professionLetter(),
        platform::trimRight(layout.value(CatalogueField::VykresC), platform::kBlanksAndLineEnds));
    const auto kind = cat.kinds().find(leadingInteger(layout.value(CatalogueField::DruhVykr)));
    std::string label;
    Image image = imageWhenMissing;
    if (kind) {
        const std::string extension(platform::trimRight(kind->ext, platform::kBlanksAndLineEnds));
        label = documentLabel(name, extension, layout);
        if (documentFileImage(cat, code, name, extension) != Image::MissingFile) image = imageWhenFileExists;
    } else {
        // Until the job is loaded again, a document of an unknown kind shows its job.
        label = documentLabel(code + "\\" + name, "", layout);
    }
    const NodeId document = tree.insert(project, label, image, CatalogueTree::Position::Sorted,
                                        ItemData::ofRecord(formatCatalogueRecord(layout)));
    writeDocumentList(cat, job, projectNumber, project);
    cat.setLastCreatedDocument(document);
    return true;
}

NodeId lastCreatedDocument(const Catalogue &cat) {
    const NodeId node = cat.lastCreatedDocument();
    if (node == kNoNode || !cat.tree().contains(node) || nodeLevel(cat.tree(), node) != NodeLevel::Document)
        return kNoNode;
    return node;
}

} // namespace manager
