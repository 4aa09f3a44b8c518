#include "EditorTestSupport.h"

#include "editor/core/EditorDocument.h"
#include "platform/testing/ScriptedUi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using editor::EditorDocument;
using platform::Answer;
using Texts = std::vector<std::string>;

namespace {

constexpr auto cp = platform::CodePage::Windows1250;

std::string cp1250(const std::string &utf8) {
    return platform::toCodePage(utf8, cp);
}

// A document on a table of three rows; the file as another program would
// write it (through the library).
class DocumentHistoryTest : public ::testing::Test {
protected:
    DocumentHistoryTest() {
        editortest::writeTable(path(), layout, {{"a1", "1"}, {"a2", "2"}, {"a3", "3"}});
        doc = std::make_unique<EditorDocument>(ui, dir.path(), cp);
        EXPECT_TRUE(doc->loadTable(path()));
    }

    std::string path() const { return dir.file("table.dbf"); }

    void typeInto(int row, int column, const std::string &text) {
        doc->model().setCurrentCell(row, column);
        doc->model().showCell();
        doc->model().typeText(text);
    }

    // Another program writes the table: other rows, and a modification time
    // that differs even on a file system with coarse times.
    void changeOnDisk(const std::vector<std::vector<std::string>> &rows) {
        editortest::writeTable(path(), layout, rows);
        const auto native = std::filesystem::path(path());
        std::filesystem::last_write_time(native,
                                         std::filesystem::last_write_time(native) + std::chrono::seconds(5));
    }

    std::string changedQuestion(const std::string &end) const {
        return cp1250("Soubor " + path() + " byl mezitím změněn jiným programem.\n" + end);
    }

    const dbf::DbfTable layout = editortest::layoutOf({"A:C:4", "N:N:4:0"});
    editortest::TempDir dir;
    platform::ScriptedUi ui;
    std::unique_ptr<EditorDocument> doc;
};

} // namespace

// The table is modified exactly while the history stands elsewhere than at
// the state of the file: undoing back to it means no closing question.
TEST_F(DocumentHistoryTest, TheModifiedStateFollowsTheHistory) {
    EXPECT_FALSE(doc->isModified());
    EXPECT_TRUE(doc->canClose());
    EXPECT_TRUE(ui.messages().empty());

    typeInto(1, 1, "new");
    EXPECT_TRUE(doc->isModified()); // typed, still in the cell editor
    EXPECT_TRUE(doc->canUndo());
    ASSERT_TRUE(doc->undo()); // stores the typing and takes it back
    EXPECT_EQ(doc->model().cellText(1, 1), "a1");
    EXPECT_EQ(doc->model().editorText(), "a1");
    EXPECT_FALSE(doc->isModified());
    EXPECT_TRUE(doc->canClose());
    EXPECT_TRUE(ui.messages().empty());

    ASSERT_TRUE(doc->redo());
    EXPECT_EQ(doc->model().cellText(1, 1), "new ");
    EXPECT_TRUE(doc->isModified());
    ui.queueAnswer(Answer::Cancel);
    EXPECT_FALSE(doc->canClose());
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, cp1250("Uložit pracovní soubor ?"));

    // Saved: that state is the file's; undoing from it differs again.
    ASSERT_TRUE(doc->save());
    EXPECT_FALSE(doc->isModified());
    doc->undo();
    EXPECT_TRUE(doc->isModified());
    doc->redo();
    EXPECT_FALSE(doc->isModified());
    EXPECT_TRUE(ui.unansweredQuestions().empty());
}

// Typing what the cell holds, or only passing cells, is no change.
TEST_F(DocumentHistoryTest, PassingCellsIsNoChange) {
    typeInto(2, 1, "a2");
    doc->grid().nextRow();
    doc->grid().nextCell();
    doc->grid().previousRow();
    EXPECT_FALSE(doc->isModified());
    EXPECT_FALSE(doc->canUndo());
}

// Redo after typing: the typing is the newest change, nothing to make again.
TEST_F(DocumentHistoryTest, TypingAfterUndoDropsTheRedo) {
    typeInto(1, 1, "x");
    doc->grid().nextCell();
    doc->undo();
    EXPECT_TRUE(doc->canRedo());
    typeInto(1, 2, "9");
    EXPECT_FALSE(doc->canRedo());
    EXPECT_FALSE(doc->redo());
    EXPECT_EQ(doc->model().cellText(1, 2), "   9");
    EXPECT_EQ(doc->model().cellText(1, 1), "a1");
}

// Opening another table clears the history.
TEST_F(DocumentHistoryTest, OpeningAnotherTableClearsTheHistory) {
    editortest::writeTable(dir.file("other.dbf"), layout, {{"b1", "1"}});
    typeInto(1, 1, "x");
    doc->grid().nextCell();
    ui.queueAnswer(Answer::No);
    ASSERT_EQ(doc->openTable(dir.file("other.dbf")), EditorDocument::OpenResult::Opened);
    EXPECT_FALSE(doc->canUndo());
    EXPECT_FALSE(doc->isModified());
    EXPECT_TRUE(ui.unansweredQuestions().empty());
}

