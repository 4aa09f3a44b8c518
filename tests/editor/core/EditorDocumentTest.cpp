/*
 * Loading a DBF table takes a lock file beside it, named like the table with ".key" and holding a
 * fixed text. Loading another table or destroying the document gives the lock back. A lock already
 * present when loading is foreign: the user is asked whether to open anyway, and the document then
 * never writes the table or removes that lock. Tests also cover save and save as, the closing
 * question asked by canClose and before opening another table, the block clipboard, and telling a
 * failed open from a declined one. Each test builds a fresh document over a temporary folder and
 * answers questions through ScriptedUi's queue.
 */
#include "EditorTestSupport.h"

#include "editor/core/EditorDocument.h"
#include "platform/testing/ScriptedUi.h"

#include <gtest/gtest.h>

#include <memory>

using editor::EditorDocument;
using platform::Answer;
using Texts = std::vector<std::string>;

namespace {

// The documents' code page; expected message texts are converted into it.
constexpr auto cp = platform::CodePage::Windows1250;

std::string cp1250(const std::string &utf8) {
    return platform::toCodePage(utf8, cp);
}

class EditorDocumentTest : public ::testing::Test {
protected:
    EditorDocumentTest() {
        editortest::writeTable(dir.file("first.dbf"), layout, {{"a1"}, {"a2"}});
        editortest::writeTable(dir.file("second.dbf"), layout, {{"b1"}});
        // The file is plain text, not a table, so loading it must fail.
        editortest::writeFile(dir.file("broken.dbf"), "not a table at all, just text long enough");
    }

    // Every document gets the fixture folder and code page. The clipboard test finds
    // "gridoclip.tmp" in that folder.
    std::unique_ptr<EditorDocument> newDocument() {
        return std::make_unique<EditorDocument>(ui, dir.path(), cp);
    }

    // The question shown when a table's lock file already exists before loading.
    std::string lockedQuestion(const std::string &path) const {
        return cp1250("Soubor " + path + " je již otevřen jinou aplikací\nnepůjde uložit, přesto otevřít ?");
    }

    // One column three characters wide: typing "typed" leaves "typ", as the closing tests show.
    const dbf::DbfTable layout = editortest::layoutOf({"A:C:3"});
    editortest::TempDir dir;
    platform::ScriptedUi ui;
};

} // namespace

