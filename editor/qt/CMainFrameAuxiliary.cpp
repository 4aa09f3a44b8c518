// The main window's pick commands (F3 to F6) and print commands. They live
// apart from the other commands of CMainFrame so each group stays readable.

#include "CMainFrame.h"

#include "CGridoDoc.h"
#include "CGridoView.h"
#include "QtEditorDialogs.h"
#include "QtTexts.h"
#include "TablePrinter.h"

#include "editor/core/EditorContext.h"
#include "editor/core/PickCommands.h"
#include "editor/core/PrintCommands.h"
#include "editor/lang/GridoTexts.h"
#include "platform/qt/QtCodePage.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace editor {

// Builds the window's pick commands (F3 to F6) and print commands and hands each one to a core
// object. createAuxiliaryMenus creates PickCommands and PrintCommands from the document's model,
// UI and dialogs, so it must run before loadAuxiliaryFiles and the handlers, which use
// pickCommands_ and printCommands_ without checking them. Each pick handler calls the core and
// then puts the focus back on the cell. Print, preview and printer setup share one QPrinter that
// is made on first use, so settings chosen in one carry over to the next. Each print or preview
// job builds a fresh TablePrinter and asks for the columns before anything is painted.
CMainFrame::~CMainFrame() = default;

// Passes the help and data file paths from the settings, and the document's fallback code page, to
// the pick commands. It then refreshes the F4 to F6 actions and the status, because which pick
// commands apply depends on the loaded files.
void CMainFrame::loadAuxiliaryFiles() {
    const EditorSettings &settings = context_.settings();
    pickCommands_->setFiles(settings.fileHelp, settings.fileData, doc_.document().codePages().fallback);
    updatePickCommands();
    updateStatus();
}

void CMainFrame::createAuxiliaryMenus() {
    // Both core objects are made before any action is connected, so a handler fired later always
    // finds them.
    pickCommands_ = std::make_unique<PickCommands>(doc_.document().model(), doc_.ui(), dialogs_);
    printCommands_ =
        std::make_unique<PrintCommands>(doc_.document().model(), context_.settings(), doc_.ui(), dialogs_);

    // F3 is offered in the edit menu too, as an update of the current row.
    if (QMenu *edit = menuNamed("editMenu")) {
        edit->addSeparator();
        // This entry has no shortcut, so F3 stays on the View entry alone, since Qt treats a key
        // that is bound to two actions as ambiguous. Both entries run referenceFile.
        addCommand(edit, "editByReference", qtText(texts::kEditByReference), {}, &CMainFrame::referenceFile)
            ->setStatusTip(qtText(texts::kReferenceFileTip));
    }
    QMenu *menu = menuBar()->addMenu(qtText(texts::kViewMenu));
    menu->setObjectName(QStringLiteral("viewMenu"));
    addCommand(menu, "viewReferenceFile", qtText(texts::kViewReferenceFile), {QKeySequence(Qt::Key_F3)},
               &CMainFrame::referenceFile)
        ->setStatusTip(qtText(texts::kReferenceFileTip));
    // The F4 to F6 actions are kept in members so that updatePickCommands can enable or disable
    // them. F3 is never disabled here.
    auxiliaryMenuAction_ = addCommand(menu, "viewAuxiliaryMenu", qtText(texts::kViewAuxiliaryMenu),
                                      {QKeySequence(Qt::Key_F4)}, &CMainFrame::auxiliaryMenu);
    auxiliaryMenuAction_->setStatusTip(qtText(texts::kViewAuxiliaryMenuTip));
    auxiliaryTableAction_ = addCommand(menu, "viewAuxiliaryTable", qtText(texts::kViewAuxiliaryTable),
                                       {QKeySequence(Qt::Key_F5)}, &CMainFrame::auxiliaryTable);
    auxiliaryTableAction_->setStatusTip(qtText(texts::kViewAuxiliaryTableTip));
    databaseListAction_ = addCommand(menu, "viewDatabaseList", qtText(texts::kViewDatabaseList),
                                     {QKeySequence(Qt::Key_F6)}, &CMainFrame::databaseList);
    databaseListAction_->setStatusTip(qtText(texts::kViewDatabaseListTip));
    // Enabling is worked out again each time the menu opens, and once now, so the shortcuts start
    // out in the right state.
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::updatePickCommands);
    updatePickCommands();
}

void CMainFrame::updatePickCommands() {
    // Checking auxiliaryMenuAction_ also covers the table and list actions, because all three are
    // assigned together in createAuxiliaryMenus.
    if (!pickCommands_ || !auxiliaryMenuAction_) return;
    auxiliaryMenuAction_->setEnabled(pickCommands_->canAuxiliaryMenu());
    auxiliaryTableAction_->setEnabled(pickCommands_->canAuxiliaryTable());
    databaseListAction_->setEnabled(pickCommands_->canDatabaseList());
}

void CMainFrame::referenceFile() {
    pickCommands_->referenceFile();
    view_->focusCell();
}

void CMainFrame::auxiliaryMenu() {
    // F4 runs the pick list in the core. Only when the core reports that it filled the editor is
    // the model's editor text copied into the cell editor, converted from the model's code page.
    pickCommands_->auxiliaryMenu();
    if (pickCommands_->editorFilled()) {
        // The cell takes the code when the user leaves the cell, as if typed.
        const TableModel &model = doc_.document().model();
        view_->cellEditor()->setText(platform::toQString(model.editorText(), model.codePage()));
    }
    view_->focusCell();
}

