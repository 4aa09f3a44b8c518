/*
 * Checks that a table prints correctly to PDF and that the print-column, margins, row-list and
 * menu-choice dialogs and the main window's function keys behave as the editor expects. The print
 * tests fill a TableModel with fillTable and hand it to a TablePrinter together with
 * EditorSettings and a ScriptedUi. They print to a PDF QPrinter inside a QTemporaryDir, then read
 * the text back through pdftotext and compare headings, cell padding and page breaks with the
 * PageLayout the printer reported. The dialog tests drive the widgets directly and save
 * screenshots with saveShot. Tests that need pdftotext are skipped where it is not installed.
 */
#include "GridoTestSupport.h"

#include "editor/core/EditorContext.h"
#include "editor/core/EditorSettings.h"
#include "editor/core/MarginsForm.h"
#include "editor/core/PickCommands.h"
#include "editor/core/PrintColumns.h"
#include "editor/core/RowList.h"
#include "editor/core/TableModel.h"
#include "editor/qt/CGridoApp.h"
#include "editor/qt/CGridoDoc.h"
#include "editor/qt/CGridoView.h"
#include "editor/qt/CMainFrame.h"
#include "editor/qt/CMarginsDlg.h"
#include "editor/qt/CMenuChoiceDlg.h"
#include "editor/qt/CPrintColumnsDlg.h"
#include "editor/qt/CRowListDlg.h"
#include "editor/qt/TablePrinter.h"
#include "platform/qt/QtUi.h"
#include "platform/testing/ScriptedUi.h"

#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <QPrinter>

using namespace editor;

namespace {

// Screenshots go to a screenshots folder under TEST_BINARY_DIR, or under the temporary folder when
// that variable is unset. The folder is made on each call; if that fails, the save check in
// saveShot reports it.
QString screenshotFolder() {
    const QString folder =
        qEnvironmentVariable("TEST_BINARY_DIR", QDir::tempPath()) + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    return folder;
}

// The widget is shown and exposed before grab, so the picture matches what is on screen. A failed
// check returns from this helper only, but it still marks the calling test failed.
void saveShot(QWidget &widget, const QString &name) {
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QVERIFY(widget.grab().save(screenshotFolder() + QLatin1Char('/') + name));
}

// A table of `rows` rows: NAZEV (longer name than field), CENA numeric, POPIS with Czech letters.
void fillTable(TableModel &model, int rows) {
    // NAZEV_DLOUHE has 12 characters against a length of 6, so padding to the wider of the two
    // shows in the heading and the cells. CENA is 7 wide and POPIS is 12.
    const dbf::DbfTable layout = gridotest::layoutOf({"NAZEV_DLOUHE:C:6", "CENA:N:7:2", "POPIS:C:12"});
    RowStore store(layout.fieldCount());
    for (int r = 1; r <= rows; ++r) {
        const std::string number = std::to_string(r);
        // CENA is right-aligned into its 7 characters by hand, with 7 minus the digits minus 3 for
        // ".50" blanks: row 1 gives "   1.50" and row 150 gives " 150.50". POPIS goes through
        // gridotest::cp1250 to match the Windows1250 code page the printers and dialogs here are
        // built with.
        store.appendRow({"r" + number, std::string(7 - number.size() - 3, ' ') + number + ".50",
                         gridotest::cp1250("Žluťoučký")});
    }
    // The store is moved in, so it must not be used after this call.
    model.replaceTable(layout, std::move(store));
}

// Reads a PDF back as text with pdftotext -layout, which keeps the blank padding of the columns
// and ends each page with a form feed; "-" sends the text to standard output. If the tool takes
// longer than 20 seconds the result is empty, which printsTheTableToPdf checks for.
QString pdfText(const QString &pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(20000)) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// QTEST_MAIN at the end runs each private slot as one test case, in the order declared.
class PrintAndPickDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void printsTheTableToPdf();
    void tooLargeMarginsPrintNothing();
    void cancelledPrintLeavesNoFile();
    void marginsChangedDuringTheJobKeepItsPages();
    void printFontHasTheSystemsDefaultSize();
    void printColumnsDialogInvertsAndSumsWidths();
    void marginsDialogTakesTypedNumbers();
    void rowListShowsTheTableAndFinds();
    void rowListEnterWithoutAPickCancels();
    void menuChoiceDialogHandsBackTheChosenEntry();
    void functionKeysOfTheWindow();
};

