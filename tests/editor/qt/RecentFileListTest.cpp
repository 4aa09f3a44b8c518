// The recent-file list kept in "Grido.ini".

#include "editor/qt/RecentFileList.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using editor::RecentFileList;

class RecentFileListTest : public QObject {
    Q_OBJECT

private slots:
    void keepsTheNewestFourAndTheRestOfTheFile();
    void removesAFileAndRereadsTheList();

private:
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
        file.write("[grido]\r\nPointsLeft=70\r\nFileHelp=/d/menu.mnu\r\n");
    }
    const std::string ini = iniPath.toStdString();
    RecentFileList list(ini, platform::CodePage::Windows1250);
    list.read();
    QVERIFY(list.files().empty());
    for (const char *path : {"/d/a.dbf", "/d/b.dbf", "/d/c.dbf", "/d/d.dbf", "/d/e.dbf", "/d/c.dbf"})
        list.add(path);
    const std::vector<std::string> expected = {"/d/c.dbf", "/d/e.dbf", "/d/d.dbf", "/d/b.dbf"};
    QCOMPARE(list.files(), expected);
    QCOMPARE(reread(ini), expected);

    QFile file(iniPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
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
    list.remove("/d/b.dbf");
    list.remove("/d/missing.dbf");
    const std::vector<std::string> expected = {"/d/c.dbf", "/d/a.dbf"};
    QCOMPARE(list.files(), expected);
    // The freed place is written empty, so no stale entry comes back.
    QCOMPARE(reread(ini), expected);
}

QTEST_GUILESS_MAIN(RecentFileListTest)
#include "RecentFileListTest.moc"
