// The recent-file list kept in "Grido.ini".

#include "editor/qt/RecentFileList.h"
#include "platform/testing/FaultPlan.h"
#include "platform/testing/FaultSweep.h"
#include "platform/testing/ScriptedUi.h"

#include <fstream>
#include <iostream>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using editor::RecentFileList;

class RecentFileListTest : public QObject {
    Q_OBJECT

private slots:
    void keepsTheNewestFourAndTheRestOfTheFile();
    void removesAFileAndRereadsTheList();
    void aFailedWriteIsToldOnceAndKeepsTheFile();

private:
    // Reads the file through a new list object, so a match shows that the entries were written to
    // disk and not just kept in memory.
    static std::vector<std::string> reread(const std::string &ini)
    {
        RecentFileList list(ini, platform::CodePage::Windows1250);
        list.read();
        return list.files();
    }
};

void RecentFileListTest::keepsTheNewestFourAndTheRestOfTheFile()
{
    QTemporaryDir dir;
    const QString iniPath = dir.filePath(QStringLiteral("Grido.ini"));
    {
        QFile file(iniPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The other keys in the [grido] section must survive the list's writes untouched.
        file.write("[grido]\r\nPointsLeft=70\r\nFileHelp=/d/menu.mnu\r\n");
    }
    const std::string ini = iniPath.toStdString();
    RecentFileList list(ini, platform::CodePage::Windows1250);
    list.read();
    QVERIFY(list.files().empty());
    // The list keeps the newest first and only four entries. A second c.dbf moves to the front
    // instead of appearing twice, and a.dbf, the oldest, falls off.
    for (const char *path : {"/d/a.dbf", "/d/b.dbf", "/d/c.dbf", "/d/d.dbf", "/d/e.dbf", "/d/c.dbf"})
        list.add(path);
    const std::vector<std::string> expected = {"/d/c.dbf", "/d/e.dbf", "/d/d.dbf", "/d/b.dbf"};
    QCOMPARE(list.files(), expected);
    QCOMPARE(reread(ini), expected);

    QFile file(iniPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The existing section stays byte for byte at the top. The list is written as its own section,
    // with File1, File2 and so on in CRLF lines.
    QVERIFY2(text.startsWith("[grido]\r\nPointsLeft=70\r\nFileHelp=/d/menu.mnu\r\n"), text.constData());
    QVERIFY2(text.contains("[Recent File List]\r\nFile1=/d/c.dbf\r\nFile2=/d/e.dbf\r\n"), text.constData());
}

void RecentFileListTest::removesAFileAndRereadsTheList()
{
    QTemporaryDir dir;
    const std::string ini = dir.filePath(QStringLiteral("Grido.ini")).toStdString();
    RecentFileList list(ini, platform::CodePage::Windows1250);
    for (const char *path : {"/d/a.dbf", "/d/b.dbf", "/d/c.dbf"})
        list.add(path);
    // Removing a path that is not in the list changes nothing. Removing b.dbf closes the gap,
    // leaving c and then a.
    list.remove("/d/b.dbf");
    list.remove("/d/missing.dbf");
    const std::vector<std::string> expected = {"/d/c.dbf", "/d/a.dbf"};
    QCOMPARE(list.files(), expected);
    // The freed place is written empty, so no stale entry comes back.
    QCOMPARE(reread(ini), expected);
}

// Every failure of the write keeps "Grido.ini" as it was and is told; a
// second failure in the same run is not told again.
void RecentFileListTest::aFailedWriteIsToldOnceAndKeepsTheFile()
{
    platform::WriteOperation operation;
    operation.name = "Grido.ini: the recent-file list";
    // For each root, prepare writes a fresh Grido.ini with a comment line and returns the step to
    // run. The step reports whether add succeeded and every message the list told the scripted UI.
    operation.prepare = [](const std::filesystem::path &root) {
        const std::string ini = (root / "Grido.ini").string();
        std::ofstream(ini, std::ios::binary) << "; by hand\r\n[grido]\r\nPointsLeft=70\r\n";
        auto ui = std::make_shared<platform::ScriptedUi>();
        auto list = std::make_shared<RecentFileList>(ini, platform::CodePage::Windows1250);
        list->tellFailuresTo(*ui);
        return [ui, list] {
            platform::OperationOutcome outcome;
            outcome.succeeded = list->add("/d/a.dbf");
            for (const auto &message : ui->messages())
                outcome.told.push_back(message.text);
            return outcome;
        };
    };
    // The sweep must find no faults; its description is printed for the test log.
    const platform::SweepReport report = platform::sweepWriteFailures(operation);
    QCOMPARE(report.faults, std::vector<std::string>{});
    std::cout << platform::describe(operation.name, report) << std::endl;

    QTemporaryDir dir;
    platform::ScriptedUi ui;
    RecentFileList list(dir.filePath(QStringLiteral("Grido.ini")).toStdString(),
                        platform::CodePage::Windows1250);
    list.tellFailuresTo(ui);
    for (const char *path : {"/d/a.dbf", "/d/b.dbf"}) {
        // Each pass installs a FaultPlan on FsCall::Create that ends with the pass. Both adds
        // fail, but only the first failure is told, and once the plans are gone add works again.
        platform::FaultPlan plan(platform::FsCall::Create, 1);
        QVERIFY(!list.add(path));
    }
    QCOMPARE(ui.messages().size(), std::size_t(1));
    QVERIFY(list.add("/d/c.dbf"));
}

QTEST_GUILESS_MAIN(RecentFileListTest)
#include "RecentFileListTest.moc"