void PrintAndPickDialogsTest::printsTheTableToPdf() {
    // The PDF can only be read back with pdftotext, so without it the test is skipped, not failed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    TableModel model;
    fillTable(model, 150);
    EditorSettings settings;
    platform::ScriptedUi ui;
    TablePrinter printer(model, settings, platform::CodePage::Windows1250, ui);
    printer.setColumns({1, 2, 3});

    // setFullPage(true) puts the origin at the paper's corner instead of the printable area, so
    // the layout is measured from the edge of the A4 sheet.
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setFullPage(true);
    const QString path = dir.filePath(QStringLiteral("table.pdf"));
    pdf.setOutputFileName(path);
    // layoutFor computes the page layout without printing anything. Its pageCount and rowsPerPage
    // are the figures the PDF text is checked against.
    const PageLayout layout = printer.layoutFor(pdf);
    QVERIFY(layout.isPrintable());
    QVERIFY(printer.print(pdf));

    const QString text = pdfText(path);
    QVERIFY2(!text.isEmpty(), "pdftotext gave no text");
    // Every page starts with the heading; the pages end in form feeds.
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    // SkipEmptyParts drops the empty piece after the last form feed, so the number of pieces
    // equals the number of pages.
    QCOMPARE(pages.size(), layout.pageCount());
    for (const QString &page : pages)
        QVERIFY(page.trimmed().startsWith(QStringLiteral("NAZEV_DLOUHE CENA    POPIS")));
    // Cells are padded to the wider of name and length; numbers keep their leading blanks.
    QVERIFY2(text.contains(QStringLiteral("r1              1.50 Žluťoučký")),
             qPrintable(pages.first().left(400)));
    // NAZEV_DLOUHE pads to 12 and CENA to max(4, 7) = 7, with one blank between cells. So "r150"
    // plus 8 blanks, the separator and " 150.50" leave 10 blanks before 150.50, just as row 1
    // leaves 14 before 1.50.
    QVERIFY(text.contains(QStringLiteral("r150          150.50 Žluťoučký")));
    // The trailing blank stops "r6" from matching inside "r60". With, for example, 60 rows per
    // page, the first page must hold r60 and must not hold r61.
    QVERIFY(pages.first().contains(QStringLiteral("r%1 ").arg(layout.rowsPerPage())));
    QVERIFY(!pages.first().contains(QStringLiteral("r%1 ").arg(layout.rowsPerPage() + 1)));

    // Only where pdftoppm is present, page 1 is rendered at 60 dpi to a PNG beside the
    // screenshots; its exit code is not checked.
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                           QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                           QStringLiteral("1"), path,
                           screenshotFolder() + QStringLiteral("/grido-printed-page")});
    }
}

void PrintAndPickDialogsTest::tooLargeMarginsPrintNothing() {
    QTemporaryDir dir;
    TableModel model;
    fillTable(model, 3);
    EditorSettings settings;
    // A top margin this large leaves no printable lines, so print must return false before any
    // output file exists.
    settings.pointsUp = 100000;
    platform::ScriptedUi ui;
    TablePrinter printer(model, settings, platform::CodePage::Windows1250, ui);
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(dir.filePath(QStringLiteral("none.pdf")));
    QVERIFY(!printer.print(pdf));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("none.pdf"))));
}

// A print cancelled in its progress window stops, is not a failure, and
// leaves no file holding part of the pages.
void PrintAndPickDialogsTest::cancelledPrintLeavesNoFile() {
    QTemporaryDir dir;
    TableModel model;
    // 400 rows in two columns give more than three pages, so a cancel at the second progress
    // report falls inside the job.
    fillTable(model, 400);
    EditorSettings settings;
    platform::ScriptedUi ui;
    TablePrinter printer(model, settings, platform::CodePage::Windows1250, ui);
    printer.setColumns({1, 2});
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    const QString path = dir.filePath(QStringLiteral("cancelled.pdf"));
    pdf.setOutputFileName(path);
    QVERIFY(printer.layoutFor(pdf).pageCount() > 3);

    // The scripted UI cancels at progress report 2. The test then expects print to return false,
    // wasCancelled to be set, exactly two reports to have been made and no PDF to be left.
    ui.cancelProgressAt(2);
    QVERIFY(!printer.print(pdf));
    QVERIFY(printer.wasCancelled());
    QCOMPARE(ui.progressReports(), 2L);
    QVERIFY(!QFile::exists(path));

    // Setting 0 turns the cancel off. The same printer then prints the whole job, the flag is
    // cleared and the file exists, so a cancel does not stick to the printer.
    ui.cancelProgressAt(0);
    QVERIFY(printer.print(pdf));
    QVERIFY(!printer.wasCancelled());
    QVERIFY(QFile::exists(path));
}

