#include "platform/qt/QtProfile.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using platform::CodePage;
using platform::QtProfile;

// Each test case points the native settings at a fresh temporary folder, so
// no test reads or writes the settings of the user who runs it.
class TestQtProfile : public QObject {
    Q_OBJECT

private slots:
    void init() {
        folder_.reset(new QTemporaryDir);
        QVERIFY(folder_->isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_->path());
    }

    void textAndIntegerComeBackAsWritten() {
        QtProfile profile(CodePage::Windows1250);
        const std::string czech = "\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2"; // Žluťoučký kůň
        QVERIFY(profile.writeText("Main", "User", czech));
        QVERIFY(profile.writeText("Main", "PathProject", "C:\\Program Files\\x"));
        QVERIFY(profile.writeInt("Main", "ArProfese", -12));

        const QtProfile reader(CodePage::Windows1250);
        QCOMPARE(reader.readText("Main", "User"), std::optional<std::string>(czech));
        QCOMPARE(reader.readText("Main", "PathProject"), std::optional<std::string>("C:\\Program Files\\x"));
        QCOMPARE(reader.readInt("Main", "ArProfese"), std::optional<int>(-12));
    }

    // The store holds Unicode text under the expected organisation and
    // application, so other tools read it as any Qt settings.
    void storeHoldsUnicodeTextUnderTheProgramsName() {
        QtProfile profile(CodePage::Windows1250);
        QVERIFY(profile.writeText("Main", "User", "\x8Elu\x9D"));
        QVERIFY(profile.writeInt("Main", "ArProfese", 1));
        QVERIFY(QFileInfo::exists(folder_->filePath("Kolbin 92/TresslaRuvane.conf")));

        const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Kolbin 92", "TresslaRuvane");
        QCOMPARE(settings.value("Main/User").toString(), QString::fromUtf8("Žluť"));
        QCOMPARE(settings.value("Main/ArProfese").userType(), QMetaType::QString);
    }

    void missingKeyIsNulloptEmptyValueIsEmpty() {
        QtProfile profile(CodePage::Windows1252);
        QCOMPARE(profile.readText("Main", "PathCalc"), std::optional<std::string>());
        QCOMPARE(profile.readInt("Main", "ArProfese"), std::optional<int>());
        QVERIFY(profile.writeText("Main", "PathCalc", ""));
        QCOMPARE(profile.readText("Main", "PathCalc"), std::optional<std::string>(""));
        QCOMPARE(profile.readInt("Main", "PathCalc"), std::optional<int>());
        QCOMPARE(profile.readText("Other", "PathCalc"), std::optional<std::string>());
    }

private:
    std::unique_ptr<QTemporaryDir> folder_;
};

QTEST_GUILESS_MAIN(TestQtProfile)
#include "tst_qtprofile.moc"
