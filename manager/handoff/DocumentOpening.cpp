/*
 * Opens whatever the user picked in the catalogue tree. openSelectedDocument sorts the node by its
 * level and item code: system tables and legend templates go to openSystemTableNode, non-record
 * nodes at document level go to openDataTableNode, and record nodes go to openDocumentNode.
 * openDocumentNode runs collectDocument, then ensureDocumentFile, then either startCadProgram or
 * startDocumentProgram. collectDocument takes the document, project and job records from the node
 * and its two ancestors, splits them with the catalogue's shared layouts and builds the document's
 * path, checking each name part before it joins a path. Each step returns early when it fails, so
 * later steps never run on partial data.
 */
#include "manager/handoff/DocumentOpening.h"

#include "manager/catalogue/CatalogueNames.h"
#include "manager/catalogue/CatalogueTables.h"
#include "manager/catalogue/NodeFiles.h"
#include "manager/catalogue/OperationSupport.h"
#include "manager/handoff/CadStart.h"
#include "manager/handoff/PalkoHeader.h"
#include "manager/handoff/ProgramStart.h"
#include "manager/handoff/RtfTemplate.h"
#include "manager/handoff/TableOpening.h"
#include "manager/lang/TextFormat.h"

#include "platform/TextCase.h"

#include <optional>

