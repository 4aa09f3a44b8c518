// The value, column properties and find dialogs over their models, and the
// column menu and find commands of the main window.

#include "GridoTestSupport.h"

#include "editor/core/ColumnDialogModel.h"
#include "editor/core/EditorDocument.h"
#include "editor/core/FindTextModel.h"
#include "editor/core/TableModel.h"
#include "editor/core/ValueDialogModel.h"
#include "editor/qt/CColumnDlg.h"
#include "editor/qt/CFindDlg.h"
#include "editor/qt/CGridoApp.h"
#include "editor/qt/CGridoDoc.h"
#include "editor/qt/CGridoView.h"
#include "editor/qt/CMainFrame.h"
#include "editor/qt/CValueDlg.h"
#include "editor/qt/QtEditorDialogs.h"
#include "platform/qt/QtUi.h"
#include "platform/testing/ScriptedUi.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The code page the QtUi uses for its messages in the column dialog tests.
const platform::CodePage kCp = platform::CodePage::Windows1250;

void loadTable(editor::TableModel &model) {
    // Three fields, one each of types C, N and D, so the type box and the decimals box can be
    // checked against each kind.
    const dbf::DbfTable layout = gridotest::layoutOf({"NAZEV:C:20", "CENA:N:9:2", "DATUM:D:8"});
    editor::RowStore rows(layout.fieldCount());
    rows.appendRow({gridotest::cp1250("Šoupě"), "12.50", "20240101"});
    rows.appendRow({"Ventil", "7.00", ""});
    // The second row has an empty date.
    model.replaceTable(layout, std::move(rows));
}

// Saves the widget's picture where the test binaries live, for a look by eye.
void saveScreenshot(QWidget &widget, const QString &name) {
    // Screenshots go under TEST_BINARY_DIR, or the temporary folder when that variable is unset.
    const QString folder =
        qEnvironmentVariable("TEST_BINARY_DIR", QDir::tempPath()) + QStringLiteral("/screenshots");
    // mkpath creates any missing parent folders and does nothing if the folder exists.
    QDir().mkpath(folder);
    // QVERIFY in a helper returns only from the helper; the calling test records the failure and
    // goes on.
    QVERIFY(widget.grab().save(folder + QStringLiteral("/grido-") + name + QStringLiteral(".png")));
}

} // namespace

// QtTest runs each private slot as one test function, in declaration order.
class ColumnDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void valueDialogTakesAColumnAndAValue();
    void valueDialogInColumnOnlyMode();
    void valueDialogArrowKeysStepThroughTheColumns();
    void columnDialogKeepsItsBoxesInStep();
    void columnDialogStaysOpenOnAMessage();
    void findDialogFindsNextWithoutClosing();
    void mainWindowHasTheColumnMenuAndFindCommands();
};

void ColumnDialogsTest::valueDialogTakesAColumnAndAValue() {
    editor::TableModel table;
    loadTable(table);
    editor::ValueDialogModel model(table);
    editor::CValueDlg dialog(model);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Grido - Zadání hodnoty"));
    // One entry for each of the three fields.
    QCOMPARE(dialog.columnBox()->count(), 3);
    QCOMPARE(dialog.columnBox()->currentIndex(), 0);
    QVERIFY(dialog.valueBox()->isEnabled());
    // Box index 1 becomes column 2 in the model, because columns are numbered from 1.
    dialog.columnBox()->setCurrentIndex(1);
    dialog.valueBox()->setText(QStringLiteral("1.5"));
    dialog.show();
    // The dialog must be exposed before grab() can capture it as it appears on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    saveScreenshot(dialog, QStringLiteral("value-dialog"));
    // Accepting writes the chosen column and the typed value into the model.
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(model.column(), 2);
    QCOMPARE(model.value(), std::string("1.5"));
}

void ColumnDialogsTest::valueDialogInColumnOnlyMode() {
    editor::TableModel table;
    loadTable(table);
    // The second argument selects the column-only mode, in which the value box is disabled.
    editor::ValueDialogModel model(table, true);
    editor::CValueDlg dialog(model);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QVERIFY(!dialog.valueBox()->isEnabled());
    // With no value box to fill, the focus starts on the column box.
    QCOMPARE(QApplication::focusWidget(), dialog.columnBox());
    // Without a chosen column OK does nothing.
    dialog.columnBox()->setCurrentIndex(-1);
    dialog.accept();
    QVERIFY(dialog.isVisible());
}