// The print column dialog offers the margins dialog. Margins changed there
// move the text but keep the lines per page and the page range of the job;
// they used to be recomputed, and margins that left fewer than two lines
// made the job print nothing without a word.
void PrintAndPickDialogsTest::marginsChangedDuringTheJobKeepItsPages() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    TableModel model;
    fillTable(model, 150);
    // Both bottom margins change what layoutFor would give, as checked below; the job begun before
    // them must still print with its own pages.
    for (const int bottom : {4000, 100000}) {
        EditorSettings settings;
        platform::ScriptedUi ui;
        TablePrinter printer(model, settings, platform::CodePage::Windows1250, ui);
        printer.setColumns({1});
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        const QString path = dir.filePath(QStringLiteral("job%1.pdf").arg(bottom));
        pdf.setOutputFileName(path);
        // beginJob fixes this job's layout. The printer follows later changes to settings, as the
        // layoutFor check below shows.
        const PageLayout job = printer.beginJob(pdf);
        QVERIFY(job.isPrintable());

        settings.pointsBottom = bottom;
        settings.pointsLeft = 400;
        // This confirms that the new margins really give another page count, so the page-count
        // check after print proves the job's layout was kept.
        QVERIFY(printer.layoutFor(pdf).pageCount() != job.pageCount());
        QVERIFY(printer.print(pdf));
        const QStringList pages = pdfText(path).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QCOMPARE(pages.size(), job.pageCount());
        const QString secondPage = pages.at(1).trimmed();
        // The second page must carry row rowsPerPage()+1 of the job's layout (for example r61 with
        // 60 rows per page), either right after the heading or on a line of its own, since only
        // column 1 is printed.
        QVERIFY2(secondPage.startsWith(QStringLiteral("NAZEV_DLOUHE\nr%1").arg(job.rowsPerPage() + 1)) ||
                     secondPage.contains(QStringLiteral("\nr%1\n").arg(job.rowsPerPage() + 1)),
                 qPrintable(secondPage.left(80)));
    }
}

void PrintAndPickDialogsTest::printFontHasTheSystemsDefaultSize() {
    // Columns built from blank padding line up only when every glyph has the same width, hence the
    // fixed-pitch check next to the size.
    const QFont font = TablePrinter::printFont();
    QCOMPARE(font.pointSizeF(), QFontDatabase::systemFont(QFontDatabase::FixedFont).pointSizeF());
    QVERIFY(QFontInfo(font).fixedPitch());
}

void PrintAndPickDialogsTest::printColumnsDialogInvertsAndSumsWidths() {
    TableModel model;
    fillTable(model, 1);
    // 81 is the maximum width the dialog shows; the current width stays empty until a column is
    // checked.
    PrintColumns columns(model, 81);
    int marginsOpened = 0;
    CPrintColumnsDlg dialog(columns, [&] { ++marginsOpened; });
    QCOMPARE(dialog.maximumWidthBox()->text(), QStringLiteral("81"));
    QCOMPARE(dialog.currentWidthBox()->text(), QString());
    // Each checked column counts its field length plus one, so CENA in list row 1 gives 7 + 1 = 8.
    dialog.list()->item(1)->setCheckState(Qt::Checked);
    QCOMPARE(dialog.currentWidthBox()->text(), QStringLiteral("8"));
    // Invert All flips every box and leaves the 1-based columns 1 and 3 checked. The width becomes
    // 6 + 1 + 12 + 1 = 20, and CENA is now unchecked.
    dialog.findChild<QPushButton *>(QStringLiteral("invertAll"))->click();
    QCOMPARE(columns.checkedColumns(), (std::vector<int>{1, 3}));
    QCOMPARE(dialog.currentWidthBox()->text(), QStringLiteral("20"));
    QCOMPARE(dialog.list()->item(1)->checkState(), Qt::Unchecked);
    // Page Setup opens nothing itself; it calls the callback given to the dialog, which is counted
    // here.
    dialog.findChild<QPushButton *>(QStringLiteral("pageSetup"))->click();
    QCOMPARE(marginsOpened, 1);
    saveShot(dialog, QStringLiteral("grido-print-columns.png"));
}