namespace manager {

namespace {

using platform::Fs;

// A document node with everything its opening needs: the kind (values
// trimmed), the three records split with the catalogue's layouts, the plain
// document context and the document's file.
struct OpenedDocument {
    NodeId node = kNoNode;
    DocumentKind kind;
    RecordLayouts layouts;
    DocumentContext documentContext;
    // The document's file as built by documentFilePath from the job code, the document name and
    // the kind's EXT.
    std::string path;
};

// Takes the text by value and returns the trimmed copy, leaving the caller's string as it was.
std::string trimmed(const dbf::Dbf &dbf, std::string text) {
    dbf.trimRight(text);
    return text;
}

void trimKind(const dbf::Dbf &dbf, DocumentKind &kind) {
    // Only these five text fields lose their trailing padding; all other fields of the kind are
    // left as found.
    for (std::string *value : {&kind.ext, &kind.module, &kind.program, &kind.menu, &kind.prototype}) {
        dbf.trimRight(*value);
    }
}

bool isProgram(const ManagerContext &context, std::string_view program, std::string_view name) {
    // Matching ignores case under the context's code page, so "ACAD" and "Acad" select the same
    // program.
    return platform::equalsIgnoringCase(program, name, context.codePage());
}

std::string text(const ManagerContext &context, TextId id, std::initializer_list<FormatArg> args) {
    return formatText(context.text(id), args);
}

// Reads the header of the job's document list so that a damaged list is
// reported (by the DBF library) before anything is opened from it.
bool documentListReadable(Catalogue &catalogue, std::string_view jobCode) {
    // Only the header is read, to let the library report a damaged list. The file opens in "rb"
    // mode and closes when UniqueFile goes out of scope. The result is false when either the open
    // or the header read fails.
    const std::string path = catalogue.documentListPath(jobCode);
    const dbf::Dbf &dbf = catalogue.context().dbf();
    Fs::UniqueFile file(dbf.openFile(path, "rb"));
    dbf::DbfTable header;
    return file && dbf.readHeader(path, file.get(), header);
}

bool catalogueLayoutsLoaded(Catalogue &catalogue) {
    // The layouts are ensured in the order job, project, document; && stops at the first failure,
    // so later ones are not attempted.
    return ensureLayout(catalogue, catalogue.jobLayout(), catalogue.jobListTemplatePath()) &&
           ensureLayout(catalogue, catalogue.projectLayout(), catalogue.templatePath("_pr_stru")) &&
           ensureLayout(catalogue, catalogue.documentLayout(), catalogue.templatePath("_do_stru"));
}

// The record text of a node; null when the node has none.
const std::string *recordOf(const CatalogueTree &tree, NodeId node) {
    // Parent lookups in collectDocument may give ids the tree does not hold; for those this
    // returns null instead of asking for a record.
    return tree.contains(node) ? tree.record(node) : nullptr;
}

// Collects the document of a node. nullopt when the node opens nothing or a
// failure has been reported.
std::optional<OpenedDocument> collectDocument(Catalogue &catalogue, NodeId node) {
    const CatalogueTree &tree = catalogue.tree();
    // A node whose label has no first word opens nothing.
    if (firstWord(tree.label(node)).empty()) return std::nullopt;
    const NodeId projectNode = tree.parent(node);
    const NodeId jobNode = tree.parent(projectNode);
    const std::string *documentRecord = recordOf(tree, node);
    const std::string *projectRecord = recordOf(tree, projectNode);
    const std::string *jobRecord = recordOf(tree, jobNode);
    // All three records must be present, or nothing opens, and no message is shown here.
    if (!documentRecord || !projectRecord || !jobRecord) return std::nullopt;

    const dbf::Dbf &dbf = catalogue.context().dbf();
    OpenedDocument doc;
    doc.node = node;
    DocumentContext &document = doc.documentContext;
    document.jobCode = jobCodeOfLabel(tree.label(jobNode));
    document.projectNumber = leadingInteger(tree.label(projectNode));
    // The job code is checked before documentListReadable uses it to build the document list's
    // path.
    if (!catalogue.checkNamePart(document.jobCode)) return std::nullopt;
    if (!documentListReadable(catalogue, document.jobCode) || !catalogueLayoutsLoaded(catalogue))
        return std::nullopt;

    // The records in the tree are kept in the catalogue's layouts, so they
    // are split with those.
    splitIntoLayout(catalogue, *jobRecord, catalogue.jobLayout());
    splitIntoLayout(catalogue, *projectRecord, catalogue.projectLayout());
    CatalogueLayout &documentLayout = catalogue.documentLayout();
    splitIntoLayout(catalogue, *documentRecord, documentLayout);
    doc.layouts = {catalogue.jobLayout().table(), catalogue.projectLayout().table(), documentLayout.table()};
    document.jobRecord = *jobRecord;
    document.projectRecord = *projectRecord;
    document.documentRecord = *documentRecord;
    document.drawingNumber = trimmed(dbf, documentLayout.value(CatalogueField::VykresC));
    document.documentNumber = trimmed(dbf, documentLayout.value(CatalogueField::Cislo));

    // The kind is looked up by the leading integer of DRUH_VYKR; an unknown kind ends the opening
    // here.
    std::optional<DocumentKind> kind =
        catalogue.kinds().find(leadingInteger(documentLayout.value(CatalogueField::DruhVykr)));
    if (!kind) return std::nullopt;
    doc.kind = std::move(*kind);
    trimKind(dbf, doc.kind);

    // The drawing number and EXT are checked on their own, and then the assembled name is checked
    // as a whole before it goes into the path.
    if (!catalogue.checkNamePart(document.drawingNumber) || !catalogue.checkNamePart(doc.kind.ext))
        return std::nullopt;
    const char letter = catalogue.context().settings().professionLetter();
    const std::string name = documentName(document.jobCode, letter, document.drawingNumber);
    if (!catalogue.checkNamePart(name)) return std::nullopt;
    doc.path = catalogue.documentFilePath(document.jobCode, name, doc.kind.ext);
    return doc;
}

void showDocumentImage(Catalogue &catalogue, const OpenedDocument &doc) {
    catalogue.tree().setImage(doc.node, imageOfExtension(doc.kind.ext, catalogue.context().codePage()));
}

// A new document made from its kind's prototype: a report is filled from its
// Rich Text prototype, anything else is a copy of the prototype.
bool createFromPrototype(Catalogue &catalogue, const OpenedDocument &doc) {
    const DocumentKind &kind = doc.kind;
    // MODUL and PROTOTYP are checked because they form the prototype path. For example, MODUL "M",
    // PROTOTYP "P" and EXT "rtf" give <pathMain>/M/P.rtf.
    if (!catalogue.checkNamePart(kind.module) || !catalogue.checkNamePart(kind.prototype)) return false;
    const ManagerContext &context = catalogue.context();
    const std::string prototype =
        Fs::join(Fs::join(context.settings().pathMain, kind.module), kind.prototype + "." + kind.ext);

    // EXT is compared ignoring case, so "RTF" is also filled from the prototype. The filler also
    // gets the job's document list path and the three split tables.
    if (platform::equalsIgnoringCase(kind.ext, "rtf", context.codePage())) {
        const RtfRecords records{doc.layouts.job, doc.layouts.project, doc.layouts.document};
        if (!fillRtfTemplate(context, prototype, doc.path,
                             catalogue.documentListPath(doc.documentContext.jobCode), records)) {
            return false;
        }
    } else {
        if (!context.fs().copyFile(prototype, doc.path)) {
            context.showError(text(context, TextId::CannotCopyFromTo, {prototype, doc.path}));
            return false;
        }
        // The Palko header is written only after a successful copy, and only when the kind's
        // program is palko, compared ignoring case.
        if (isProgram(context, kind.program, "palko")) {
            writePalkoHeader(context, doc.path, doc.layouts.job, doc.layouts.project);
        }
    }
    // The tree's image changes only once the file is actually there.
    if (context.fs().fileExists(doc.path)) showDocumentImage(catalogue, doc);
    return true;
}

// A new document copied from a file the user picks.
bool createFromCopy(Catalogue &catalogue, const OpenedDocument &doc) {
    const ManagerContext &context = catalogue.context();
    platform::FileDialogRequest request;
    request.filter = context.text(TextId::DocumentFileFilter);
    request.initialPath = context.settings().pathWorking;
    const std::optional<std::string> picked = context.ui().openFileName(request);
    // Cancelling the dialog returns false without a message.
    if (!picked) return false;
    if (!context.fs().copyFile(*picked, doc.path)) {
        context.showError(text(context, TextId::CannotCopyFile, {doc.path}));
        return false;
    }
    showDocumentImage(catalogue, doc);
    return true;
}

// True when the document's file exists, possibly just created.
bool ensureDocumentFile(Catalogue &catalogue, const OpenedDocument &doc) {
    const ManagerContext &context = catalogue.context();
    // An existing file opens without asking. Otherwise the user is first offered the prototype; a
    // "no" leads to a second question about copying another file, and "no" to both opens nothing.
    if (context.fs().fileExists(doc.path)) return true;
    platform::Ui &ui = context.ui();
    const std::string &title = context.language().questionTitle();
    if (ui.askYesNo(title, text(context, TextId::DrawingMissingCreateEmpty, {doc.path}))) {
        return createFromPrototype(catalogue, doc);
    }
    if (!ui.askYesNo(title, context.text(TextId::UseCopyOfOtherDrawing))) return false;
    return createFromCopy(catalogue, doc);
}

void startCadProgram(Catalogue &catalogue, const OpenedDocument &doc) {
    // MODUL and MENU become parts of the menu and LISP paths.
    if (!catalogue.checkNamePart(doc.kind.module) || !catalogue.checkNamePart(doc.kind.menu)) return;
    const ManagerContext &context = catalogue.context();
    const CadDocumentKind cadKind{doc.kind.module, doc.kind.menu, doc.kind.number};
    const CadStartPreparation preparation =
        prepareCadStart(context, doc.layouts, doc.documentContext, cadKind, doc.path);
    // Nothing starts unless every preparation step succeeded. The request may still be absent when
    // the CAD flavour is unknown, in which case startCad reports it.
    if (!preparation.ready) return;
    startCad(context, preparation.request);
}

void openDocumentNode(Catalogue &catalogue, NodeId node) {
    const std::optional<OpenedDocument> doc = collectDocument(catalogue, node);
    if (!doc || !ensureDocumentFile(catalogue, *doc)) return;
    // Only a program of "acad", ignoring case, goes to the CAD path; every other value, unknown
    // ones included, goes to startDocumentProgram.
    if (isProgram(catalogue.context(), doc->kind.program, "acad")) {
        startCadProgram(catalogue, *doc);
        return;
    }
    startDocumentProgram(catalogue.context(), doc->kind.program, doc->path, doc->layouts,
                         doc->documentContext);
}

} // namespace

void openSelectedDocument(Catalogue &catalogue, NodeId node) {
    const CatalogueTree &tree = catalogue.tree();
    if (!tree.contains(node)) return;
    const NodeLevel level = nodeLevel(tree, node);
    if (level == NodeLevel::SystemTable || level == NodeLevel::LegendTemplate) {
        openSystemTableNode(catalogue, node);
        return;
    }
    if (level != NodeLevel::Document) return;
    // At document level, a record item is a document; any other item is a project data table.
    if (tree.itemCode(node) == ItemCode::Record) {
        openDocumentNode(catalogue, node);
    } else {
        openDataTableNode(catalogue, node);
    }
}

} // namespace manager