// Each arrow key in the closed column box used to send the focus on to
// "Hodnota", so a keyboard user could not step through the columns. The
// focus moves on only when the drop-down list closes.
void ColumnDialogsTest::valueDialogArrowKeysStepThroughTheColumns() {
    editor::TableModel table;
    loadTable(table);
    editor::ValueDialogModel model(table);
    editor::CValueDlg dialog(model);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.columnBox()->setFocus();
    // Two Down presses move from index 0 to index 2 while the list is closed.
    QTest::keyClick(dialog.columnBox(), Qt::Key_Down);
    QTest::keyClick(dialog.columnBox(), Qt::Key_Down);
    QCOMPARE(dialog.columnBox()->currentIndex(), 2);
    QCOMPARE(QApplication::focusWidget(), dialog.columnBox());
    QTest::keyClick(dialog.columnBox(), Qt::Key_Up);
    QCOMPARE(dialog.columnBox()->currentIndex(), 1);
    QCOMPARE(QApplication::focusWidget(), dialog.columnBox());

    // Opening and closing the list is what moves the focus to the value box.
    dialog.columnBox()->showPopup();
    dialog.columnBox()->hidePopup();
    // QTRY_COMPARE polls, because the focus moves through the event loop.
    QTRY_COMPARE(QApplication::focusWidget(), dialog.valueBox());
    QCOMPARE(dialog.columnBox()->currentIndex(), 1);
}

void ColumnDialogsTest::columnDialogKeepsItsBoxesInStep() {
    editor::TableModel table;
    loadTable(table);
    // The current cell is in column 2, so the Change dialog edits CENA.
    table.setCurrentCell(1, 2);
    editor::ColumnDialogModel model(table, editor::ColumnDialogModel::Purpose::Change);
    platform::QtUi ui(kCp);
    editor::CColumnDlg dialog(model, ui);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Grido - Vlastnosti sloupce"));
    QCOMPARE(dialog.nameBox()->text(), QStringLiteral("CENA"));
    QCOMPARE(dialog.lengthBox()->text(), QStringLiteral("9"));
    QCOMPARE(dialog.typeBox()->currentText(), QStringLiteral("N - Číslo"));
    QCOMPARE(dialog.decimalsBox()->text(), QStringLiteral("2"));
    QVERIFY(dialog.decimalsBox()->isEnabled());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    saveScreenshot(dialog, QStringLiteral("column-dialog"));

    // Closing the type list on the date type makes a date field of it.
    dialog.typeBox()->setCurrentIndex(2);
    emit dialog.typeBox()->activated(2);
    QVERIFY(!dialog.decimalsBox()->isEnabled());
    // Choosing the date type sets length 8 and disables the decimals box.
    QCOMPARE(dialog.lengthBox()->text(), QStringLiteral("8"));
    dialog.nameBox()->setText(QStringLiteral("DODANO"));
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Accepting writes the new type and name into the model's field.
    QCOMPARE(model.field().type, 'D');
    QCOMPARE(model.field().name, std::string("DODANO"));
}

void ColumnDialogsTest::columnDialogStaysOpenOnAMessage() {
    editor::TableModel table;
    loadTable(table);
    editor::ColumnDialogModel model(table, editor::ColumnDialogModel::Purpose::Insert);
    platform::QtUi ui(kCp);
    editor::CColumnDlg dialog(model, ui);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.nameBox()->setText(QStringLiteral("NOVY"));
    // A length of 0 is invalid.
    dialog.lengthBox()->setText(QStringLiteral("0"));
    QString seen;
    // The answer is set up before accept, which shows the message box.
    gridotest::answerNextMessageBox(QMessageBox::Ok, &seen);
    dialog.accept();
    QCOMPARE(seen, QStringLiteral("Šířka sloupce musí být alespoň 1 !"));
    QVERIFY(dialog.isVisible());
    // The dialog stays open, and its result stays Rejected.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void ColumnDialogsTest::findDialogFindsNextWithoutClosing() {
    editor::TableModel table;
    loadTable(table);
    platform::ScriptedUi ui;
    editor::FindTextModel model(table, ui);
    editor::CFindDlg dialog(model);
    dialog.openWithLastText();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The find dialog is modeless, so the grid can still be used while it is open.
    QVERIFY(!dialog.isModal());
    // The Find Next button is enabled only when the text box holds text.
    QVERIFY(!dialog.findNextButton()->isEnabled());
    dialog.textBox()->setText(QStringLiteral("ven"));
    QVERIFY(dialog.findNextButton()->isEnabled());
    saveScreenshot(dialog, QStringLiteral("find-dialog"));
    // "ven" finds "Ventil" in row 2, column 1, so case does not matter.
    QTest::mouseClick(dialog.findNextButton(), Qt::LeftButton);
    QCOMPARE(table.currentRow(), 2);
    QCOMPARE(table.currentColumn(), 1);
    QVERIFY(dialog.isVisible());
    // The second click finds nothing further, tells the user once, and leaves the cursor on row 2.
    QTest::mouseClick(dialog.findNextButton(), Qt::LeftButton);
    QCOMPARE(ui.messages().size(), std::size_t(1));
    QCOMPARE(table.currentRow(), 2);
}