// A table another program saved between loading and saving: Save asks
// first, and each answer does what it says.
TEST_F(DocumentHistoryTest, SaveOverATableChangedOnDiskAsksFirst) {
    typeInto(1, 1, "mine");
    changeOnDisk({{"z1", "7"}});
    const std::string theirs = editortest::readFile(path());

    ui.queueAnswer(Answer::Cancel); // "Storno"
    EXPECT_FALSE(doc->save());
    EXPECT_EQ(editortest::readFile(path()), theirs);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, changedQuestion("Přepsat ho ?"));
    EXPECT_TRUE(doc->isModified());

    ui.queueAnswer(Answer::No); // "Uložit jako..."
    ui.queueSaveFileName(dir.file("mine.dbf"));
    EXPECT_TRUE(doc->save());
    EXPECT_EQ(editortest::readFile(path()), theirs);
    EXPECT_EQ(doc->tablePath(), dir.file("mine.dbf"));
    EXPECT_EQ(doc->model().cellText(1, 1), "mine");
    EXPECT_FALSE(doc->isModified());

    // The new file is this editor's own: saving it again asks nothing.
    typeInto(2, 1, "again");
    ui.clearRecords();
    EXPECT_TRUE(doc->save());
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_TRUE(ui.unansweredQuestions().empty());
}

TEST_F(DocumentHistoryTest, OverwritingAChangedTableWhenTheUserSaysSo) {
    typeInto(1, 1, "mine");
    changeOnDisk({{"z1", "7"}});
    ui.queueAnswer(Answer::Yes); // "Přepsat"
    EXPECT_TRUE(doc->save());
    EXPECT_EQ(editortest::readFile(path()),
              editortest::tableBytes(layout, {{"mine", "1"}, {"a2", "2"}, {"a3", "3"}}));
    // The file is now the one saved: the next save asks nothing.
    ui.clearRecords();
    EXPECT_TRUE(doc->save());
    EXPECT_TRUE(ui.messages().empty());
}

// When the window comes back: an unchanged table, or one without edits,
// asks at most once whether to reload; with edits the user is told.
TEST_F(DocumentHistoryTest, ActivationOffersToReloadATableChangedOnDisk) {
    EXPECT_EQ(doc->checkFileOnDisk(), EditorDocument::DiskCheck::Unchanged);
    EXPECT_TRUE(ui.messages().empty());

    changeOnDisk({{"z1", "7"}, {"z2", "8"}});
    ui.queueAnswer(Answer::No);
    EXPECT_EQ(doc->checkFileOnDisk(), EditorDocument::DiskCheck::Kept);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, changedQuestion("Načíst ho znovu ?"));
    // The same change is not asked about again.
    EXPECT_EQ(doc->checkFileOnDisk(), EditorDocument::DiskCheck::Unchanged);
    EXPECT_EQ(ui.messages().size(), 1u);

    changeOnDisk({{"y1", "5"}});
    ui.queueAnswer(Answer::Yes);
    EXPECT_EQ(doc->checkFileOnDisk(), EditorDocument::DiskCheck::Reloaded);
    EXPECT_EQ(editortest::columnTexts(doc->model(), 1), (Texts{"y1"}));
    EXPECT_FALSE(doc->canUndo());
    EXPECT_EQ(doc->lockPath(), dir.file("table.key"));
    EXPECT_TRUE(editortest::fileExists(dir.file("table.key")));

    typeInto(1, 1, "edit");
    doc->grid().nextCell();
    changeOnDisk({{"x1", "4"}});
    ui.clearRecords();
    EXPECT_EQ(doc->checkFileOnDisk(), EditorDocument::DiskCheck::Kept);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].buttons, platform::MessageButtons::Ok);
    EXPECT_EQ(doc->model().cellText(1, 1), "edit");
    EXPECT_TRUE(ui.unansweredQuestions().empty());
}

// A load or save the user cancels changes nothing: the table in the window
// stays, the file on disk stays.
TEST_F(DocumentHistoryTest, CancelledLoadAndSaveChangeNothing) {
    editortest::TempDir other;
    std::vector<std::vector<std::string>> many;
    for (int i = 0; i < 30000; ++i)
        many.push_back({"r" + std::to_string(i), std::to_string(i % 1000)});
    editortest::writeTable(other.file("big.dbf"), layout, many);

    ui.cancelProgressAt(1);
    EXPECT_EQ(doc->openTable(other.file("big.dbf")), EditorDocument::OpenResult::Kept);
    EXPECT_EQ(doc->tablePath(), path());
    EXPECT_EQ(doc->model().rowCount(), 3);
    EXPECT_FALSE(editortest::fileExists(other.file("big.key")));
    EXPECT_EQ(ui.progressTexts().back(), cp1250("Načítání tabulky " + other.file("big.dbf")));

    ui.cancelProgressAt(0);
    ASSERT_EQ(doc->openTable(other.file("big.dbf")), EditorDocument::OpenResult::Opened);
    typeInto(1, 1, "x");
    const std::string before = editortest::readFile(other.file("big.dbf"));
    ui.cancelProgressAt(2);
    EXPECT_FALSE(doc->save());
    EXPECT_EQ(editortest::readFile(other.file("big.dbf")), before);
    EXPECT_TRUE(doc->isModified());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(other.path()), {}), 2); // table and lock
}