TEST_F(EditorDocumentTest, LoadingTakesTheLockAndClosingGivesItBack) {
    auto doc = newDocument();
    ASSERT_TRUE(doc->loadTable(dir.file("first.dbf")));
    // The lock sits in the table's folder under the table's name with ".key".
    EXPECT_EQ(doc->lockPath(), dir.file("first.key"));
    // The lock holds a fixed text; tests write the same text to fake another editor's lock.
    EXPECT_EQ(editortest::readFile(dir.file("first.key")), "KOLBIN key");
    EXPECT_FALSE(doc->foreignLock());
    EXPECT_EQ(doc->model().editorText(), "a1");

    // Loading a second table removes the first table's lock and takes the new one.
    ASSERT_TRUE(doc->loadTable(dir.file("second.dbf")));
    EXPECT_FALSE(editortest::fileExists(dir.file("first.key")));
    EXPECT_TRUE(editortest::fileExists(dir.file("second.key")));
    // Destroying the document removes the lock it holds.
    doc.reset();
    EXPECT_FALSE(editortest::fileExists(dir.file("second.key")));
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(EditorDocumentTest, ReopeningTheOwnTableAsksNothing) {
    auto doc = newDocument();
    ASSERT_TRUE(doc->loadTable(dir.file("first.dbf")));
    // The second load finds its own lock, so nothing is asked and the lock stays foreignLock-free
    // and on disk.
    ASSERT_TRUE(doc->loadTable(dir.file("first.dbf")));
    EXPECT_FALSE(doc->foreignLock());
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_TRUE(editortest::fileExists(dir.file("first.key")));
}

TEST_F(EditorDocumentTest, AForeignLockIsAskedAboutAndNeverSavedOverOrDeleted) {
    editortest::writeFile(dir.file("first.key"), "KOLBIN key");
    const std::string before = editortest::readFile(dir.file("first.dbf"));
    auto doc = newDocument();
    // Yes to the lock question opens the table anyway, marked as under a foreign lock.
    ui.queueAnswer(Answer::Yes);
    ASSERT_TRUE(doc->loadTable(dir.file("first.dbf")));
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].title, "GRIDO chyba !");
    EXPECT_EQ(ui.messages()[0].text, lockedQuestion(dir.file("first.dbf")));
    EXPECT_EQ(ui.messages()[0].icon, platform::MessageIcon::Question);
    EXPECT_TRUE(doc->foreignLock());

    // The typed "zz" is committed by Down. save() still returns true but leaves the file's bytes
    // as they were.
    editortest::pressKeys(doc->model(), "=zz Down");
    EXPECT_TRUE(doc->save());
    EXPECT_EQ(editortest::readFile(dir.file("first.dbf")), before);
    // Under a foreign lock canClose() asks no closing question despite the pending edit.
    EXPECT_TRUE(doc->canClose());
    EXPECT_EQ(ui.messages().size(), 1u); // closing asked nothing

    // Opening another table keeps the other editor's lock.
    ASSERT_TRUE(doc->loadTable(dir.file("second.dbf")));
    // The foreign first.key survives both the next load and the document's destruction.
    EXPECT_TRUE(editortest::fileExists(dir.file("first.key")));
    doc.reset();
    EXPECT_TRUE(editortest::fileExists(dir.file("first.key")));
    EXPECT_TRUE(ui.unansweredQuestions().empty());
}

TEST_F(EditorDocumentTest, DecliningALockedTableKeepsTheOpenOne) {
    auto doc = newDocument();
    ASSERT_TRUE(doc->loadTable(dir.file("first.dbf")));
    // Now second.dbf carries a foreign lock.
    editortest::writeFile(dir.file("second.key"), "KOLBIN key");
    ui.queueAnswer(Answer::No);
    // Declining returns false and leaves first.dbf loaded, with its path, its own lock and both
    // rows.
    EXPECT_FALSE(doc->loadTable(dir.file("second.dbf")));
    EXPECT_EQ(doc->tablePath(), dir.file("first.dbf"));
    EXPECT_FALSE(doc->foreignLock());
    EXPECT_TRUE(editortest::fileExists(dir.file("first.key")));
    EXPECT_TRUE(editortest::fileExists(dir.file("second.key")));
    EXPECT_EQ(doc->model().rowCount(), 2);
}

TEST_F(EditorDocumentTest, AFailedLoadNeverLeadsToASaveOverTheFailedFile) {
    const std::string broken = editortest::readFile(dir.file("broken.dbf"));
    {
        // First table: nothing is loaded, nothing can be saved.
        auto doc = newDocument();
        // A failed first load leaves no table and creates no lock for the broken file.
        EXPECT_FALSE(doc->loadTable(dir.file("broken.dbf")));
        EXPECT_FALSE(doc->hasTable());
        EXPECT_FALSE(editortest::fileExists(dir.file("broken.key")));
        // With no table, save() and canClose() both succeed while writing nothing.
        EXPECT_TRUE(doc->save());
        EXPECT_TRUE(doc->canClose());
        EXPECT_EQ(editortest::readFile(dir.file("broken.dbf")), broken);
    }
    ui.clearRecords();
    {
        // Later: the open table stays open, with its path and its lock.
        auto doc = newDocument();
        ASSERT_TRUE(doc->loadTable(dir.file("first.dbf")));
        // A failed load after a good one keeps the good table, its path and its lock.
        EXPECT_FALSE(doc->loadTable(dir.file("broken.dbf")));
        EXPECT_EQ(doc->tablePath(), dir.file("first.dbf"));
        EXPECT_EQ(doc->model().rowCount(), 2);
        EXPECT_TRUE(editortest::fileExists(dir.file("first.key")));
        EXPECT_FALSE(editortest::fileExists(dir.file("broken.key")));
        // The edit is committed with Down; the save goes to first.dbf only, never to the broken
        // file.
        editortest::pressKeys(doc->model(), "=x Down");
        EXPECT_TRUE(doc->save());
        EXPECT_EQ(editortest::readFile(dir.file("broken.dbf")), broken);
        EXPECT_EQ(editortest::readFile(dir.file("first.dbf")),
                  editortest::tableBytes(layout, {{"x"}, {"a2"}}));
    }
}

