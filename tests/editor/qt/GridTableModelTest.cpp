// The grid's Qt model over the editor's table model.

#include "GridoTestSupport.h"

#include "editor/core/BlockCommands.h"
#include "editor/core/GridCommands.h"
#include "editor/core/TableModel.h"
#include "editor/qt/GridTableModel.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>

using editor::GridTableModel;
using editor::TableModel;

namespace {

// Hands the table model's notifications to the adapter, as the grid view does.
class Forwarder : public editor::TableObserver {
public:
    // Holds a reference only, so the grid must outlive the forwarder; cleanup destroys them in
    // that order.
    explicit Forwarder(GridTableModel &grid) : grid_(grid) {}
    void tableReset() override { grid_.tableReset(); }
    void rowsInserted(int first, int count) override { grid_.rowsInserted(first, count); }
    void rowsRemoved(int first, int count) override { grid_.rowsRemoved(first, count); }
    void cellChanged(int row, int column) override { grid_.cellChanged(row, column); }
    void blockChanged() override { grid_.blockChanged(); }

private:
    GridTableModel &grid_;
};

// Rows are appended in the given order, so row i of `rows` becomes the store's row i; `columns`
// fixes the store's width.
editor::RowStore rowsOf(int columns, const std::vector<std::vector<std::string>> &rows) {
    editor::RowStore store(columns);
    for (const auto &row : rows)
        store.appendRow(row);
    return store;
}

// Reads the default display role; a cell holding nothing yields an empty QString, which the tests
// compare with QString().
QString display(const GridTableModel &grid, int row, int column) {
    return grid.data(grid.index(row, column)).toString();
}

} // namespace

class GridTableModelTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsCellsHeadersAndAlignment();
    void followsRowChangesUnderTheModelTester();
    void highlightsTheShownBlockRows();
    void reportsEditedCells();

private:
    void loadTable(int rows);

    // Each test slot gets fresh objects from init and loses them in cleanup; the grid and the
    // forwarder refer into the table, so the table is built first and freed last.
    std::unique_ptr<TableModel> table_;
    std::unique_ptr<GridTableModel> grid_;
    std::unique_ptr<Forwarder> forwarder_;
    std::unique_ptr<QAbstractItemModelTester> tester_;
};