void CMainFrame::auxiliaryTable() {
    pickCommands_->auxiliaryTable();
    view_->focusCell();
}

void CMainFrame::databaseList() {
    pickCommands_->databaseList();
    view_->focusCell();
}

// Expects printAction_, fileMenu_ and recentSeparator_ to exist already. Each insertAction places
// its action just above the same separator, so the menu order follows the call order: Print,
// Preview, Print setup, Page setup, then the recent files.
void CMainFrame::createPrintMenus() {
    // The menu shows the shortcut itself; a "\tCtrl+P" in the text would
    // show in the toolbar button too.
    printAction_->setText(qtText(texts::kFilePrint));
    printAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    printAction_->setEnabled(true);
    connect(printAction_, &QAction::triggered, this, &CMainFrame::filePrint);
    fileMenu_->insertAction(recentSeparator_, printAction_);
    // No menu is given here; the insertAction calls below place these three actions.
    QAction *preview = addCommand(nullptr, "filePrintPreview", qtText(texts::kFilePrintPreview), {},
                                  &CMainFrame::filePrintPreview);
    preview->setStatusTip(qtText(texts::kFilePrintPreviewTip));
    QAction *setup = addCommand(nullptr, "filePrintSetup", qtText(texts::kFilePrintSetup), {},
                                &CMainFrame::filePrintSetup);
    setup->setStatusTip(qtText(texts::kFilePrintSetupTip));
    QAction *page =
        addCommand(nullptr, "filePageSetup", qtText(texts::kFilePageSetup), {}, &CMainFrame::pageSetup);
    fileMenu_->insertAction(recentSeparator_, preview);
    fileMenu_->insertAction(recentSeparator_, setup);
    fileMenu_->insertAction(recentSeparator_, page);
}

// Made on first use and kept for the window's lifetime, so the choices made in the print and setup
// dialogs last from one job to the next. Full-page mode makes coordinates cover the whole sheet
// rather than only the printable area.
QPrinter &CMainFrame::printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setFullPage(true);
    }
    return *printer_;
}

// beginJob prepares the table printer for this printer, and its result goes to chooseColumns. A
// nullopt means the user cancelled the column choice, so false is returned and nothing is printed;
// otherwise the chosen columns go into the table printer.
bool CMainFrame::preparePrintJob(QPrinter &printer, TablePrinter &tablePrinter) {
    const std::optional<std::vector<int>> columns =
        printCommands_->chooseColumns(tablePrinter.beginJob(printer));
    if (!columns) return false;
    tablePrinter.setColumns(*columns);
    return true;
}

void CMainFrame::filePrint() {
    view_->focusCell();
    printCommands_->begin();
    QPrinter &target = printer();
    TablePrinter tablePrinter(doc_.document().model(), context_.settings(), doc_.document().tableCodePage(),
                              doc_.ui());
    QPrintDialog dialog(&target, this);
    // The page count sets the dialog's page range. std::max keeps the range at 1 to 1 when the
    // table lays out to zero pages, because the maximum may not fall below the minimum.
    const PageLayout layout = tablePrinter.layoutFor(target);
    dialog.setMinMax(1, std::max(1, layout.pageCount()));
    if (dialog.exec() != QDialog::Accepted) return;
    // The column choice comes only after the print dialog is accepted. A failure is reported only
    // when printing returns false and the user did not cancel it; cancelling the column choice
    // reports nothing.
    if (preparePrintJob(target, tablePrinter) && !tablePrinter.print(target) && !tablePrinter.wasCancelled())
        printCommands_->reportFailure();
}

// Unlike filePrint, the columns are chosen before the preview opens. The lambda captures
// tablePrinter and preview by reference, which holds because paintRequested only fires while
// preview.exec() blocks.
void CMainFrame::filePrintPreview() {
    printCommands_->begin();
    QPrinter &target = printer();
    TablePrinter tablePrinter(doc_.document().model(), context_.settings(), doc_.document().tableCodePage(),
                              doc_.ui());
    if (!preparePrintJob(target, tablePrinter)) return;
    QPrintPreviewDialog preview(&target, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&tablePrinter, &preview](QPrinter *printer) {
                // Cancelling the pages of the preview cancels the preview.
                if (!tablePrinter.print(*printer) && tablePrinter.wasCancelled())
                    QMetaObject::invokeMethod(&preview, &QDialog::reject, Qt::QueuedConnection);
                // The preview paints its pages again when the paper changes, and
                // holds on to the old pages meanwhile: nothing may be painted while
                // that runs, so it runs without a progress window.
                tablePrinter.setShowProgress(false);
            });
    preview.exec();
}

void CMainFrame::filePrintSetup() {
    // On accept the dialog writes its settings into the shared printer itself, so its result is
    // not needed.
    QPageSetupDialog dialog(&printer(), this);
    dialog.exec();
}

void CMainFrame::pageSetup() {
    // Page setup opens the core's margins editing, not Qt's page dialog.
    printCommands_->editMargins();
}

} // namespace editor