TEST_F(EditorDocumentTest, SaveWritesTheTypedTextAndRetakesTheLock) {
    auto doc = newDocument();
    ASSERT_TRUE(doc->loadTable(dir.file("first.dbf")));
    // The lock is removed behind the document's back; save() must create it again.
    std::filesystem::remove(dir.file("first.key"));
    // The text stays uncommitted in the edit box. save() still writes it and leaves the editor
    // unmodified.
    editortest::pressKeys(doc->model(), "Down =new"); // still in the edit box
    ASSERT_TRUE(doc->save());
    EXPECT_EQ(editortest::readFile(dir.file("first.dbf")), editortest::tableBytes(layout, {{"a1"}, {"new"}}));
    EXPECT_TRUE(editortest::fileExists(dir.file("first.key")));
    EXPECT_FALSE(doc->model().editorModified());
}

TEST_F(EditorDocumentTest, SaveAsMovesTheTableAndItsLock) {
    // A foreign lock answered with Yes, so the document starts under another editor's lock.
    editortest::writeFile(dir.file("first.key"), "KOLBIN key");
    auto doc = newDocument();
    ui.queueAnswer(Answer::Yes);
    ASSERT_TRUE(doc->loadTable(dir.file("first.dbf")));
    ASSERT_TRUE(doc->foreignLock());

    ui.queueSaveFileName(dir.file("copy.dbf"));
    ASSERT_TRUE(doc->saveAsWithDialog());
    ASSERT_EQ(ui.saveFileRequests().size(), 1u);
    // The save dialog starts at the current table's path. Its filter ends with "||", while Open's
    // filter ends with a single "|".
    EXPECT_EQ(ui.saveFileRequests()[0].initialPath, dir.file("first.dbf"));
    EXPECT_EQ(ui.saveFileRequests()[0].filter, cp1250("Databázové soubory (*.dbf) |*.dbf||"));
    EXPECT_EQ(doc->tablePath(), dir.file("copy.dbf"));
    // After saving under a new name the document owns copy.key and is no longer under a foreign
    // lock. The foreign first.key is left alone.
    EXPECT_FALSE(doc->foreignLock());
    EXPECT_EQ(editortest::readFile(dir.file("copy.dbf")), editortest::tableBytes(layout, {{"a1"}, {"a2"}}));
    EXPECT_TRUE(editortest::fileExists(dir.file("copy.key")));
    EXPECT_TRUE(editortest::fileExists(dir.file("first.key"))); // still the other editor's

    // Now the table is ours: Save writes it.
    editortest::pressKeys(doc->model(), "=zz");
    ASSERT_TRUE(doc->save());
    EXPECT_EQ(editortest::readFile(dir.file("copy.dbf")), editortest::tableBytes(layout, {{"zz"}, {"a2"}}));
}

TEST_F(EditorDocumentTest, SaveAsOverATableOpenElsewhereIsRefused) {
    auto doc = newDocument();
    ASSERT_TRUE(doc->loadTable(dir.file("first.dbf")));
    editortest::writeFile(dir.file("second.key"), "KOLBIN key");
    const std::string second = editortest::readFile(dir.file("second.dbf"));
    // The target's lock exists, so saveAs() refuses. It leaves the target file, the current path
    // and the own lock untouched and shows one message.
    EXPECT_FALSE(doc->saveAs(dir.file("second.dbf")));
    EXPECT_EQ(editortest::readFile(dir.file("second.dbf")), second);
    EXPECT_EQ(doc->tablePath(), dir.file("first.dbf"));
    EXPECT_TRUE(editortest::fileExists(dir.file("first.key")));
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, cp1250("Soubor " + dir.file("second.dbf") +
                                            " je otevřen jinou aplikací,\ndo tohoto souboru nelze uložit !"));
}

