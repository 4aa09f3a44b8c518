// The table editor's window wired to its core: start-up from the command
// line, typing into the cell editor, keys, clicks, saving, the closing
// question, the settings written at exit, and a look at the window.

#include "GridoTestSupport.h"

#include "editor/core/EditorContext.h"
#include "editor/core/EditorDocument.h"
#include "editor/qt/CCodePageDlg.h"
#include "editor/qt/CGridoApp.h"
#include "editor/qt/CGridoDoc.h"
#include "editor/qt/CGridoView.h"
#include "editor/qt/CMainFrame.h"
#include "editor/qt/CMarginsDlg.h"
#include "editor/qt/GridItemDelegate.h"
#include "editor/qt/GridTableModel.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTranslator>

using editor::CGridoApp;

namespace {

const std::vector<std::string> kFields = {"NAZEV:C:8", "CENA:N:6:2", "POZN:C:4"};

// Each row gives the cell texts in field order. The third row's empty price shows as "0.00" in the
// cell editor once it is reached (see clickMovesTheCellEditor).
std::vector<std::vector<std::string>> threeRows() {
    return {{"Trubka", "1.5", "a"}, {"Koleno", "12", "b"}, {"Ventil", "", "c"}};
}

// A key written as text: "Tab", "S-Tab", "C-End", "A-Z", "S-Down", ...
void pressKey(QWidget *target, const QString &name) {
    // Only these names are known. Any other name fails the QVERIFY2 below, which reports the whole
    // name as written, e.g. "A-Q".
    static const QHash<QString, Qt::Key> keys = {
        {"Enter", Qt::Key_Return},  {"Tab", Qt::Key_Tab},     {"Down", Qt::Key_Down}, {"Up", Qt::Key_Up},
        {"PgDn", Qt::Key_PageDown}, {"PgUp", Qt::Key_PageUp}, {"End", Qt::Key_End},   {"Home", Qt::Key_Home},
        {"Esc", Qt::Key_Escape},    {"Left", Qt::Key_Left},   {"I", Qt::Key_I},       {"Y", Qt::Key_Y},
        {"Z", Qt::Key_Z},           {"C", Qt::Key_C},         {"B", Qt::Key_B},       {"S", Qt::Key_S},
        {"V", Qt::Key_V},           {"X", Qt::Key_X}};
    // Starts empty. Only one prefix is taken off, so "C-S-Tab" would leave "S-Tab" as the key
    // name, which is not in the table and fails the check.
    Qt::KeyboardModifiers modifiers;
    QString key = name;
    if (key.startsWith(QStringLiteral("S-"))) modifiers = Qt::ShiftModifier;
    if (key.startsWith(QStringLiteral("C-"))) modifiers = Qt::ControlModifier;
    if (key.startsWith(QStringLiteral("A-"))) modifiers = Qt::AltModifier;
    // Every prefix is two characters, e.g. "C-End" becomes "End" with ControlModifier.
    if (modifiers != Qt::NoModifier) key = key.mid(2);
    // A failed QVERIFY2 returns from this helper only, but QtTest still marks the running test as
    // failed.
    QVERIFY2(keys.contains(key), qPrintable(name));
    // Qt reports Shift+Tab as Key_Backtab, so that key is sent to match what a real keyboard
    // delivers.
    if (key == QStringLiteral("Tab") && modifiers == Qt::ShiftModifier)
        QTest::keyClick(target, Qt::Key_Backtab, modifiers);
    else
        QTest::keyClick(target, keys.value(key), modifiers);
}

} // namespace

// Each test opens its own table through start() or through initInstance directly. init() and
// cleanup() give every test a fresh data folder and no leftover "Grido.ini".
class GridoWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensTheTableNamedOnTheCommandLine();
    void failedCommandLineTableEndsStartUp();
    void typesMovesAndSavesWithCtrlS();
    void keysRunTheGridAndBlockCommands_data();
    void keysRunTheGridAndBlockCommands();
    void cellEditorRefusesWhatTheTableCannotHold();
    void clipboardKeysWithoutABlockDoNothing();
    void undoAndRedoInTheWindow();
    void clickMovesTheCellEditor();
    void clickRightOfTheLastColumnChangesTheRow();
    void cutCellTextsEndInThreePoints();
    void toolbarButtonsShowNoKeys();
    void closingQuestion_data();
    void closingQuestion();
    void marginsFromTheDialogAreWrittenAtExit();
    void recentFileAsksFirstAndStaysListedWhenOnlyDeclined();
    void aWesternTableShowsAndTakesItsOwnLetters();
    void rendersTheWindow();
    void millionRowsNavigateToTheEnd();
    void qtsOwnTextsAreCzech();

private:
    // Writes the kFields table with the given rows, starts the app on it, and returns true only
    // once the main frame is the active window.
    bool start(const std::vector<std::vector<std::string>> &rows);
    editor::CMainFrame *frame() const { return app_->mainFrame(); }
    editor::CGridoView *view() const { return frame()->view(); }
    QLineEdit *cellEditor() const { return view()->cellEditor(); }
    // Returns the current contents of "Grido.ini" in the temporary windows folder, or an empty
    // string if the file cannot be opened.
    QString iniText() const;

    // Lives for the whole test run. Its path goes into KOLBIN_WINDOWS_DIR, and the tests look for
    // "Grido.ini" and "gridoclip.tmp" there.
    QTemporaryDir windowsDir_;
    // Made anew in init() and dropped in cleanup(), so each test's table and key files start from
    // an empty folder.
    std::unique_ptr<QTemporaryDir> dataDir_;
    QString tablePath_;
    // Null between tests. Some tests create it through start(), others directly when they need
    // other arguments.
    std::unique_ptr<CGridoApp> app_;
};