void PrintAndPickDialogsTest::marginsDialogTakesTypedNumbers() {
    EditorSettings settings;
    // Only the right margin is set; the other margins keep their defaults, which the boxes show as
    // 50.
    settings.pointsRight = 75;
    MarginsForm form(settings);
    CMarginsDlg dialog(form);
    QCOMPARE(dialog.box(MarginsForm::Left)->currentText(), QStringLiteral("50"));
    QCOMPARE(dialog.box(MarginsForm::Right)->currentText(), QStringLiteral("75"));
    // Left offers 12 preset values and Top offers 10. The boxes are editable, so values outside
    // the presets can still be typed.
    QCOMPARE(dialog.box(MarginsForm::Left)->count(), 12);
    QCOMPARE(dialog.box(MarginsForm::Top)->count(), 10);
    saveShot(dialog, QStringLiteral("grido-margins.png"));
    dialog.box(MarginsForm::Left)->setEditText(QStringLiteral("1000"));
    dialog.box(MarginsForm::Bottom)->setEditText(QStringLiteral("123"));
    // accept copies the typed texts into the form. apply then turns them into numbers in settings,
    // and the untouched top margin stays 50.
    dialog.accept();
    QCOMPARE(form.text(MarginsForm::Left), std::string("1000"));
    form.apply(settings);
    QCOMPARE(settings.pointsLeft, 1000);
    QCOMPARE(settings.pointsBottom, 123);
    QCOMPARE(settings.pointsUp, 50);

    // The left margin moves every printed line by the same amount.
    TableModel model;
    fillTable(model, 2);
    EditorSettings narrow;
    narrow.pointsLeft = 1000;
    platform::ScriptedUi ui;
    // Each printer gets a QPrinter that lives until the end of the full expression, long enough
    // for layoutFor. A left margin of 1000 must leave less width than the defaults do.
    const PageLayout wide = TablePrinter(model, EditorSettings(), platform::CodePage::Windows1250, ui)
                                .layoutFor(*std::make_unique<QPrinter>(QPrinter::HighResolution));
    const PageLayout moved = TablePrinter(model, narrow, platform::CodePage::Windows1250, ui)
                                 .layoutFor(*std::make_unique<QPrinter>(QPrinter::HighResolution));
    QVERIFY(moved.maximumWidth() < wide.maximumWidth());
}

void PrintAndPickDialogsTest::rowListShowsTheTableAndFinds() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pick.dbf"));
    // Three rows, one of them with Czech letters stored in Windows-1250, and a numeric KOD column
    // for the alignment check.
    gridotest::writeTable(path, gridotest::layoutOf({"KOD:N:4:0", "NAZEV:C:20"}),
                          {{"10", "ocel"}, {"20", gridotest::cp1250("měď")}, {"30", "ocel pozink"}});
    platform::ScriptedUi scripted;
    RowList list;
    // Loading reports through the scripted UI, while the dialog gets a QtUi for its message boxes.
    QVERIFY(list.load(path.toStdString(), scripted));
    platform::QtUi ui(platform::CodePage::Windows1250);
    CRowListDlg dialog(list, ui);
    QCOMPARE(dialog.table()->rowCount(), 3);
    // Column 0 of the grid is hidden, so the fields sit in grid columns 1 and 2: item(1, 2) is
    // NAZEV of the second row, and item(0, 1) is the numeric KOD, aligned right.
    QVERIFY(dialog.table()->isColumnHidden(0));
    QCOMPARE(dialog.table()->item(1, 2)->text(), QStringLiteral("měď"));
    QVERIFY(dialog.table()->item(0, 1)->textAlignment() & Qt::AlignRight);

    dialog.openFind();
    // The label's Alt+N leads to the text box (a label without one showed
    // its '&'); the button has a letter of its own.
    const auto *label = dialog.findDialog()->findChild<QLabel *>();
    QVERIFY(label);
    QCOMPARE(label->buddy(), dialog.findDialog()->findChild<QLineEdit *>(QStringLiteral("findText")));
    for (const QPushButton *button : dialog.findDialog()->findChildren<QPushButton *>())
        QVERIFY2(!button->text().contains(QStringLiteral("&N")), qPrintable(button->text()));
    // The search ignores case: OCEL finds "ocel" in row 0, then moves on to "ocel pozink" in row
    // 2. pickedRow reports that row counted from 1, giving 3.
    QVERIFY(dialog.findNext(QStringLiteral("OCEL")));
    QCOMPARE(dialog.table()->currentRow(), 0);
    QVERIFY(dialog.findNext(QStringLiteral("OCEL")));
    QCOMPARE(dialog.table()->currentRow(), 2);
    QCOMPARE(dialog.pickedRow(), 3);
    {
        // With no further match, a message box appears. The answerer presses Ok and keeps its
        // text, and QTRY_COMPARE polls until exactly one box has been seen.
        gridotest::MessageBoxAnswerer answerer(QMessageBox::Ok);
        QVERIFY(!dialog.findNext(QStringLiteral("OCEL")));
        QTRY_COMPARE(answerer.texts().size(), 1);
        QCOMPARE(answerer.texts().first(), QStringLiteral("Hodnota \"OCEL\" nenalezena !"));
    }
    saveShot(dialog, QStringLiteral("grido-row-list.png"));
    // The find window is hidden so that Return goes to the grid, where it accepts the dialog with
    // row 3 picked.
    dialog.findDialog()->hide();
    QTest::keyClick(dialog.table(), Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // pickRow takes the 1-based row, so values.at(1), the NAZEV field of row 3, is "ocel pozink".
    list.pickRow(dialog.pickedRow());
    QCOMPARE(list.picked()->values.at(1), std::string("ocel pozink"));
}

