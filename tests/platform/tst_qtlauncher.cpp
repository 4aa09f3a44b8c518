#include "platform/qt/QtLauncher.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using platform::CodePage;
using platform::LaunchRequest;
using platform::QtLauncher;

// A stand-in for an outside program: a shell script that writes its
// arguments, one per line, and its working folder into files beside itself,
// then a marker file once both are complete.
class TestQtLauncher : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // A new QTemporaryDir for each case; resetting the pointer deletes the previous one, which
        // removes its folder and whatever the last case left there.
        folder_.reset(new QTemporaryDir);
        QVERIFY(folder_->isValid());
        QVERIFY(QDir(folder_->path()).mkdir("work dir"));
        writeStandIn("standin");
    }

    void argumentsArriveUnchangedAndProgramRunsInTheWorkingFolder() {
        QtLauncher launcher(CodePage::Windows1250);
        LaunchRequest request;
        request.program = path("standin");
        // An argument with quotes, a semicolon and a shell command, which any shell parsing would
        // split or run. Code-page bytes, expected back as UTF-8. An empty argument, which must
        // still arrive as its own empty line.
        request.arguments = {"a \"quoted\" text; echo injected", "\x8Elu\x9D", ""};
        request.workingFolder = path("work dir");
        QVERIFY(launcher.start(request));

        QVERIFY(waitForOutput());
        QCOMPARE(readFile("args.txt"), QString::fromUtf8("a \"quoted\" text; echo injected\nŽluť\n\n"));
        // pwd -P prints the path with links resolved, so it is compared with the canonical path of
        // the work folder and not with the raw path.
        QCOMPARE(readFile("cwd.txt").trimmed(), QFileInfo(folder_->filePath("work dir")).canonicalFilePath());
    }

    // The Windows default "Grido.exe" starts an executable "Grido".
    void exeEndingFallsBackToTheBareName() {
        QtLauncher launcher(CodePage::Windows1250);
        QVERIFY(launcher.start(LaunchRequest{path("standin.EXE"), {"x"}, path("work dir")}));
        QVERIFY(waitForOutput());
        QCOMPARE(readFile("args.txt"), QString("x\n"));
    }

    void programIsFoundByPathLetterCaseAndOnPath() {
        const QtLauncher launcher(CodePage::Windows1250);
        const QString standIn = folder_->filePath("standin");
        // A different letter case and an added ".exe" ending must both resolve to the script's
        // real file name.
        QCOMPARE(launcher.resolveProgram(path("STANDIN")), standIn);
        QCOMPARE(launcher.resolveProgram(path("StandIn.exe")), standIn);

        // A Windows program copied along with the installation is passed over
        // for the native one beside it.
        QFile windowsProgram(folder_->filePath("standin.exe"));
        QVERIFY(windowsProgram.open(QIODevice::WriteOnly));
        windowsProgram.write("MZ\x90\x00");
        windowsProgram.close();
        QVERIFY(windowsProgram.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
        QCOMPARE(launcher.resolveProgram(path("standin.exe")), standIn);

        const QByteArray oldPath = qgetenv("PATH");
        // The folder goes first on PATH, so that bare names are looked up there before anywhere
        // else; the old PATH is put back afterwards.
        qputenv("PATH", folder_->path().toUtf8() + ":" + oldPath);
        QCOMPARE(launcher.resolveProgram("standin.exe"), standIn);
        QCOMPARE(launcher.resolveProgram("standin"), standIn);
        qputenv("PATH", oldPath);
    }

    void missingProgramOrFolderDoesNotStart() {
        QtLauncher launcher(CodePage::Windows1250);
        // Four refusals: a program file that does not exist, a bare name found on no PATH entry, a
        // working folder that does not exist, and an empty program.
        QVERIFY(!launcher.start(LaunchRequest{path("nothing.exe"), {}, ""}));
        QVERIFY(!launcher.start(LaunchRequest{"no-such-program-anywhere", {}, ""}));
        QVERIFY(!launcher.start(LaunchRequest{path("standin"), {}, path("missing folder")}));
        QVERIFY(!launcher.start(LaunchRequest{"", {}, ""}));
    }

private:
    std::string path(const char *name) const { return folder_->filePath(name).toStdString(); }

    void writeStandIn(const QString &name) {
        const QString out = folder_->path();
        QFile script(folder_->filePath(name));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The folder path is placed inside single quotes in the script, so a path with spaces
        // stays one word for the shell.
        script.write(QString("#!/bin/sh\n"
                             "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1/args.txt'\n"
                             "pwd -P > '%1/cwd.txt'\n"
                             "touch '%1/done'\n")
                         .arg(out)
                         .toUtf8());
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    bool waitForOutput() {
        // Waits up to 10 seconds, checking every 20 ms. The final exists check gives the result
        // whether the loop ended on the marker or on the deadline.
        const QDeadlineTimer deadline(10000);
        while (!QFileInfo::exists(folder_->filePath("done")) && !deadline.hasExpired())
            QTest::qWait(20);
        return QFileInfo::exists(folder_->filePath("done"));
    }

    QString readFile(const char *name) const {
        QFile file(folder_->filePath(name));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll());
    }

    std::unique_ptr<QTemporaryDir> folder_;
};

QTEST_GUILESS_MAIN(TestQtLauncher)
#include "tst_qtlauncher.moc"