void GridoWindowTest::initTestCase() {
    QVERIFY(windowsDir_.isValid());
    // Set once, before any CGridoApp exists, so every app in the run uses the same temporary
    // folder for its settings.
    qputenv("KOLBIN_WINDOWS_DIR", QFile::encodeName(windowsDir_.path()));
}

void GridoWindowTest::init() {
    dataDir_ = std::make_unique<QTemporaryDir>();
    // A folder with blanks in its name, as the project manager's folders often have.
    QDir(dataDir_->path()).mkdir(QStringLiteral("Moje data"));
    tablePath_ = dataDir_->filePath(QStringLiteral("Moje data/sklad.dbf"));
    // Removing the file keeps recent files and margins saved by an earlier test from leaking into
    // the next one.
    QFile::remove(QDir(windowsDir_.path()).filePath(QStringLiteral("Grido.ini")));
}

void GridoWindowTest::cleanup() {
    // The app goes first, so it closes its table and key file while their folder still exists; the
    // folder is deleted only after that.
    app_.reset();
    dataDir_.reset();
}

bool GridoWindowTest::start(const std::vector<std::vector<std::string>> &rows) {
    gridotest::writeTable(tablePath_, gridotest::layoutOf(kFields), rows);
    app_ = std::make_unique<CGridoApp>();
    // The path is passed wrapped in double quotes as a single argument, so start-up has to take
    // the quotes off to find "Moje data/sklad.dbf".
    if (!app_->initInstance({QStringLiteral("\"") + tablePath_ + QStringLiteral("\"")})) return false;
    // This waits with QTest's default timeout; a window that never becomes active makes start()
    // return false.
    return QTest::qWaitForWindowActive(frame());
}

QString GridoWindowTest::iniText() const {
    QFile file(QDir(windowsDir_.path()).filePath(QStringLiteral("Grido.ini")));
    // A missing file gives an empty string, so the contains checks that follow fail and print that
    // empty text.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(file.readAll());
}

void GridoWindowTest::opensTheTableNamedOnTheCommandLine() {
    QVERIFY(start(threeRows()));
    // The row pane reads current row / row count, both counted from one.
    QCOMPARE(frame()->rowPaneText(), QStringLiteral("1/3"));
    QCOMPARE(frame()->messagePaneText(), QStringLiteral("Připraven"));
    QVERIFY(frame()->windowTitle().startsWith(QStringLiteral("sklad.dbf")));
    QCOMPARE(view()->gridModel()->rowCount(), 3);
    // Opening the table creates a "sklad.key" beside it. closingQuestion checks that the file is
    // gone after exitInstance.
    QVERIFY(QFile::exists(dataDir_->filePath(QStringLiteral("Moje data/sklad.key"))));

    // The cell editor lies over cell (1, 1) with its whole text selected.
    QVERIFY(cellEditor()->isVisible());
    QVERIFY(cellEditor()->hasFocus());
    QCOMPARE(cellEditor()->text(), QStringLiteral("Trubka"));
    QCOMPARE(cellEditor()->selectedText(), QStringLiteral("Trubka"));
    // The limit of 8 comes from the width in "NAZEV:C:8".
    QCOMPARE(cellEditor()->maxLength(), 8);
    // Model index (0, 0) is table cell (1, 1). The grid model counts from zero, while the table,
    // panes and this test's wording count from one.
    QCOMPARE(cellEditor()->geometry(), view()->visualRect(view()->gridModel()->index(0, 0)));

    // The table joined the recent files in "Grido.ini".
    QVERIFY2(iniText().contains(QStringLiteral("[Recent File List]")), qPrintable(iniText()));
    QVERIFY2(iniText().contains(QStringLiteral("File1=") + tablePath_), qPrintable(iniText()));
    // The action for the first recent file is looked up by its object name.
    QVERIFY(frame()->findChild<QAction *>(QStringLiteral("recentFile1")));
}

void GridoWindowTest::failedCommandLineTableEndsStartUp() {
    app_ = std::make_unique<CGridoApp>();
    QStringList seen;
    {
        // The block bounds the answerer's life. Its collected texts are copied into seen before it
        // goes.
        gridotest::MessageBoxAnswerer answerer(QMessageBox::Ok);
        // The path points at a file that was never written, so start-up must fail after showing a
        // message that names it.
        QVERIFY(!app_->initInstance({dataDir_->filePath(QStringLiteral("chybi.dbf"))}));
        seen = answerer.texts();
    }
    QVERIFY(!seen.isEmpty());
    QVERIFY2(seen.last().contains(QStringLiteral("chybi.dbf")), qPrintable(seen.join('|')));
}