// The list gets a current row as soon as it has the focus; Enter then took
// the first row although the user picked none. It cancels now; a row picked
// by the arrow keys is taken.
void PrintAndPickDialogsTest::rowListEnterWithoutAPickCancels() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pick.dbf"));
    gridotest::writeTable(path, gridotest::layoutOf({"KOD:N:4:0"}), {{"10"}, {"20"}, {"30"}});
    platform::ScriptedUi ui;
    RowList list;
    QVERIFY(list.load(path.toStdString(), ui));
    for (const bool arrow : {false, true}) {
        // A fresh dialog is made for each pass. The first pass presses Return on the current row
        // the focus gave; the second moves down first.
        CRowListDlg dialog(list, ui);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.table()->setFocus();
        // The current index appears only after the focus change has been handled, so QTRY_VERIFY
        // waits for it.
        QTRY_VERIFY(dialog.table()->currentIndex().isValid());
        const int current = dialog.table()->currentRow();
        if (arrow) QTest::keyClick(dialog.table(), Qt::Key_Down);
        QTest::keyClick(dialog.table(), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(arrow ? QDialog::Accepted : QDialog::Rejected));
        // A 0-based current row of 0 plus one Down is grid row 1, reported 1-based as 2. Without a
        // move nothing is picked, and pickedRow is 0.
        QCOMPARE(dialog.pickedRow(), arrow ? current + 2 : 0);
    }
}

void PrintAndPickDialogsTest::menuChoiceDialogHandsBackTheChosenEntry() {
    const std::vector<AuxiliaryMenu::Entry> entries = {{"10  ocel", "10"},
                                                       {gridotest::cp1250("20  měď"), "20"}};
    // The entry texts arrive as Windows-1250 bytes, and the list shows them decoded.
    CMenuChoiceDlg dialog(entries, platform::CodePage::Windows1250);
    QCOMPARE(dialog.list()->count(), 2);
    QCOMPARE(dialog.list()->item(1)->text(), QStringLiteral("20  měď"));
    // chosen stays empty until a row is current; it then gives that row's 0-based index.
    QVERIFY(!dialog.chosen());
    dialog.list()->setCurrentRow(1);
    QCOMPARE(dialog.chosen(), std::optional<std::size_t>(1));
    saveShot(dialog, QStringLiteral("grido-menu-choice.png"));
}

