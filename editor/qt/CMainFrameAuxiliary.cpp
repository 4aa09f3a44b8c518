// The main window's pick commands (F3 to F6) and print commands. They live
// apart from the other commands of CMainFrame so each group stays readable.

#include "CMainFrame.h"

#include "CGridoDoc.h"
#include "CGridoView.h"
#include "CMarginsDlg.h"
#include "CPrintColumnsDlg.h"
#include "QtPickDialogs.h"
#include "TablePrinter.h"

#include "editor/core/AuxiliaryTexts.h"
#include "editor/core/EditorTexts.h"
#include "editor/core/PickCommands.h"
#include "editor/core/PrintColumns.h"
#include "platform/SystemFolders.h"
#include "platform/qt/QtCodePage.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QShowEvent>

namespace editor {

CMainFrame::~CMainFrame() = default;

void CMainFrame::attachSettings(EditorSettings &settings)
{
    settings_ = &settings;
    settingsAttached_ = true;
    auxiliaryLoaded_ = false;
    loadAuxiliaryFiles();
}

void CMainFrame::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!auxiliaryLoaded_) {
        if (!settingsAttached_)
            ownSettings_ = EditorSettings::read(platform::windowsFolder(doc_.codePage()), doc_.codePage());
        loadAuxiliaryFiles();
    }
}

void CMainFrame::loadAuxiliaryFiles()
{
    auxiliaryLoaded_ = true;
    pickCommands_->setFiles(settings_->fileHelp, settings_->fileData, doc_.document().codePages().fallback);
    updatePickCommands();
    updateStatus();
}

void CMainFrame::createAuxiliaryMenus()
{
    pickDialogs_ = std::make_unique<QtPickDialogs>(this, doc_.ui());
    pickCommands_ = std::make_unique<PickCommands>(doc_.document().model(), doc_.ui(), *pickDialogs_);

    // F3 is offered in the edit menu too, as an update of the current row.
    for (QAction *action : menuBar()->actions()) {
        if (action->menu() && action->text() == QStringLiteral("Úp&ravy")) {
            action->menu()->addSeparator();
            addCommand(action->menu(), "editByReference", QStringLiteral("Dle &jiného souboru\tF3"), {},
                       &CMainFrame::referenceFile)
                ->setStatusTip(QStringLiteral("Aktualizace řádku dle tohoto souboru"));
        }
    }
    // Alt+B toggles the block, so the menu's mnemonic is another letter.
    QMenu *menu = menuBar()->addMenu(QStringLiteral("Zobraz&it"));
    addCommand(menu, "viewReferenceFile", QStringLiteral("Re&ferenční soubor"), {QKeySequence(Qt::Key_F3)},
               &CMainFrame::referenceFile)
        ->setStatusTip(QStringLiteral("Aktualizace řádku dle tohoto souboru"));
    auxiliaryMenuAction_ = addCommand(menu, "viewAuxiliaryMenu", QStringLiteral("&Pomocné menu"),
                                      {QKeySequence(Qt::Key_F4)}, &CMainFrame::auxiliaryMenu);
    auxiliaryMenuAction_->setStatusTip(QStringLiteral("Pomocné menu"));
    auxiliaryTableAction_ = addCommand(menu, "viewAuxiliaryTable", QStringLiteral("Pomocný soubor"),
                                       {QKeySequence(Qt::Key_F5)}, &CMainFrame::auxiliaryTable);
    auxiliaryTableAction_->setStatusTip(QStringLiteral("Pomocný soubor"));
    databaseListAction_ = addCommand(menu, "viewDatabaseList", QStringLiteral("&Seznam databází"),
                                     {QKeySequence(Qt::Key_F6)}, &CMainFrame::databaseList);
    databaseListAction_->setStatusTip(QStringLiteral("Zobrazí seznam databází k výběru"));
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::updatePickCommands);
    updatePickCommands();
}

void CMainFrame::updatePickCommands()
{
    if (!pickCommands_ || !auxiliaryMenuAction_)
        return;
    auxiliaryMenuAction_->setEnabled(pickCommands_->canAuxiliaryMenu());
    auxiliaryTableAction_->setEnabled(pickCommands_->canAuxiliaryTable());
    databaseListAction_->setEnabled(pickCommands_->canDatabaseList());
}