void GridoWindowTest::typesMovesAndSavesWithCtrlS() {
    QVERIFY(start(threeRows()));
    // The start-up text is fully selected, so typing replaces it.
    gridotest::typeText(cellEditor(), QStringLiteral("Čep")); // replaces the selected "Trubka"
    pressKey(cellEditor(), "Tab");
    // The typed comma text goes into the numeric CENA field.
    gridotest::typeText(cellEditor(), QStringLiteral("12,5"));
    pressKey(cellEditor(), "Enter"); // column 3
    pressKey(cellEditor(), "Enter"); // row 2, column 1
    QCOMPARE(frame()->rowPaneText(), QStringLiteral("2/3"));
    // From row 2, the first Down reaches row 3, the last row.
    pressKey(cellEditor(), "Down");
    pressKey(cellEditor(), "Down"); // appends row 4
    QCOMPARE(frame()->rowPaneText(), QStringLiteral("4/4"));
    gridotest::typeText(cellEditor(), QStringLiteral("Šoupě"));
    pressKey(cellEditor(), "C-S"); // stores the typing, then saves

    // The expected file is the original rows with the edits applied. cp1250 turns the typed UTF-8
    // letters into the bytes the table stores.
    auto rows = threeRows();
    rows[0][0] = gridotest::cp1250("Čep");
    rows[0][1] = "12"; // the number ends at the comma
    rows.push_back({gridotest::cp1250("Šoupě"), "", ""});
    // The whole file is compared byte for byte, so the appended fourth row must be stored with the
    // rest.
    QCOMPARE(gridotest::readBytes(tablePath_), gridotest::tableBytes(gridotest::layoutOf(kFields), rows));
    // After saving, the cell editor stays on row 4 with the typed text.
    QCOMPARE(cellEditor()->text(), QStringLiteral("Šoupě"));
}

void GridoWindowTest::keysRunTheGridAndBlockCommands_data() {
    // Each case starts on cell (1, 1) of the three-row table.
    QTest::addColumn<QString>("keys");
    // The columns are the expected row pane text, the current column counted from one, and whether
    // a block is shown.
    QTest::addColumn<QString>("rowPane");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("blockShown");
    QTest::newRow("tab") << "Tab Tab"
                         << "1/3" << 3 << false;
    // Enter moves column 1 to 2 to 3, and the third Enter wraps to column 1 of row 2.
    QTest::newRow("enter wraps to next row") << "Enter Enter Enter"
                                             << "2/3" << 1 << false;
    QTest::newRow("shift tab") << "Tab Tab S-Tab"
                               << "1/3" << 2 << false;
    // After Tab the cursor is inside the cell text, so Left only moves the cursor. After Home,
    // Left leaves the cell for column 1.
    QTest::newRow("left inside the text") << "Tab Left"
                                          << "1/3" << 2 << false;
    QTest::newRow("left at text start") << "Tab Home Left"
                                        << "1/3" << 1 << false;
    QTest::newRow("down up") << "Down Down Up"
                             << "2/3" << 1 << false;
    QTest::newRow("down past the end appends") << "Down Down Down"
                                               << "4/4" << 1 << false;
    QTest::newRow("ctrl end, ctrl home") << "Tab C-End"
                                         << "3/3" << 2 << false;
    QTest::newRow("ctrl home") << "C-End C-Home"
                               << "1/3" << 1 << false;
    QTest::newRow("page down") << "PgDn"
                               << "3/3" << 1 << false;
    QTest::newRow("ctrl i inserts") << "Down C-I"
                                    << "2/4" << 1 << false;
    // Three deletions remove all three loaded rows, yet the pane reads "1/1".
    QTest::newRow("ctrl y deletes") << "C-Y C-Y C-Y"
                                    << "1/1" << 1 << false;
    // The block appears but the current row stays 1. The two blocked rows are what copy and cut
    // act on below: 3 + 2 = 5, and 3 - 2 = 1.
    QTest::newRow("shift down shows a block") << "S-Down"
                                              << "1/3" << 1 << true;
    QTest::newRow("esc hides the block") << "S-Down S-Down Esc"
                                         << "1/3" << 1 << false;
    // Alt+Z marks row 1 and Alt+C marks row 2 as the block's ends. Adding Alt+B hides that block
    // again.
    QTest::newRow("alt z, alt c") << "A-Z Down A-C"
                                  << "2/3" << 1 << true;
    // Ctrl+V in the cell editor pastes the copied rows, not text.
    QTest::newRow("copy and paste rows") << "S-Down C-C Esc C-V"
                                         << "1/5" << 1 << false;
    QTest::newRow("cut rows") << "S-Down C-X"
                              << "1/1" << 1 << false;
    QTest::newRow("alt b toggles") << "A-Z Down A-C A-B"
                                   << "2/3" << 1 << false;
}

void GridoWindowTest::keysRunTheGridAndBlockCommands() {
    QFETCH(QString, keys);
    QFETCH(QString, rowPane);
    QFETCH(int, column);
    QFETCH(bool, blockShown);
    QVERIFY(start(threeRows()));
    // Names are separated by single blanks.
    for (const QString &key : keys.split(u' ')) {
        // The keys go where the user's keys go: the focused widget.
        QWidget *target = QApplication::focusWidget();
        QVERIFY(target);
        pressKey(target, key);
    }
    // The core model's currentRow and currentColumn count from one. The geometry check below
    // subtracts one from each to get the grid model index.
    const editor::TableModel &table = app_->document()->document().model();
    QCOMPARE(frame()->rowPaneText(), rowPane);
    QCOMPARE(table.currentColumn(), column);
    QCOMPARE(table.blockShown(), blockShown);
    // The editor is hidden exactly while a block is shown, and otherwise on its cell.
    QCOMPARE(cellEditor()->isVisible(), !blockShown);
    if (!blockShown)
        QCOMPARE(cellEditor()->geometry(),
                 view()->visualRect(view()->gridModel()->index(table.currentRow() - 1, column - 1)));
    // Copy is enabled exactly when a block is shown.
    QCOMPARE(frame()->findChild<QAction *>(QStringLiteral("editCopy"))->isEnabled(), blockShown);
}