TEST_F(EditorDocumentTest, TheClosingQuestion) {
    // Each case gives the answer to the closing question, whether canClose() allows closing, and
    // whether the typed text reaches the disk.
    struct Case {
        Answer answer;
        bool wantClose;
        bool wantSaved;
    };
    for (const Case c :
         {Case{Answer::Yes, true, true}, Case{Answer::No, true, false}, Case{Answer::Cancel, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // The table is rewritten each round because the Yes case saves into it.
        editortest::writeTable(dir.file("first.dbf"), layout, {{"a1"}, {"a2"}});
        ui.clearRecords();
        auto doc = newDocument();
        ASSERT_TRUE(doc->loadTable(dir.file("first.dbf")));
        // Typing without Down leaves the text in the edit box; the column width cuts it to "typ".
        editortest::pressKeys(doc->model(), "=typed");
        ui.queueAnswer(c.answer);
        // Pending edits make canClose() ask one question with Yes, No and Cancel. Yes saves and
        // closes, No closes without saving, and Cancel refuses to close.
        EXPECT_EQ(doc->canClose(), c.wantClose);
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_EQ(ui.messages()[0].title, "GRIDO dotaz !");
        EXPECT_EQ(ui.messages()[0].text, cp1250("Uložit pracovní soubor ?"));
        EXPECT_EQ(ui.messages()[0].buttons, platform::MessageButtons::YesNoCancel);
        const std::string saved = editortest::readFile(dir.file("first.dbf"));
        EXPECT_EQ(saved == editortest::tableBytes(layout, {{"typ"}, {"a2"}}), c.wantSaved);
        // Cancel keeps everything typed.
        if (!c.wantClose) {
            EXPECT_EQ(doc->model().editorText(), "typ");
        }
    }
}

TEST_F(EditorDocumentTest, OpenAsksForATableAndCancelChangesNothing) {
    auto doc = newDocument();
    // A nullopt file name means the Open dialog was cancelled: openWithDialog() returns false and
    // no table is loaded.
    ui.queueOpenFileName(std::nullopt);
    EXPECT_FALSE(doc->openWithDialog());
    EXPECT_FALSE(doc->hasTable());
    ui.queueOpenFileName(dir.file("second.dbf"));
    EXPECT_TRUE(doc->openWithDialog());
    EXPECT_EQ(doc->tablePath(), dir.file("second.dbf"));
    // Both calls showed the Open dialog, the cancelled one included.
    ASSERT_EQ(ui.openFileRequests().size(), 2u);
    EXPECT_EQ(ui.openFileRequests()[0].filter, cp1250("Databázové soubory (*.dbf) |*.dbf|"));
}

TEST_F(EditorDocumentTest, CopyMarksTheClipboardUsedUntilTheNextLoad) {
    auto doc = newDocument();
    ASSERT_TRUE(doc->loadTable(dir.file("first.dbf")));
    // Selects a block for copying.
    editortest::pressKeys(doc->model(), "S-Down");
    EXPECT_FALSE(doc->clipboardUsed());
    // copyBlock() writes the block to "gridoclip.tmp" in the document folder and sets
    // clipboardUsed().
    ASSERT_TRUE(doc->copyBlock());
    EXPECT_TRUE(doc->clipboardUsed());
    EXPECT_TRUE(editortest::fileExists(dir.file("gridoclip.tmp")));
    // Loading another table clears the flag but leaves the file, so pasting afterwards still
    // inserts a1 and a2 above b1.
    ASSERT_TRUE(doc->loadTable(dir.file("second.dbf")));
    EXPECT_FALSE(doc->clipboardUsed());
    ASSERT_TRUE(doc->pasteBlock());
    // Nothing was typed into the current cell: it keeps its text.
    EXPECT_EQ(editortest::columnTexts(doc->model(), 1), (Texts{"a1", "a2", "b1"}));
}

TEST_F(EditorDocumentTest, AFailedSaveAtClosingKeepsTheWindowOpen) {
    // A separate folder, removed after loading, makes the save at closing unable to open the file
    // for writing.
    editortest::TempDir other;
    const std::string folder = other.file("gone");
    std::filesystem::create_directories(folder);
    editortest::writeTable(folder + "/t.dbf", layout, {{"a1"}});
    auto doc = newDocument();
    ASSERT_TRUE(doc->loadTable(folder + "/t.dbf"));
    std::filesystem::remove_all(folder);

    editortest::pressKeys(doc->model(), "=typed");
    ui.queueAnswer(Answer::Yes);
    // Yes with a failing save keeps the window open. The typed text stays in both the edit box and
    // the cell, and the message names the "wb" write mode.
    EXPECT_FALSE(doc->canClose());
    EXPECT_EQ(doc->model().editorText(), "typ");
    EXPECT_EQ(doc->model().cellText(1, 1), "typ");
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_EQ(ui.messages().back().text, cp1250("Nelze otevřít soubor " + folder + "/t.dbf v režimu wb !"));
}

namespace {

// Runs with the working folder set to `folder`, as a table named on the
// command line relative to where Grido was started.
class WorkingFolder {
public:
    // Switches the process's working folder and restores the previous one on destruction. A
    // relative name loaded inside the scope resolves against the given folder.
    explicit WorkingFolder(const std::string &folder) : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~WorkingFolder() { std::filesystem::current_path(previous_); }

private:
    std::filesystem::path previous_;
};

} // namespace

// One table named relatively, absolutely and through a symbolic link is one
// table with one lock beside the real file. Until now the second name's
// lock text differed: the editor took its own lock for a foreign one,
// deleted it on Yes and then silently saved nothing.
TEST_F(EditorDocumentTest, OneTableNamedInSeveralWaysHasOneLockBesideTheRealFile) {
    std::filesystem::create_directory(dir.file("links"));
    // The link's target is relative to its own folder and points at first.dbf one level up.
    std::filesystem::create_symlink("../first.dbf", dir.file("links/alias.dbf"));
    auto doc = newDocument();
    {
        WorkingFolder here(dir.path());
        ASSERT_TRUE(doc->loadTable("first.dbf"));
    }
    // A table loaded by a relative name is still stored with an absolute path.
    EXPECT_EQ(doc->tablePath(), dir.file("first.dbf")) << "recent files need the absolute path";
    EXPECT_EQ(doc->lockPath(), dir.file("first.key"));

    for (const std::string &name :
         {dir.file("first.dbf"), dir.file("links/../first.dbf"), dir.file("links/alias.dbf")}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(doc->loadTable(name));
        EXPECT_TRUE(ui.messages().empty());
        EXPECT_FALSE(doc->foreignLock());
        EXPECT_EQ(doc->lockPath(), dir.file("first.key"));
        EXPECT_TRUE(editortest::fileExists(dir.file("first.key")));
        EXPECT_FALSE(editortest::fileExists(dir.file("links/alias.key")));
        editortest::pressKeys(doc->model(), "=new");
        ASSERT_TRUE(doc->save());
        EXPECT_EQ(editortest::readFile(dir.file("first.dbf")),
                  editortest::tableBytes(layout, {{"new"}, {"a2"}}));
        // Restores the original rows so the next name starts from the same bytes.
        editortest::writeTable(dir.file("first.dbf"), layout, {{"a1"}, {"a2"}});
    }
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("links/alias.dbf")));
    // The link is untouched, and tablePath() keeps the name as given even though the lock sits
    // beside the real file.
    EXPECT_EQ(doc->tablePath(), dir.file("links/alias.dbf")) << "the window names the table as the user did";

    // Another editor opening the real file sees the lock.
    auto other = newDocument();
    // A second document sees first.key as foreign; declining the lock question gives Kept.
    ui.queueAnswer(Answer::No);
    EXPECT_EQ(other->openTable(dir.file("first.dbf")), EditorDocument::OpenResult::Kept);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, lockedQuestion(dir.file("first.dbf")));
}