void CMainFrame::referenceFile()
{
    pickCommands_->referenceFile();
    view_->focusCell();
}

void CMainFrame::auxiliaryMenu()
{
    pickCommands_->auxiliaryMenu();
    if (pickCommands_->editorFilled()) {
        // The cell takes the code when the user leaves the cell, as if typed.
        const TableModel &model = doc_.document().model();
        view_->cellEditor()->setText(platform::toQString(model.editorText(), model.codePage()));
    }
    view_->focusCell();
}

void CMainFrame::auxiliaryTable()
{
    pickCommands_->auxiliaryTable();
    view_->focusCell();
}

void CMainFrame::databaseList()
{
    pickCommands_->databaseList();
    view_->focusCell();
}

void CMainFrame::createPrintMenus()
{
    // The menu shows the shortcut itself; a "\tCtrl+P" in the text would
    // show in the toolbar button too.
    printAction_->setText(QStringLiteral("&Tisk..."));
    printAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    printAction_->setEnabled(true);
    connect(printAction_, &QAction::triggered, this, &CMainFrame::filePrint);
    fileMenu_->insertAction(recentSeparator_, printAction_);
    QAction *preview = addCommand(nullptr, "filePrintPreview", QStringLiteral("Ná&hled tisku"), {},
                                  &CMainFrame::filePrintPreview);
    preview->setStatusTip(QStringLiteral("Prohlížení výstupu před tiskem"));
    QAction *setup = addCommand(nullptr, "filePrintSetup", QStringLiteral("N&astavení tisku"), {},
                                &CMainFrame::filePrintSetup);
    setup->setStatusTip(QStringLiteral("Nastavení tisku"));
    QAction *page = addCommand(nullptr, "filePageSetup", QStringLiteral("Tisková &stránka"), {},
                               &CMainFrame::pageSetup);
    fileMenu_->insertAction(recentSeparator_, preview);
    fileMenu_->insertAction(recentSeparator_, setup);
    fileMenu_->insertAction(recentSeparator_, page);
}

QPrinter &CMainFrame::printer()
{
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setFullPage(true);
    }
    return *printer_;
}

bool CMainFrame::preparePrintJob(QPrinter &printer, TablePrinter &tablePrinter)
{
    const PageLayout layout = tablePrinter.beginJob(printer);
    if (!layout.isPrintable()) {
        doc_.ui().showMessage(std::string(texts::kErrorTitle), texts::text(texts::kPageTooSmall));
        return false;
    }
    // The dialog opens with every check off; closing it in any way prints the checked columns.
    PrintColumns columns(doc_.document().model(), layout.maximumWidth());
    CPrintColumnsDlg dialog(
        columns, doc_.document().tableCodePage(), [this] { pageSetup(); }, this);
    dialog.exec();
    tablePrinter.setColumns(columns.checkedColumns());
    return true;
}

void CMainFrame::filePrint()
{
    view_->focusCell();
    doc_.document().model().commitCell();
    QPrinter &target = printer();
    TablePrinter tablePrinter(doc_.document().model(), *settings_, doc_.document().tableCodePage());
    QPrintDialog dialog(&target, this);
    const PageLayout layout = tablePrinter.layoutFor(target);
    dialog.setMinMax(1, std::max(1, layout.pageCount()));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (preparePrintJob(target, tablePrinter) && !tablePrinter.print(target))
        doc_.ui().showMessage(std::string(texts::kErrorTitle), texts::text(texts::kPrintFailed));
}

void CMainFrame::filePrintPreview()
{
    doc_.document().model().commitCell();
    QPrinter &target = printer();
    TablePrinter tablePrinter(doc_.document().model(), *settings_, doc_.document().tableCodePage());
    if (!preparePrintJob(target, tablePrinter))
        return;
    QPrintPreviewDialog preview(&target, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&tablePrinter](QPrinter *printer) { tablePrinter.print(*printer); });
    preview.exec();
}

void CMainFrame::filePrintSetup()
{
    QPageSetupDialog dialog(&printer(), this);
    dialog.exec();
}

void CMainFrame::pageSetup()
{
    CMarginsDlg dialog(*settings_, this);
    dialog.exec();
}

} // namespace editor
