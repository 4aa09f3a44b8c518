/*
 * Tests ScriptedUi, a test interface that records every message and dialog and answers questions
 * from answers queued beforehand, and RecordingLauncher, which records launch requests and reports
 * a result that can be set. Questions consume queued answers in the order they are asked, while
 * plain messages take none. Questions left without a fitting answer get a default answer and are
 * also listed as unanswered.
 */
#include "platform/testing/ScriptedUi.h"
#include "platform/testing/RecordingLauncher.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(ScriptedUi, QuestionsTakeScriptedAnswersAndPlainMessagesDoNot) {
    ScriptedUi ui;
    // askYesNo takes No and askYesNoCancel takes Cancel; showMessage uses neither.
    ui.queueAnswer(Answer::No);
    ui.queueAnswer(Answer::Cancel);

    ui.showMessage("DBF_UTIL chyba:", "Nelze otevřít soubor", MessageIcon::Stop);
    EXPECT_FALSE(ui.askYesNo("Tressla dotaz !", "Smazat?"));
    EXPECT_EQ(ui.askYesNoCancel("Tressla dotaz !", "Uložit?"), Answer::Cancel);

    // All three calls are recorded, the plain message with the default Ok button.
    ASSERT_EQ(ui.messages().size(), 3u);
    EXPECT_EQ(ui.messages()[0].title, "DBF_UTIL chyba:");
    EXPECT_EQ(ui.messages()[0].icon, MessageIcon::Stop);
    EXPECT_EQ(ui.messages()[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(ui.messages()[1].text, "Smazat?");
    EXPECT_EQ(ui.messages()[1].icon, MessageIcon::Question);
    EXPECT_EQ(ui.messages()[1].answer, Answer::No);
    EXPECT_TRUE(ui.unansweredQuestions().empty());
    EXPECT_EQ(ui.pendingAnswers(), 0u);
}

TEST(ScriptedUi, UnscriptedQuestionsAreRecordedAndGetTheDefault) {
    ScriptedUi ui;
    EXPECT_FALSE(ui.askYesNo("t", "first"));
    // With nothing queued, a question gets the negative answer (false, Cancel) and is recorded as
    // unanswered.
    EXPECT_EQ(ui.message("t", "second", MessageIcon::None, MessageButtons::OkCancel), Answer::Cancel);
    ui.queueAnswer(Answer::Yes); // does not fit an OK/Cancel box
    // Yes does not fit OK/Cancel: it is used up (pendingAnswers is 0 below), and the question is
    // handled as unscripted, giving Cancel.
    EXPECT_EQ(ui.message("t", "third", MessageIcon::None, MessageButtons::OkCancel), Answer::Cancel);
    // From here on, unscripted questions get the positive answer but still count as unanswered,
    // which makes five in all.
    ui.acceptUnscripted(true);
    EXPECT_TRUE(ui.askYesNo("t", "fourth"));
    EXPECT_EQ(ui.message("t", "fifth", MessageIcon::None, MessageButtons::OkCancel), Answer::Ok);

    ASSERT_EQ(ui.unansweredQuestions().size(), 5u);
    EXPECT_EQ(ui.unansweredQuestions()[2].text, "third");
    EXPECT_EQ(ui.pendingAnswers(), 0u);
}

TEST(ScriptedUi, DialogsAnswerFromTheirQueuesAndCancelWhenUnscripted) {
    ScriptedUi ui;
    ui.queueOpenFileName("/w/a.dwg");
    ui.queueOpenFileName(std::nullopt);
    ui.queueFolder("/archive");

    const FileDialogRequest request{"Open", "Tables (*.dbf) |*.dbf||", "/w", ""};
    EXPECT_EQ(ui.openFileName(request), "/w/a.dwg");
    EXPECT_EQ(ui.openFileName(request), std::nullopt);
    EXPECT_EQ(ui.unscriptedDialogs(), 0);
    // A dialog with an empty queue returns nullopt and counts in unscriptedDialogs; a queued
    // nullopt counts as a scripted cancel.
    EXPECT_EQ(ui.saveFileName(request), std::nullopt);
    EXPECT_EQ(ui.unscriptedDialogs(), 1);
    EXPECT_EQ(ui.pickFolder("Archive", "/home"), "/archive");

    ASSERT_EQ(ui.openFileRequests().size(), 2u);
    EXPECT_EQ(ui.openFileRequests()[0].filter, "Tables (*.dbf) |*.dbf||");
    ASSERT_EQ(ui.folderRequests().size(), 1u);
    EXPECT_EQ(ui.folderRequests()[0].initialFolder, "/home");
}

TEST(ScriptedUi, CountsWaitCursorUse) {
    ScriptedUi ui;
    {
        // Each WaitCursor raises waitDepth while it lives and lowers it when destroyed, so nested
        // ones add up.
        WaitCursor outer(ui);
        WaitCursor inner(ui);
        EXPECT_EQ(ui.waitDepth(), 2);
    }
    EXPECT_EQ(ui.waitBegins(), 2);
    EXPECT_EQ(ui.waitEnds(), 2);
    EXPECT_EQ(ui.waitDepth(), 0);
}

TEST(RecordingLauncher, RecordsRequestsAndReportsTheConfiguredResult) {
    RecordingLauncher launcher;
    EXPECT_TRUE(launcher.start({"Grido", {"/p/a.dbf"}, ""}));
    // The new result applies to later starts, and a failing start is still recorded.
    launcher.setSucceeds(false);
    EXPECT_FALSE(launcher.start({"acad", {}, "/w"}));
    ASSERT_EQ(launcher.requests().size(), 2u);
    EXPECT_EQ(launcher.requests()[0].arguments, std::vector<std::string>{"/p/a.dbf"});
    EXPECT_EQ(launcher.requests()[1].workingFolder, "/w");
}

} // namespace