// Opening another table (Open, a recent file) used to drop the edits of the
// open one without a word. The closing question comes first now.
TEST_F(EditorDocumentTest, OpeningAnotherTableAsksTheClosingQuestionFirst) {
    struct Case {
        Answer answer;
        EditorDocument::OpenResult result;
        std::vector<std::vector<std::string>> firstOnDisk;
        std::string openTable;
    };
    // Yes saves the typed text and opens second.dbf. No opens it without saving. Cancel stays on
    // first.dbf with the typed text still in the edit box.
    const std::vector<Case> cases = {
        {Answer::Yes, EditorDocument::OpenResult::Opened, {{"typ"}, {"a2"}}, "second.dbf"},
        {Answer::No, EditorDocument::OpenResult::Opened, {{"a1"}, {"a2"}}, "second.dbf"},
        {Answer::Cancel, EditorDocument::OpenResult::Kept, {{"a1"}, {"a2"}}, "first.dbf"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        editortest::writeTable(dir.file("first.dbf"), layout, {{"a1"}, {"a2"}});
        ui.clearRecords();
        auto doc = newDocument();
        ASSERT_TRUE(doc->loadTable(dir.file("first.dbf")));
        editortest::pressKeys(doc->model(), "=typed");
        ui.queueAnswer(c.answer);
        ui.queueOpenFileName(dir.file("second.dbf"));
        // openWithDialog() returns true only when the result would be Opened.
        EXPECT_EQ(doc->openWithDialog(), c.result == EditorDocument::OpenResult::Opened);
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_EQ(ui.messages()[0].text, cp1250("Uložit pracovní soubor ?"));
        EXPECT_EQ(ui.messages()[0].buttons, platform::MessageButtons::YesNoCancel);
        EXPECT_EQ(editortest::readFile(dir.file("first.dbf")), editortest::tableBytes(layout, c.firstOnDisk));
        EXPECT_EQ(doc->tablePath(), dir.file(c.openTable));
        if (c.answer == Answer::Cancel) {
            EXPECT_EQ(doc->model().editorText(), "typ");
        }
        EXPECT_TRUE(ui.unansweredQuestions().empty());
    }
}

// Only a table that cannot be read is a failure; declining the lock question
// keeps the open table (a recent-file entry must not be dropped for it).
TEST_F(EditorDocumentTest, OpenTellsAFailureFromAChoiceToKeepTheTable) {
    auto doc = newDocument();
    ASSERT_TRUE(doc->loadTable(dir.file("first.dbf")));
    editortest::writeFile(dir.file("second.key"), "KOLBIN key");
    // Pending-edit-free here, but the closing question is still asked before the lock question, so
    // the answers are queued in that order.
    ui.queueAnswer(Answer::No); // the closing question: do not save
    ui.queueAnswer(Answer::No); // the lock question: do not open
    EXPECT_EQ(doc->openTable(dir.file("second.dbf")), EditorDocument::OpenResult::Kept);
    ui.queueAnswer(Answer::No);
    // A broken or missing file is Failed, each after one No to the closing question. The open
    // table stays in place through all three attempts.
    EXPECT_EQ(doc->openTable(dir.file("broken.dbf")), EditorDocument::OpenResult::Failed);
    ui.queueAnswer(Answer::No);
    EXPECT_EQ(doc->openTable(dir.file("missing.dbf")), EditorDocument::OpenResult::Failed);
    EXPECT_EQ(doc->tablePath(), dir.file("first.dbf"));
    EXPECT_TRUE(ui.unansweredQuestions().empty());
}
