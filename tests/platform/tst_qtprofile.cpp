/*
 * Checks QtProfile, which keeps the program's settings in a text file under the location QSettings
 * uses for user settings. The tests cover where the file lies, reading hand-edited values byte for
 * byte, writes that keep every other line, code-page text, a missing versus an empty value, write
 * failures, and batches. Before each case, init points the QSettings user-scope native path at a
 * fresh temporary folder, so the profile's default file lies there. A batch failure is forced with
 * a FaultPlan on the flush.
 */
#include "platform/qt/QtProfile.h"
#include "platform/testing/FaultPlan.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using platform::CodePage;
using platform::QtProfile;

namespace {

// Gives an empty QByteArray when the file cannot be opened, so a missing file compares equal to
// empty content.
QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFileBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    // The QFile closes when it goes out of scope, so the bytes are in the file by the time the
    // helper returns.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// Each test case points the settings at a fresh temporary folder, so no test
// reads or writes the settings of the user who runs it.
class TestQtProfile : public QObject {
    Q_OBJECT

private slots:
    void init() {
        folder_.reset(new QTemporaryDir);
        QVERIFY(folder_->isValid());
        // Every native-format user settings file opened later in this process is looked up under
        // this folder. Setting it in init gives each case its own folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_->path());
    }

    void theFileIsWhereQtKeepsTheProgramsSettings() {
        QtProfile profile(CodePage::Windows1250);
        // The expected path shows the profile taking QSettings' layout under the set path: a
        // subfolder, then a .conf file.
        QCOMPARE(profile.filePath(), folder_->filePath("Kolbin 92/TresslaRuvane.conf"));
        QVERIFY(profile.writeInt("Main", "ArProfese", -12));
        // The write gives LF line ends and no blank line. A second profile object reads -12 back,
        // so the value comes from the file and not from the first object.
        QCOMPARE(fileBytes(profile.filePath()), QByteArray("[Main]\nArProfese=-12\n"));
        QCOMPARE(QtProfile(CodePage::Windows1250).readInt("Main", "ArProfese"), std::optional<int>(-12));
    }

    // A file edited by hand reads exactly as typed, whatever the value holds.
    void handEditedValuesReadExactlyAsTyped_data() {
        QTest::addColumn<QString>("key");
        // A null QByteArray in this column marks a key that must not be found at all.
        QTest::addColumn<QByteArray>("expected"); // windows-1250 bytes
        QTest::newRow("comma") << "User" << QByteArray("Kolbin 92 s.r.o., Brno");
        QTest::newRow("comma in a path") << "PathProject" << QByteArray("/srv/a,b/Project");
        QTest::newRow("backslashes") << "PathAcad" << QByteArray("C:\\Program Files\\Acad.exe");
        QTest::newRow("quotes") << "AcadCfg" << QByteArray("\"/p\" \\\"x\\\" 'y'");
        QTest::newRow("leading and trailing blanks") << "PathTmp" << QByteArray("   /tmp/lead  ");
        QTest::newRow("letters of the code page")
            << "Profese" << QByteArray("\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2");
        QTest::newRow("equals sign and semicolon") << "IcadCfg" << QByteArray("a=b; c");
        QTest::newRow("empty") << "CurrProd" << QByteArray("");
        QTest::newRow("key in another case, blanks around it") << "JazykovaVerze" << QByteArray("Cz");
        QTest::newRow("first of two") << "Excel" << QByteArray("first");
        // PathCalc exists only under [Other], so reading it from [Main] must give nullopt.
        QTest::newRow("other section") << "PathCalc" << QByteArray();
    }

    void handEditedValuesReadExactlyAsTyped() {
        QFETCH(QString, key);
        QFETCH(QByteArray, expected);
        QtProfile profile(CodePage::Windows1250);
        QDir().mkpath(folder_->filePath("Kolbin 92"));
        // The file is written fresh for each data row, with CRLF line ends, a comment line and
        // Excel given twice, all of which the write-back check below must keep.
        writeFileBytes(profile.filePath(), "; settings of the office\r\n"
                                           "[Main]\r\n"
                                           "User=Kolbin 92 s.r.o., Brno\r\n"
                                           "PathProject=/srv/a,b/Project\r\n"
                                           "PathAcad=C:\\Program Files\\Acad.exe\r\n"
                                           "AcadCfg=\"/p\" \\\"x\\\" 'y'\r\n"
                                           "PathTmp=   /tmp/lead  \r\n"
                                           "Profese=Žluťoučký kůň\r\n"
                                           "IcadCfg=a=b; c\r\n"
                                           "CurrProd=\r\n"
                                           "  jazykovaverze =Cz\r\n"
                                           "Excel=first\r\n"
                                           "Excel=second\r\n"
                                           "[Other]\r\n"
                                           "PathCalc=elsewhere\r\n");
        const std::optional<std::string> value = profile.readText("Main", key.toStdString());
        // For a key that must be missing, the write-back check is skipped.
        if (expected.isNull()) {
            QVERIFY(!value);
            return;
        }
        QVERIFY(value);
        QCOMPARE(QByteArray::fromStdString(*value), expected);
        // Writing the value back keeps the file as it was, byte for byte.
        const QByteArray before = fileBytes(profile.filePath());
        // Writing the same value back must leave every byte in place, including the CRLF ends, the
        // comment and the second Excel line.
        QVERIFY(profile.writeText("Main", key.toStdString(), *value));
        QCOMPARE(fileBytes(profile.filePath()), before);
    }