void PrintAndPickDialogsTest::functionKeysOfTheWindow() {
    QTemporaryDir dir;
    const QString table = dir.filePath(QStringLiteral("legenda.dbf"));
    gridotest::writeTable(table, gridotest::layoutOf({"ZNACKA:C:6", "DN:N:4:0"}), {{"T1", "0"}});
    const QString menu = dir.filePath(QStringLiteral("legenda.mnu"));
    QFile file(menu);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Every line begins with 2, and the steps below tie that to the table's second column. Tab
    // there shows the text of the -1 line as the message, F4 yields the 20 entry as the second
    // pick, and F5 opens dn.dbf.
    file.write("2 -1 Jmenovita svetlost\n2 15 DN 15\n2 20 DN 20\n2 -2 dn.dbf\n");
    file.close();
    gridotest::writeTable(dir.filePath(QStringLiteral("dn.dbf")),
                          gridotest::layoutOf({"DN:C:4", "POPIS:C:10"}), {{"0032", "DN 32"}});

    // The project manager names the menu file in "Grido.ini"; the editor reads it at start-up.
    QTemporaryDir windows;
    // The variable must point at the temporary folder before the app starts, because initInstance
    // reads Grido.ini from there.
    qputenv("KOLBIN_WINDOWS_DIR", QFile::encodeName(windows.path()));
    QFile ini(windows.filePath(QStringLiteral("Grido.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[grido]\r\nFileHelp=" + QFile::encodeName(menu) + "\r\n");
    ini.close();

    CGridoApp app;
    // The app opens the given table in column 1, which has no auxiliary table, so F5 stays off
    // until the cursor reaches column 2.
    QVERIFY(app.initInstance({table}));
    CMainFrame *frame = app.mainFrame();
    QCOMPARE(app.context()->settings().fileHelp, menu.toStdString());
    QVERIFY(QTest::qWaitForWindowActive(frame));
    QAction *f4 = frame->findChild<QAction *>(QStringLiteral("viewAuxiliaryMenu"));
    QAction *f5 = frame->findChild<QAction *>(QStringLiteral("viewAuxiliaryTable"));
    QAction *f6 = frame->findChild<QAction *>(QStringLiteral("viewDatabaseList"));
    QVERIFY(f4->isEnabled());
    QVERIFY(!f6->isEnabled()); // no database list
    QVERIFY(!f5->isEnabled()); // column 1 has no auxiliary table
    QVERIFY(frame->findChild<QAction *>(QStringLiteral("filePrint"))->isEnabled());

    QLineEdit *editor = frame->view()->cellEditor();
    // Tab moves the cell editor to column 2, whose menu line supplies the message-pane text and
    // turns F5 on.
    QTest::keyClick(editor, Qt::Key_Tab);
    QCOMPARE(frame->messagePaneText(), QStringLiteral("Jmenovita svetlost"));
    QVERIFY(f5->isEnabled());

    // F4: choose the second entry in the pick list.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<CMenuChoiceDlg *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        saveShot(*dialog, QStringLiteral("grido-menu-choice-window.png"));
        dialog->list()->setCurrentRow(1);
        dialog->accept();
    });
    // F4 opens a modal dialog whose exec returns only when the dialog closes. The zero-delay timer
    // queued above runs inside that dialog's event loop, picks the second entry and accepts; a
    // failed QVERIFY there leaves only the lambda.
    QTest::keyClick(editor, Qt::Key_F4);
    // The pick reaches both the cell editor and the model's editor text, and it enables the
    // auxiliary-table command.
    QCOMPARE(editor->text(), QStringLiteral("20"));
    QCOMPARE(app.document()->document().model().editorText(), std::string("20"));
    QVERIFY(frame->pickCommands().canAuxiliaryTable());

    // F5: the auxiliary table's first field, as a number.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<CRowListDlg *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->table()->setCurrentCell(0, 1);
        dialog->accept();
    });
    // The same timer pattern is used for F5: row 0 of dn.dbf is current, and its "0032" comes back
    // as the number 32.
    f5->trigger();
    // cellText(1, 2) reads row 1, column 2 of the model, the cell the editor was on.
    QCOMPARE(QString::fromStdString(std::string(app.document()->document().model().cellText(1, 2))),
             QStringLiteral("32"));
    QCOMPARE(editor->text(), QStringLiteral("32"));
    // The answerer must exist before close, since closing asks whether to save the changed table,
    // and No discards it.
    gridotest::MessageBoxAnswerer answerer(QMessageBox::No); // do not save the changed table
    QVERIFY(frame->close());
    app.exitInstance();
}

// QTEST_MAIN builds a QApplication, which the dialogs and the main window need.
QTEST_MAIN(PrintAndPickDialogsTest)
#include "PrintAndPickDialogsTest.moc"