void GridoWindowTest::cellEditorRefusesWhatTheTableCannotHold() {
    QVERIFY(start(threeRows()));
    // A character outside windows-1250 is refused where it is typed.
    gridotest::typeText(cellEditor(), QStringLiteral("a管ñb"));
    QCOMPARE(cellEditor()->text(), QStringLiteral("ab"));
    // No more characters than the field holds.
    gridotest::typeText(cellEditor(), QStringLiteral("cdefghijk"));
    // "ab" plus nine more letters would be eleven characters. The field width of 8 keeps only
    // "abcdefgh".
    QCOMPARE(cellEditor()->text(), QStringLiteral("abcdefgh"));
    pressKey(cellEditor(), "Tab");
    // Tab stores the typing into the core model. cellText takes the row and column counted from
    // one.
    QCOMPARE(app_->document()->document().model().cellText(1, 1), std::string_view("abcdefgh"));
}

// Without a block Cut and Copy have no effect, and Paste none without a
// clipboard file. The cell editor used to take those keys for its own:
// Ctrl+X emptied the cell into the system clipboard. (Ctrl+Z is the table's
// undo now: see undoAndRedoInTheWindow.)
// Ctrl+Z and Alt+Backspace take back the typing still in the cell editor and
// whole commands; Ctrl+Shift+Z makes them again. The commands are greyed
// when there is nothing to do and name the change in their prompt; undoing
// back to the loaded table means no closing question.
void GridoWindowTest::undoAndRedoInTheWindow() {
    QVERIFY(start(threeRows()));
    auto *undo = frame()->findChild<QAction *>(QStringLiteral("editUndo"));
    auto *redo = frame()->findChild<QAction *>(QStringLiteral("editRedo"));
    QVERIFY(undo && redo);
    // QTRY_ polls with event processing until the check holds or times out, so action states
    // updated through later events are still seen.
    QTRY_VERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    const editor::TableModel &model = app_->document()->document().model();

    gridotest::typeText(cellEditor(), QStringLiteral("Nový"));
    QTRY_VERIFY(undo->isEnabled());
    // The status tip names the change that undo would take back.
    QTRY_COMPARE(undo->statusTip(), QStringLiteral("Zpět: Úprava buňky"));
    // The typing is still in the cell editor, and undo restores the loaded text both there and in
    // the model.
    QTest::keyClick(cellEditor(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(cellEditor()->text(), QStringLiteral("Trubka"));
    QCOMPARE(model.cellText(1, 1), std::string_view("Trubka"));
    QTRY_VERIFY(!undo->isEnabled());
    QTRY_VERIFY(redo->isEnabled());
    QTRY_COMPARE(redo->statusTip(), QStringLiteral("Znovu: Úprava buňky"));

    // Ctrl+Shift+Z redoes the cell edit.
    QTest::keyClick(cellEditor(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(cellEditor()->text(), QStringLiteral("Nový"));
    QTRY_VERIFY(frame()->isWindowModified());

    pressKey(cellEditor(), "C-Y"); // the first row goes
    QCOMPARE(frame()->rowPaneText(), QStringLiteral("1/2"));
    QTRY_COMPARE(undo->statusTip(), QStringLiteral("Zpět: Zrušit řádek"));
    // Alt+Backspace undoes like Ctrl+Z, bringing the deleted row back.
    QTest::keyClick(cellEditor(), Qt::Key_Backspace, Qt::AltModifier);
    QCOMPARE(frame()->rowPaneText(), QStringLiteral("1/3"));
    // This undo takes back the cell edit as well, returning to the loaded table, so the window is
    // no longer marked modified.
    QTest::keyClick(cellEditor(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(model.cellText(1, 1), std::string_view("Trubka"));
    QTRY_VERIFY(!frame()->isWindowModified());
    {
        // Cancel would keep the window open. close() returning true with no texts shows that no
        // question was asked at all.
        gridotest::MessageBoxAnswerer answerer(QMessageBox::Cancel);
        QVERIFY(frame()->close());
        QCOMPARE(answerer.texts(), QStringList{});
    }
}

void GridoWindowTest::clipboardKeysWithoutABlockDoNothing() {
    // With no clipboard file, the Paste keys have nothing to paste.
    QFile::remove(QDir(windowsDir_.path()).filePath(QStringLiteral("gridoclip.tmp")));
    QVERIFY(start(threeRows()));
    // The system clipboard is seeded so that any cut or copy into it would show up as a changed
    // text.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    gridotest::typeText(cellEditor(), QStringLiteral("Nový"));
    // The six keys are the usual Cut, Copy and Paste pairs: Ctrl+X and Shift+Del, Ctrl+C and
    // Ctrl+Ins, Ctrl+V and Shift+Ins.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_X, Qt::ControlModifier}, {Qt::Key_Delete, Qt::ShiftModifier},
                {Qt::Key_C, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ControlModifier},
                {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier}};
    for (const auto &k : keys) {
        // Selecting everything gives a line edit's own Cut or Copy something to act on, had the
        // key reached it.
        cellEditor()->selectAll();
        QTest::keyClick(cellEditor(), k.key, k.modifiers);
        QCOMPARE(cellEditor()->text(), QStringLiteral("Nový"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    }
    // Nothing was pasted as rows either.
    QCOMPARE(frame()->rowPaneText(), QStringLiteral("1/3"));
    // Without a context menu, the line edit's own Cut, Copy and Paste entries are not offered.
    QCOMPARE(cellEditor()->contextMenuPolicy(), Qt::NoContextMenu);
}

void GridoWindowTest::clickMovesTheCellEditor() {
    QVERIFY(start(threeRows()));
    gridotest::typeText(cellEditor(), QStringLiteral("Nové"));
    // Grid index (2, 1) is row 3, column 2: the empty price of the third row.
    const QModelIndex target = view()->gridModel()->index(2, 1);
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->visualRect(target).center());
    QCOMPARE(frame()->rowPaneText(), QStringLiteral("3/3"));
    QCOMPARE(cellEditor()->geometry(), view()->visualRect(target));
    // An empty number shows as "0.00".
    QCOMPARE(cellEditor()->text(), QStringLiteral("0.00"));
    // Leaving the cell by the mouse stored the typing.
    QCOMPARE(view()->gridModel()->index(0, 0).data().toString(), QStringLiteral("Nové    "));
}

// A click on a row beside every column used to leave the current row as
// it was.
void GridoWindowTest::clickRightOfTheLastColumnChangesTheRow() {
    QVERIFY(start(threeRows()));
    // A wide frame leaves room right of the last column, which the check below confirms before
    // clicking there.
    frame()->resize(900, 400);
    pressKey(cellEditor(), "Tab");
    // "7" goes into the price of row 1.
    gridotest::typeText(cellEditor(), QStringLiteral("7"));
    const QRect lastCell = view()->visualRect(view()->gridModel()->index(2, 2));
    // The point is 40 pixels right of row 3's last cell, at that row's height.
    const QPoint beside(lastCell.right() + 40, lastCell.center().y());
    QVERIFY(beside.x() < view()->viewport()->width());
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, beside);
    // The click changes the row to 3 and keeps column 2. The cell editor moves to row 3's column-2
    // cell.
    QCOMPARE(frame()->rowPaneText(), QStringLiteral("3/3"));
    QCOMPARE(app_->document()->document().model().currentColumn(), 2);
    QCOMPARE(cellEditor()->geometry(), view()->visualRect(view()->gridModel()->index(2, 1)));
    // The stored price is right-aligned in the field's width of 6 with 2 decimals: "  7.00".
    QCOMPARE(view()->gridModel()->index(0, 1).data().toString(), QStringLiteral("  7.00"));
}

// A text wider than its cell ends with three points, not with the style's
// ellipsis character.
void GridoWindowTest::cutCellTextsEndInThreePoints() {
    // The static elided() is checked first, without a window.
    const QFontMetrics metrics(QApplication::font());
    const QString text = QStringLiteral("Trubka ocelová");
    // A width equal to the text's own advance returns the text unchanged.
    QCOMPARE(editor::GridItemDelegate::elided(text, metrics, metrics.horizontalAdvance(text)), text);
    // The two widths are exactly that of "Trub..." and one pixel short of the full text.
    for (const int width :
         {metrics.horizontalAdvance(QStringLiteral("Trub...")), metrics.horizontalAdvance(text) - 1}) {
        const QString cut = editor::GridItemDelegate::elided(text, metrics, width);
        // The result must be a leading part of the text followed by "...".
        QVERIFY2(cut.endsWith(QStringLiteral("...")) && text.startsWith(cut.chopped(3)), qPrintable(cut));
        QVERIFY(metrics.horizontalAdvance(cut) <= width);
        // Keeping one more letter would not fit. For example, if cut is "Trub..." (7 characters),
        // then left(5) plus "..." = "Trubk..." must be wider than width, so the longest fitting
        // prefix is kept.
        QVERIFY(metrics.horizontalAdvance(text.left(cut.size() - 2) + QStringLiteral("...")) > width);
    }
    // Even when not even one letter fits, the result is the three points alone.
    QCOMPARE(editor::GridItemDelegate::elided(text, metrics, 1), QStringLiteral("..."));

    QVERIFY(start(threeRows()));
    // The first column is narrowed to the width of "Tru" plus 20 pixels, so "Trubka" must be cut.
    view()->setColumnWidth(0, metrics.horizontalAdvance(QStringLiteral("Tru")) + 20);
    auto *delegate = qobject_cast<editor::GridItemDelegate *>(view()->itemDelegate());
    QVERIFY(delegate);
    const QModelIndex cell = view()->gridModel()->index(0, 0);
    QStyleOptionViewItem option;
    option.initFrom(view());
    option.widget = view();
    option.rect = view()->visualRect(cell);
    // initStyleOption puts the already cut text into option.text.
    delegate->initStyleOption(&option, cell);
    QVERIFY2(option.text.endsWith(QStringLiteral("...")) && option.text.size() < 9, qPrintable(option.text));
    // ElideNone keeps the style from cutting the text again with its own ellipsis character.
    QCOMPARE(option.textElideMode, Qt::ElideNone);
}

// The print button read "Tisk Ctrl+P": the menu's key text leaked into it.
void GridoWindowTest::toolbarButtonsShowNoKeys() {
    QVERIFY(start(threeRows()));
    const auto *toolBar = frame()->findChild<QToolBar *>(QStringLiteral("toolBar"));
    QVERIFY(toolBar);
    // Separators have no text and are skipped. Every other button's text must show neither a tab
    // nor "Ctrl".
    for (QAction *action : toolBar->actions()) {
        if (action->isSeparator()) continue;
        QVERIFY2(!action->iconText().contains(u'\t') && !action->iconText().contains(QStringLiteral("Ctrl")),
                 qPrintable(action->iconText()));
    }
    QAction *print = frame()->findChild<QAction *>(QStringLiteral("filePrint"));
    // The button shows only the name, while the action keeps its Ctrl+P shortcut.
    QCOMPARE(print->iconText(), QStringLiteral("Tisk"));
    QCOMPARE(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
}

void GridoWindowTest::closingQuestion_data() {
    // The answer is stored as an int and cast back to a StandardButton in the test.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");
    QTest::newRow("yes saves and closes") << int(QMessageBox::Yes) << true << true;
    QTest::newRow("no closes unsaved") << int(QMessageBox::No) << true << false;
    QTest::newRow("cancel stays open") << int(QMessageBox::Cancel) << false << false;
}

void GridoWindowTest::closingQuestion() {
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, saved);
    QVERIFY(start(threeRows()));
    // This snapshot of the file's bytes shows later whether the answer saved the table.
    const std::string before = gridotest::readBytes(tablePath_);
    gridotest::typeText(cellEditor(), QStringLiteral("Změna"));

    QString question;
    // Only the next message box is answered, and its text is stored in question.
    gridotest::answerNextMessageBox(QMessageBox::StandardButton(answer), &question);
    // close() returns false when Cancel keeps the window open.
    QCOMPARE(frame()->close(), closes);
    QCOMPARE(question, QStringLiteral("Uložit pracovní soubor ?"));
    QCOMPARE(frame()->isVisible(), !closes);
    QCOMPARE(gridotest::readBytes(tablePath_) != before, saved);
    if (!closes) {
        // Nothing typed is lost by Cancel.
        QCOMPARE(cellEditor()->text(), QStringLiteral("Změna"));
        return;
    }
    // Ending the instance after the window closes removes the table's key file.
    app_->exitInstance();
    QVERIFY(!QFile::exists(dataDir_->filePath(QStringLiteral("Moje data/sklad.key"))));
}

// The margins typed in the margins dialog are written to "Grido.ini" when the
// program ends; the other keys of the file stay.
void GridoWindowTest::marginsFromTheDialogAreWrittenAtExit() {
    // The pre-written file has CRLF line ends, three keys including an empty FileHelp, and no
    // PointsRight or PointsBottom.
    QFile ini(QDir(windowsDir_.path()).filePath(QStringLiteral("Grido.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[grido]\r\nPointsLeft=61\r\nPointsUp=62\r\nFileHelp=\r\n");
    ini.close();
    QVERIFY(start(threeRows()));

    // trigger() below blocks inside the modal dialog. This zero timer fires in the dialog's event
    // loop, where it fills in and accepts the dialog.
    QTimer::singleShot(0, this, [] {
        auto *dialog = qobject_cast<editor::CMarginsDlg *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // What "Grido.ini" had, and the default for what it lacked.
        QCOMPARE(dialog->box(editor::MarginsForm::Left)->currentText(), QStringLiteral("61"));
        QCOMPARE(dialog->box(editor::MarginsForm::Right)->currentText(), QStringLiteral("50"));
        // Top corresponds to PointsUp, which changes from 62 to 150.
        dialog->box(editor::MarginsForm::Top)->setEditText(QStringLiteral("150"));
        dialog->box(editor::MarginsForm::Right)->setEditText(QStringLiteral("750"));
        // Only the leading number of "88 px" is written.
        dialog->box(editor::MarginsForm::Bottom)->setEditText(QStringLiteral("88 px"));
        dialog->accept();
    });
    frame()->findChild<QAction *>(QStringLiteral("filePageSetup"))->trigger();
    {
        // The answerer's No only matters if a closing question is asked.
        gridotest::MessageBoxAnswerer answerer(QMessageBox::No);
        QVERIFY(frame()->close());
    }
    // The margins reach "Grido.ini" during exitInstance.
    app_->exitInstance();
    const QString written = iniText();
    // Existing keys keep their order and places, and PointsUp is changed in place. PointsRight and
    // PointsBottom, which the file lacked, follow the existing keys in that order.
    QVERIFY2(written.startsWith(QStringLiteral("[grido]\r\nPointsLeft=61\r\nPointsUp=150\r\nFileHelp=\r\n"
                                               "PointsRight=750\r\nPointsBottom=88\r\n")),
             qPrintable(written));
}

void GridoWindowTest::recentFileAsksFirstAndStaysListedWhenOnlyDeclined() {
    QVERIFY(start(threeRows()));
    // This second table gets a "druhy.key" beside it, so opening it reports that it is already
    // open elsewhere. The "missing" path is never written.
    const QString locked = dataDir_->filePath(QStringLiteral("Moje data/druhy.dbf"));
    const QString missing = dataDir_->filePath(QStringLiteral("Moje data/chybi.dbf"));
    gridotest::writeTable(locked, gridotest::layoutOf(kFields), threeRows());
    QFile lock(dataDir_->filePath(QStringLiteral("Moje data/druhy.key")));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.close();
    // Adding missing and then locked leaves the list as locked, missing, sklad.dbf. The menu
    // actions follow that order: recentFile1 is locked, recentFile2 is missing.
    app_->context()->recentFiles().add(missing.toStdString());
    app_->context()->recentFiles().add(locked.toStdString());
    // The recent-file actions are rebuilt from the context's list.
    frame()->updateRecentFiles();
    const std::string before = gridotest::readBytes(tablePath_);
    gridotest::typeText(cellEditor(), QStringLiteral("Změna"));

    // The closing question comes first; declining the lock keeps the table
    // open and its entry listed.
    QStringList seen;
    {
        gridotest::MessageBoxAnswerer answerer(QMessageBox::No);
        // Two boxes appear. No to the closing question discards the typing, and No to the lock
        // message keeps the current table.
        frame()->findChild<QAction *>(QStringLiteral("recentFile1"))->trigger();
        seen = answerer.texts();
    }
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen[0], QStringLiteral("Uložit pracovní soubor ?"));
    QVERIFY2(seen[1].contains(QStringLiteral("je již otevřen jinou aplikací")), qPrintable(seen[1]));
    QCOMPARE(app_->document()->tablePath(), tablePath_);
    // Declining the closing question did not save the typed change.
    QCOMPARE(gridotest::readBytes(tablePath_), before);
    QCOMPARE(app_->context()->recentFiles().files().front(), locked.toStdString());

    // A table that is gone leaves the list.
    {
        gridotest::MessageBoxAnswerer answerer(QMessageBox::No);
        // recentFile2 points at the table that does not exist.
        frame()->findChild<QAction *>(QStringLiteral("recentFile2"))->trigger();
        seen = answerer.texts();
    }
    QVERIFY2(seen.size() >= 2 && seen.last().contains(QStringLiteral("chybi.dbf")),
             qPrintable(seen.join('|')));
    const std::vector<std::string> &files = app_->context()->recentFiles().files();
    QVERIFY(std::find(files.begin(), files.end(), missing.toStdString()) == files.end());
    // Of the three entries, only the missing table was removed, leaving locked and sklad.dbf.
    QCOMPARE(files.size(), std::size_t(2));
}

// The English build starts Grido with its code page: its tables showed è,
// à, ø as č, ŕ, ř and saved typed letters as windows-1250 bytes.
void GridoWindowTest::aWesternTableShowsAndTakesItsOwnLetters() {
    // Converts UTF-8 letters to windows-1252 bytes, as a western table would hold them.
    const auto western = [](const char *utf8) {
        return platform::toCodePage(utf8, platform::CodePage::Windows1252);
    };
    gridotest::writeTable(tablePath_, gridotest::layoutOf(kFields),
                          {{western("crèche"), "1", "a"}, {western("Søren"), "2", "b"}});
    app_ = std::make_unique<CGridoApp>();
    // The path is unquoted here; the option sets the code page the table is read and written with.
    QVERIFY(app_->initInstance(
        {QStringLiteral("--default-code-page"), QStringLiteral("windows-1252"), tablePath_}));
    QVERIFY(QTest::qWaitForWindowActive(frame()));
    QCOMPARE(view()->gridModel()->index(0, 0).data().toString(), QStringLiteral("crèche"));
    QCOMPARE(view()->gridModel()->index(1, 0).data().toString(), QStringLiteral("Søren"));
    QCOMPARE(cellEditor()->text(), QStringLiteral("crèche"));
    QCOMPARE(frame()->findChild<QLabel *>(QStringLiteral("codePagePane"))->text(),
             QStringLiteral("windows-1252"));

    // Typing takes the table's letters and refuses the ones it cannot hold.
    gridotest::typeText(cellEditor(), QStringLiteral("àřø"));
    // Only "ř" is refused; the other two letters are taken.
    QCOMPARE(cellEditor()->text(), QStringLiteral("àø"));
    pressKey(cellEditor(), "C-S");
    QCOMPARE(gridotest::readBytes(tablePath_),
             gridotest::tableBytes(gridotest::layoutOf(kFields),
                                   {{western("àø"), "1", "a"}, {western("Søren"), "2", "b"}}));

    // "Reopen in code page...": the closing question, then the same bytes as windows-1250.
    QTimer::singleShot(0, this, [] {
        auto *dialog = qobject_cast<editor::CCodePageDlg *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->list()->currentRow(), 1);
        dialog->list()->setCurrentRow(0);
        dialog->accept();
    });
    {
        gridotest::MessageBoxAnswerer answerer(QMessageBox::No);
        // The table was saved just before, so no closing question is expected.
        frame()->findChild<QAction *>(QStringLiteral("fileReopenInCodePage"))->trigger();
        // Saved just now: nothing to lose, so no closing question.
        QCOMPARE(answerer.texts(), QStringList{});
    }
    // The same stored bytes of the second row now read as windows-1250.
    QCOMPARE(view()->gridModel()->index(1, 0).data().toString(), QStringLiteral("Sřren"));
    QCOMPARE(frame()->findChild<QLabel *>(QStringLiteral("codePagePane"))->text(),
             QStringLiteral("windows-1250"));
}

void GridoWindowTest::rendersTheWindow() {
    std::vector<std::vector<std::string>> rows;
    const char *names[] = {"Trubka ocelová závitová", "Koleno 90° pozink",    "Ventil kulový",
                           "Šoupě přírubové",         "Těsnění pryžové ŽĎŤŇ", "Radiátor deskový"};
    // Sixty rows cycle through the six names, with the price i * 7.25 and alternating SKLAD texts.
    for (int i = 0; i < 60; ++i)
        rows.push_back({gridotest::cp1250(names[i % 6]), std::to_string(i * 7.25), i % 2 ? "ano" : "ne"});
    gridotest::writeTable(tablePath_, gridotest::layoutOf({"NÁZEV:C:20", "CENA:N:9:2", "SKLAD:C:4"}),
                          std::vector<std::vector<std::string>>{});
    QFile::remove(tablePath_);
    gridotest::writeTable(tablePath_, gridotest::layoutOf({"NAZEV:C:20", "CENA:N:9:2", "SKLAD:C:4"}), rows);
    app_ = std::make_unique<CGridoApp>();
    QVERIFY(app_->initInstance({tablePath_}));
    QVERIFY(QTest::qWaitForWindowExposed(frame()));
    // A fixed size keeps the screenshots the same size from run to run.
    frame()->resize(760, 420);
    QTest::qWait(50);

    // Every heading fits its column.
    const QHeaderView *header = view()->horizontalHeader();
    for (int column = 0; column < header->count(); ++column) {
        const QString name = view()->gridModel()->headerData(column, Qt::Horizontal).toString();
        // Each header section must hold its name with 12 pixels to spare.
        QVERIFY2(header->fontMetrics().horizontalAdvance(name) + 12 <= header->sectionSize(column),
                 qPrintable(name));
    }
    pressKey(cellEditor(), "Down");
    pressKey(cellEditor(), "Tab");
    // Down then Tab lands on row 2, column 2: grid index (1, 1).
    QCOMPARE(cellEditor()->geometry(), view()->visualRect(view()->gridModel()->index(1, 1)));

    // Screenshots go under TEST_BINARY_DIR when it is set, otherwise under the system temp folder.
    const QString folder =
        qEnvironmentVariable("TEST_BINARY_DIR", QDir::tempPath()) + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    QVERIFY(frame()->grab().save(folder + QStringLiteral("/grido-main.png")));
    // The first Shift+Down goes to the cell editor. Once a block shows, the editor is hidden, so
    // the second goes to the view itself.
    pressKey(cellEditor(), "S-Down");
    pressKey(view(), "S-Down");
    // This short wait lets the block's repaint happen before the grab.
    QTest::qWait(20);
    QVERIFY(frame()->grab().save(folder + QStringLiteral("/grido-block.png")));
}

void GridoWindowTest::millionRowsNavigateToTheEnd() {
    // Jumping to the end of a million rows and paging there puts the cell
    // editor on the right cell inside the visible part of the grid. (How fast
    // that is belongs to the benchmark, not to this test.)
    constexpr int kRows = 1000000;
    // Each row holds its own number counted from one, so the last row reads "1000000".
    std::vector<std::vector<std::string>> rows(kRows);
    for (int i = 0; i < kRows; ++i)
        rows[static_cast<std::size_t>(i)] = {std::to_string(i + 1)};
    gridotest::writeTable(tablePath_, gridotest::layoutOf({"CISLO:C:8"}), rows);
    rows.clear();
    app_ = std::make_unique<CGridoApp>();
    QVERIFY(app_->initInstance({tablePath_}));
    QVERIFY(QTest::qWaitForWindowActive(frame()));

    pressKey(cellEditor(), "C-End");
    // Ctrl+End lands on the last of the million rows.
    QCOMPARE(frame()->rowPaneText(), QStringLiteral("1000000/1000000"));
    QCOMPARE(cellEditor()->text(), QStringLiteral("1000000"));
    // PgUp and then Up move off the last row. Whatever row that is, the editor must sit on it.
    pressKey(cellEditor(), "PgUp");
    pressKey(cellEditor(), "Up");
    QCOMPARE(cellEditor()->geometry(), view()->visualRect(view()->gridModel()->index(
                                           app_->document()->document().model().currentRow() - 1, 0)));
    // The cell editor must lie inside the visible viewport, not only in the grid's coordinates.
    QVERIFY(cellEditor()->geometry().intersects(view()->viewport()->rect()));
}

// Message boxes and Qt's file and print dialogs spoke English ("Yes", "No",
// "Cancel") in a Czech program.
void GridoWindowTest::qtsOwnTextsAreCzech() {
    // Without Qt's Czech translation file, there is nothing to check.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_cs.qm")))
        QSKIP("Qt's Czech translation (qt6-translations-l10n) is not installed");
    // The result is held in a local for the rest of the test.
    const auto translator = CGridoApp::installQtTranslation(*qApp);
    QVERIFY(translator);
    QMessageBox box(QMessageBox::Question, QStringLiteral("GRIDO dotaz !"),
                    QStringLiteral("Uložit pracovní soubor ?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // The "&" mnemonic markers are removed before comparing the button texts.
    QCOMPARE(box.button(QMessageBox::Yes)->text().remove(u'&'), QStringLiteral("Ano"));
    QCOMPARE(box.button(QMessageBox::No)->text().remove(u'&'), QStringLiteral("Ne"));
    QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(u'&'), QStringLiteral("Storno"));

    QFileDialog files;
    // A non-native dialog is built from Qt widgets, so findChild can reach its button box.
    files.setOption(QFileDialog::DontUseNativeDialog);
    const auto *buttons = files.findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text().remove(u'&'), QStringLiteral("Storno"));
    QCOMPARE(buttons->button(QDialogButtonBox::Open)->text().remove(u'&'), QStringLiteral("Otevřít"));
}

// QTEST_MAIN supplies main() with an application object. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(GridoWindowTest)
#include "GridoWindowTest.moc"