    // What the program writes is read back by the same rule, and the other
    // lines of the file stay.
    void writtenValuesComeBackAndOtherLinesStay() {
        QtProfile profile(CodePage::Windows1250);
        QDir().mkpath(folder_->filePath("Kolbin 92"));
        writeFileBytes(profile.filePath(), "# kept\n[Main]\nPathMain=/opt/x\n\n[Later]\nA=1\n");
        const std::string values[] = {"Kolbin 92 s.r.o., Brno",
                                      "C:\\Program Files\\Acad.exe",
                                      "\"quoted\"",
                                      "  lead",
                                      "\x8Elu\x9D",
                                      ""};
        int i = 0;
        // The expected file shows that new keys are appended after the last line of [Main], before
        // the blank line that comes ahead of [Later].
        for (const std::string &value : values)
            QVERIFY(profile.writeText("Main", "Key" + std::to_string(i++), value));
        QVERIFY(profile.writeText("Main", "PathMain", "/opt/y, z"));
        // A section that does not exist yet is added at the end of the file.
        QVERIFY(profile.writeText("New", "Key", "v"));
        // A separate reader object, so that the values are read from the file and not from the
        // writer.
        const QtProfile reader(CodePage::Windows1250);
        i = 0;
        for (const std::string &value : values)
            QCOMPARE(reader.readText("Main", "Key" + std::to_string(i++)), std::optional<std::string>(value));
        QCOMPARE(QString::fromUtf8(fileBytes(profile.filePath())),
                 QString::fromUtf8(
                     "# kept\n[Main]\nPathMain=/opt/y, z\nKey0=Kolbin 92 s.r.o., Brno\n"
                     "Key1=C:\\Program Files\\Acad.exe\nKey2=\"quoted\"\nKey3=  lead\nKey4=Žluť\nKey5=\n"
                     "\n[Later]\nA=1\n[New]\nKey=v\n"));
        // A line break cannot be stored and changes nothing.
        QVERIFY(!profile.writeText("Main", "PathMain", "a\nb"));
        QCOMPARE(reader.readText("Main", "PathMain"), std::optional<std::string>("/opt/y, z"));
    }

    void aFileInTheCodePageIsReadInIt() {
        const QString path = folder_->filePath("cp1250.conf");
        // The value bytes are in the code page, not UTF-8, and must read back as the same bytes.
        writeFileBytes(path, "[Main]\nUser=\x8Elu\x9D\n");
        QCOMPARE(QtProfile::atPath(CodePage::Windows1250, path).readText("Main", "User"),
                 std::optional<std::string>("\x8Elu\x9D"));
    }

    void missingKeyIsNulloptEmptyValueIsEmpty() {
        QtProfile profile(CodePage::Windows1252);
        QCOMPARE(profile.readText("Main", "PathCalc"), std::optional<std::string>());
        QCOMPARE(profile.readInt("Main", "ArProfese"), std::optional<int>());
        QVERIFY(profile.writeText("Main", "PathCalc", ""));
        QCOMPARE(profile.readText("Main", "PathCalc"), std::optional<std::string>(""));
        // An empty value is not a number, so readInt gives nullopt rather than 0.
        QCOMPARE(profile.readInt("Main", "PathCalc"), std::optional<int>());
        // The same key in a section that does not exist is not found.
        QCOMPARE(profile.readText("Other", "PathCalc"), std::optional<std::string>());
    }

    void aFileThatCannotBeWrittenReportsIt() {
        // The settings folder is a file: nothing can be written below it.
        writeFileBytes(folder_->filePath("blocked"), "x");
        QtProfile profile =
            QtProfile::atPath(CodePage::Windows1250, folder_->filePath("blocked/TresslaRuvane.conf"));
        QVERIFY(!profile.writeText("Main", "User", "x"));
    }

    // The writes of a batch reach the file in one rewrite: a failure of it
    // leaves every value as it was, and the batch reports it.
    void aBatchIsWrittenWholeOrNotAtAll() {
        const QString path = folder_->filePath("batch.conf");
        writeFileBytes(path, "; mine\n[Main]\nUser=Novak\n");
        QtProfile profile = QtProfile::atPath(CodePage::Windows1250, path);
        // The same profile is batched twice, first with the flush failing and then without a
        // fault. Within a batch, each write returns true while the file stays untouched; endBatch
        // does the one rewrite and returns whether it worked.
        for (const bool failing : {true, false}) {
            std::optional<platform::FaultPlan> plan;
            // The optional holds the plan for one loop pass only, so only the first round has a
            // fault.
            if (failing) plan.emplace(platform::FsCall::Flush, 1);
            profile.beginBatch();
            QVERIFY(profile.writeText("Main", "User", "Dvorak"));
            QVERIFY(profile.writeInt("Main", "ArProfese", 3));
            QCOMPARE(fileBytes(path), QByteArray("; mine\n[Main]\nUser=Novak\n"));
            QCOMPARE(profile.endBatch(), !failing);
        }
        // After the failed round and then the good one, the file holds the good round's values
        // with the comment kept, and the folder, hidden files included, holds nothing else.
        QCOMPARE(fileBytes(path), QByteArray("; mine\n[Main]\nUser=Dvorak\nArProfese=3\n"));
        QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"batch.conf"});
    }

private:
    std::unique_ptr<QTemporaryDir> folder_;
};

QTEST_GUILESS_MAIN(TestQtProfile)
#include "tst_qtprofile.moc"
