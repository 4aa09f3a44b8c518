// Every writing operation of Grido's core, run with a failure at each of its
// file-system calls in turn (see platform/testing/FaultSweep.h): the user is
// told, nothing that existed is damaged, nothing is left behind.

#include "EditorTestSupport.h"

#include "editor/core/CommandLine.h"
#include "editor/core/EditorDocument.h"
#include "editor/core/EditorSettings.h"
#include "platform/testing/FaultPlan.h"
#include "platform/testing/FaultSweep.h"
#include "platform/testing/ScriptedUi.h"

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using platform::OperationOutcome;
using platform::WriteOperation;

constexpr auto kCp = platform::CodePage::Windows1250;

const dbf::DbfTable kLayout = editortest::layoutOf({"NAZEV:C:40", "CENA:N:10:2"});

// Enough rows (about 1.5 MB) for a save to write in several pieces.
std::vector<std::vector<std::string>> numberedRows(int count) {
    std::vector<std::vector<std::string>> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back({"row " + std::to_string(i), std::to_string(i) + ".5"});
    return rows;
}

// Grido's core over a fresh folder: the table "t.dbf" open (its lock
// taken), the block clipboard's folder "system" holding an older clipboard
// file, the Windows folder "windows" holding "Grido.ini".
struct Grido {
    explicit Grido(const fs::path &root) : root(root) {
        fs::create_directories(root / "system");
        fs::create_directories(root / "windows");
        editortest::writeTable(path("t.dbf"), kLayout, numberedRows(30000));
        editortest::writeFile(path("system/gridoclip.tmp"), "1 1\r\nOLD C 3 0 0\r\n abc\r\n");
        editortest::writeFile(
            path("windows/Grido.ini"),
            "; by hand\r\n[Recent File List]\r\nFile1=x.dbf\r\n[grido]\r\nPointsLeft=30\r\n");
        doc = std::make_unique<editor::EditorDocument>(ui, path("system"), kCp);
        EXPECT_TRUE(doc->loadTable(path("t.dbf")));
        ui.clearRecords();
    }

    std::string path(const std::string &relative) const { return (root / relative).string(); }

    // Success only when the operation said so and told the user nothing.
    OperationOutcome outcome(bool returned) const {
        OperationOutcome result;
        for (const auto &message : ui.messages())
            result.told.push_back(message.text);
        result.succeeded = returned && result.told.empty();
        return result;
    }

    void markBlock(int first, int last) {
        doc->model().setBlockStart(first);
        doc->model().setBlockEnd(last);
        doc->model().showBlock();
    }

    fs::path root;
    platform::ScriptedUi ui;
    std::unique_ptr<editor::EditorDocument> doc;
};

using Setup = std::function<void(Grido &)>;

// A row: `setup` completes the fixture, `run` is the operation.
WriteOperation onGrido(std::string name, Setup setup, std::function<OperationOutcome(Grido &)> run,
                       WriteOperation::Steps steps = WriteOperation::Steps::AllOrNothing) {
    WriteOperation operation;
    operation.name = std::move(name);
    operation.steps = steps;
    operation.prepare = [setup, run](const fs::path &root) {
        auto grido = std::make_shared<Grido>(root);
        if (setup) setup(*grido);
        return [grido, run] { return run(*grido); };
    };
    return operation;
}

void markBlock(Grido &g) {
    g.markBlock(2, 9000);
}

// Cut must keep the rows unless the clipboard file holds them.
OperationOutcome cutBlock(Grido &g) {
    const int rows = g.doc->model().rowCount();
    const bool cut = g.doc->cutBlock();
    OperationOutcome result = g.outcome(cut);
    if (!cut && g.doc->model().rowCount() != rows)
        result.inconsistency = "rows cut without the clipboard file";
    return result;
}

// A Save As that fails keeps the document on its table, with its lock.
OperationOutcome saveAs(Grido &g) {
    const bool saved = g.doc->saveAs(g.path("u.dbf"));
    OperationOutcome result = g.outcome(saved);
    if (!saved && (g.doc->tablePath() != g.path("t.dbf") || !editortest::fileExists(g.path("t.key"))))
        result.inconsistency = "a failed Save As left the table or its lock";
    return result;
}

// A CSV file for the table, and the table closed.
void prepareCsv(Grido &g) {
    g.doc->close();
    std::string csv = "NAZEV,CENA\r\n";
    for (int i = 1; i <= 20000; ++i)
        csv += "imported " + std::to_string(i) + "," + std::to_string(i) + "\r\n";
    editortest::writeFile(g.path("in.csv"), csv);
}