// The grid is built over the table, the forwarder over the grid, and only then is the forwarder
// registered, so core changes reach the grid. The tester comes last and reports through QtTest, so
// every model signal in the test is checked.
void GridTableModelTest::init() {
    table_ = std::make_unique<TableModel>();
    grid_ = std::make_unique<GridTableModel>(*table_);
    forwarder_ = std::make_unique<Forwarder>(*grid_);
    table_->setObserver(forwarder_.get());
    tester_ = std::make_unique<QAbstractItemModelTester>(
        grid_.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
}

// The tester goes first so teardown is not checked. The observer is detached before the forwarder
// dies, so the table never calls a freed object. The grid goes before the table it refers to.
void GridTableModelTest::cleanup() {
    tester_.reset();
    table_->setObserver(nullptr);
    forwarder_.reset();
    grid_.reset();
    table_.reset();
}

// Row r holds "a<r>" and the text of r; loadTable(3) gives a1/1, a2/2, a3/3, in a character field
// of width 6 and a numeric field of 6 with 2 decimals.
void GridTableModelTest::loadTable(int rows) {
    std::vector<std::vector<std::string>> texts;
    for (int r = 1; r <= rows; ++r)
        texts.push_back({"a" + std::to_string(r), std::to_string(r)});
    table_->replaceTable(gridotest::layoutOf({"NAZEV:C:6", "CENA:N:6:2"}), rowsOf(2, texts));
}

void GridTableModelTest::showsCellsHeadersAndAlignment() {
    QCOMPARE(grid_->rowCount(), 0);
    table_->replaceTable(gridotest::layoutOf({gridotest::cp1250("NÁZEV:C:6"), "CENA:N:6:2"}),
                         rowsOf(2, {{gridotest::cp1250("Žluťoučký"), "  1.50"}, {" x", ""}}));
    // Replacing the table must reset the grid from zero rows to the two loaded ones.
    QCOMPARE(grid_->rowCount(), 2);
    QCOMPARE(grid_->columnCount(), 2);
    QCOMPARE(grid_->headerData(0, Qt::Horizontal).toString(), QStringLiteral("NÁZEV"));
    QCOMPARE(grid_->headerData(1, Qt::Horizontal).toString(), QStringLiteral("CENA"));
    // Cells come as stored: code-page bytes decoded, leading blanks kept.
    QCOMPARE(display(*grid_, 0, 0), QStringLiteral("Žluťoučký"));
    QCOMPARE(display(*grid_, 0, 1), QStringLiteral("  1.50"));
    QCOMPARE(display(*grid_, 1, 0), QStringLiteral(" x"));
    QCOMPARE(display(*grid_, 1, 1), QString());
    // Row 0 is enough, since alignment follows the column's field type: the character column is
    // left-aligned and the numeric one right-aligned.
    const auto alignment = [&](int column) {
        return grid_->data(grid_->index(0, column), Qt::TextAlignmentRole).value<Qt::Alignment>();
    };
    QVERIFY(alignment(0) & Qt::AlignLeft);
    QVERIFY(alignment(1) & Qt::AlignRight);
}

// The core numbers rows from 1 and the grid from 0. After nextRow and insertRow the rows are a1,
// empty, a2, a3, a4, a5, empty; two deletions leave a1, a3, a4, a5, empty.
void GridTableModelTest::followsRowChangesUnderTheModelTester() {
    // Every way the core adds or removes rows, each checked by the tester.
    loadTable(5);
    editor::GridCommands grid(*table_);
    editor::BlockCommands blocks(*table_);

    table_->setCurrentCell(5, 1);
    table_->showCell();
    grid.nextRow(); // appends a row at the end
    QCOMPARE(grid_->rowCount(), 6);
    QCOMPARE(display(*grid_, 5, 0), QString());

    table_->setCurrentCell(2, 1);
    table_->showCell();
    grid.insertRow(); // empty row before row 2
    QCOMPARE(grid_->rowCount(), 7);
    QCOMPARE(display(*grid_, 1, 0), QString());
    QCOMPARE(display(*grid_, 2, 0), QStringLiteral("a2")); // passed without typing: unchanged

    grid.deleteRow();
    grid.deleteRow(); // the empty row, then "a2"
    QCOMPARE(grid_->rowCount(), 5);
    QCOMPARE(display(*grid_, 1, 0), QStringLiteral("a3"));

    // Inserting at core row 1 puts p and q at grid rows 0 and 1, which pushes a1 down to row 2.
    table_->insertRows(1, {{"p", "1"}, {"q", "2"}});
    QCOMPARE(grid_->rowCount(), 7);
    QCOMPARE(display(*grid_, 0, 0), QStringLiteral("p"));
    QCOMPARE(display(*grid_, 2, 0), QStringLiteral("a1"));

    // This is compared with the core's own count rather than a fixed number, so it holds whatever
    // rows the core keeps after removing all seven.
    table_->deleteRows(1, 7);
    QCOMPARE(grid_->rowCount(), table_->rowCount());

    loadTable(3); // a new table replaces everything
    QCOMPARE(grid_->rowCount(), 3);
    Q_UNUSED(blocks);
}

// The palette's active Highlight and HighlightedText brushes should come back as the block rows'
// background and foreground.
void GridTableModelTest::highlightsTheShownBlockRows() {
    loadTable(6);
    QPalette palette;
    palette.setBrush(QPalette::Active, QPalette::Highlight, QBrush(Qt::darkBlue));
    palette.setBrush(QPalette::Active, QPalette::HighlightedText, QBrush(Qt::white));
    grid_->setSelectionColours(palette);
    // The spy starts after the load, so it sees only the notifications caused by the block.
    QSignalSpy changed(grid_.get(), &QAbstractItemModel::dataChanged);

    editor::BlockCommands blocks(*table_);
    table_->setCurrentCell(2, 1);
    blocks.extendDown();
    blocks.extendDown(); // rows 2 to 4
    QVERIFY(!changed.isEmpty());
    // The loop is 1-based like the core and reads grid row row-1. Rows outside 2 to 4 must give an
    // invalid background, leaving the view's default.
    for (int row = 1; row <= 6; ++row) {
        const QVariant background = grid_->data(grid_->index(row - 1, 1), Qt::BackgroundRole);
        const QVariant foreground = grid_->data(grid_->index(row - 1, 1), Qt::ForegroundRole);
        const bool inBlock = row >= 2 && row <= 4;
        QCOMPARE(background.isValid(), inBlock);
        if (inBlock) {
            QCOMPARE(background.value<QBrush>().color(), QColor(Qt::darkBlue));
            QCOMPARE(foreground.value<QBrush>().color(), QColor(Qt::white));
        }
    }
    // Escape drops the block, so grid row 2 (core row 3) loses its highlight.
    editor::GridCommands(*table_).escape();
    QVERIFY(!grid_->data(grid_->index(2, 0), Qt::BackgroundRole).isValid());
}

// Core cell (2, 2) is grid index (1, 1). "12,5" keeps 12, and the numeric field of width 6 with 2
// decimals shows it as " 12.00", six characters.
void GridTableModelTest::reportsEditedCells() {
    loadTable(3);
    QSignalSpy changed(grid_.get(), &QAbstractItemModel::dataChanged);
    table_->setCurrentCell(2, 2);
    table_->typeText("12,5"); // the number ends at the comma
    editor::GridCommands(*table_).nextCell();
    // The typing and the move to the next cell together give exactly one dataChanged.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), grid_->index(1, 1));
    QCOMPARE(display(*grid_, 1, 1), QStringLiteral(" 12.00"));
}

QTEST_MAIN(GridTableModelTest)
#include "GridTableModelTest.moc"