void ColumnDialogsTest::mainWindowHasTheColumnMenuAndFindCommands() {
    QTemporaryDir folder;
    // Set before the application is created, so initInstance sees the variable.
    qputenv("KOLBIN_WINDOWS_DIR", QFile::encodeName(folder.path()));
    const QString path = folder.filePath(QStringLiteral("sklad.dbf"));
    gridotest::writeTable(path, gridotest::layoutOf({"NAZEV:C:8", "CENA:N:6:2"}),
                          {{"Trubka", "1.5"}, {"Koleno", "12"}, {"Ventil", "3"}});
    auto app = std::make_unique<editor::CGridoApp>();
    // The path passed to initInstance opens the table.
    QVERIFY(app->initInstance({path}));
    editor::CMainFrame *frame = app->mainFrame();
    QVERIFY(QTest::qWaitForWindowActive(frame));

    QStringList titles;
    for (QAction *action : frame->menuBar()->actions())
        titles << action->text();
    // The column menu comes directly before the help menu. On failure, the menu titles are
    // printed.
    QVERIFY2(titles.indexOf(QStringLiteral("S&loupce")) == titles.indexOf(QStringLiteral("Nápo&věda")) - 1,
             qPrintable(titles.join(QLatin1Char(','))));
    // Each action is found by its object name.
    for (const char *name :
         {"columnAdd", "columnSubtract", "columnMultiply", "columnDivide", "columnConstant",
          "columnNumbering", "columnPlain", "columnSum", "sortAscending", "sortDescending", "columnChange",
          "columnInsert", "columnDelete", "findText", "findMinimum", "findMaximum", "findInColumn"})
        QVERIFY2(frame->findChild<QAction *>(QString::fromLatin1(name)), name);
    QCOMPARE(frame->findChild<QAction *>(QStringLiteral("findText"))->shortcut(),
             QKeySequence(Qt::CTRL | Qt::Key_F));
    QCOMPARE(frame->findChild<QAction *>(QStringLiteral("findInColumn"))->shortcut(),
             QKeySequence(Qt::CTRL | Qt::Key_E));

    // Ctrl+F from the cell editor opens the find dialog, which stays open.
    QTest::keyClick(frame->view()->cellEditor(), Qt::Key_F, Qt::ControlModifier);
    editor::CFindDlg *find = app->dialogs()->findDialog();
    QVERIFY(find && find->isVisible());
    find->textBox()->setText(QStringLiteral("ventil"));
    QTest::mouseClick(find->findNextButton(), Qt::LeftButton);
    // The lowercase "ventil" finds "Ventil", and the cell editor moves onto it.
    QCOMPARE(frame->view()->cellEditor()->text(), QStringLiteral("Ventil"));
    find->close();

    // A block command without a block says so.
    QString seen;
    gridotest::answerNextMessageBox(QMessageBox::Ok, &seen);
    // No block is shown, so the sort only reports this message.
    frame->findChild<QAction *>(QStringLiteral("sortAscending"))->trigger();
    QCOMPARE(seen, QStringLiteral("Musí být proveden výběr řádků !"));
}

// Creates the application object that the widgets need, then runs every private slot.
QTEST_MAIN(ColumnDialogsTest)
#include "ColumnDialogsTest.moc"