// "Grido --from-csv": what it tells is its standard error.
OperationOutcome fromCsv(Grido &g) {
    std::ostringstream out, err;
    bool handled = false;
    const int status =
        editor::runCommandLine({"--from-csv", g.path("in.csv"), g.path("t.dbf")}, out, err, handled);
    OperationOutcome result;
    result.succeeded = status == 0 && err.str().empty();
    if (!err.str().empty()) result.told.push_back(err.str());
    return result;
}

const std::vector<WriteOperation> &operations() {
    static const std::vector<WriteOperation> table = {
        onGrido("Save", {},
                [](Grido &g) {
                    g.doc->model().setCellText(2, 1, "changed");
                    return g.outcome(g.doc->save());
                }),
        // Save As takes the new table's lock, writes the table and gives up
        // the old lock: a lock that cannot be taken or given up is told, and
        // the table is saved all the same.
        onGrido("Save As a new table", {}, saveAs, WriteOperation::Steps::OneByOne),
        onGrido(
            "Save As over another table",
            [](Grido &g) {
                editortest::writeTable(g.path("u.dbf"), kLayout, {{"other", "1"}});
            },
            saveAs, WriteOperation::Steps::OneByOne),
        onGrido("Copy to the block clipboard", markBlock,
                [](Grido &g) { return g.outcome(g.doc->copyBlock()); }),
        onGrido("Cut to the block clipboard", markBlock, cutBlock),
        onGrido("Close (the lock file goes)", {}, [](Grido &g) { return g.outcome(g.doc->close()); }),
        // The table is replaced before the lock file goes; a lock file that
        // cannot be removed is told after the table was written.
        onGrido("--from-csv", prepareCsv, fromCsv, WriteOperation::Steps::OneByOne),
        onGrido("Grido.ini: the print margins at exit", {},
                [](Grido &g) {
                    editor::EditorSettings settings = editor::EditorSettings::read(g.path("windows"), kCp);
                    settings.pointsLeft = 11;
                    settings.pointsBottom = 14;
                    return g.outcome(settings.saveMargins(g.path("windows"), kCp, g.ui));
                }),
    };
    return table;
}

class GridoWriteFaults : public testing::TestWithParam<std::size_t> {};

TEST_P(GridoWriteFaults, EveryFailureIsToldAndLosesNothing) {
    const WriteOperation &operation = operations()[GetParam()];
    const platform::SweepReport report = platform::sweepWriteFailures(operation);
    EXPECT_EQ(report.faults, std::vector<std::string>{});
    EXPECT_GT(report.points(), 0);
    std::cout << platform::describe(operation.name, report) << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Operations, GridoWriteFaults, testing::Range<std::size_t>(0, operations().size()),
                         [](const testing::TestParamInfo<std::size_t> &info) {
                             std::string name;
                             for (char c : operations()[info.param].name)
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

// A save that fails after the file was opened says why below the
// open-failure text; one that could not open says nothing more.
TEST(GridoWriteFailureMessages, TheReasonFollowsAFailureAfterOpening) {
    struct Case {
        platform::FsCall kind;
        int nth;
        int error;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {platform::FsCall::Create, 2, 0, ""},
        {platform::FsCall::Write, 1, 0, "\nZápis se nezdařil: na disku není dost místa."},
        {platform::FsCall::Write, 3, EFBIG, "\nZápis se nezdařil: soubor by byl větší, než systém dovoluje."},
        {platform::FsCall::Flush, 1, 0, "\nZápis se nezdařil: chyba čtení nebo zápisu na disku."},
        {platform::FsCall::Rename, 1, 0, "\nZápis se nezdařil: přístup byl odepřen."},
        {platform::FsCall::Write, 1, EDQUOT, "\nZápis se nezdařil: je vyčerpána disková kvóta."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(platform::FaultPlan::name(c.kind) + std::to_string(c.nth));
        editortest::TempDir dir;
        Grido g(dir.path());
        {
            platform::FaultPlan plan(c.kind, c.nth, c.error);
            EXPECT_FALSE(g.doc->save());
        }
        ASSERT_EQ(g.ui.messages().size(), 1u);
        EXPECT_EQ(g.ui.messages()[0].text,
                  platform::toCodePage(
                      "Nelze otevřít soubor " + g.path("t.dbf") + " v režimu wb !" + c.reason, kCp));
    }
}

TEST(GridoWriteFailureMessages, ALockFileThatCannotGoIsToldWithItsReason) {
    editortest::TempDir dir;
    Grido g(dir.path());
    {
        platform::FaultPlan plan(platform::FsCall::Remove, 1);
        EXPECT_FALSE(g.doc->close());
    }
    ASSERT_EQ(g.ui.messages().size(), 1u);
    EXPECT_EQ(g.ui.messages()[0].text,
              platform::toCodePage(
                  "Soubor zámku " + g.path("t.key") + " nelze smazat !\nDůvod: přístup byl odepřen.", kCp));
}

} // namespace
