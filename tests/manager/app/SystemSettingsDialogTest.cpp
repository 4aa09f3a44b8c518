/*
 * Drives the Qt settings dialog through real widget events and checks what reaches the shared
 * Settings, the model and the in-memory profile. Each test builds a fresh Context, whose members
 * are declared in the order they depend on one another: the settings come before the model that
 * edits them, and the language, profile and scripted UI come before the dialog that uses them.
 * Typed text reaches the model at once. OK writes the profile and Cancel writes nothing, but a CAD
 * radio click has already changed the settings before either. File and folder pickers are answered
 * from queues in the scripted UI, which also records every message shown.
 */
#include "manager/app/qt/CSystemSettingsDlg.h"
#include "manager/lang/LanguageBuild.h"
#include "platform/testing/ScriptedUi.h"

#include "tests/manager/context/MemoryProfile.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using manager::SettingsField;

// The settings dialog's widgets over its model, with a settings store in memory
// and scripted file dialogs.
class SystemSettingsDialogTest : public QObject {
    Q_OBJECT

private:
    // Members are built in declaration order, so the settings and the model exist before the
    // dialog's constructor receives them; reordering the fields would pass the dialog objects not
    // yet built.
    struct Context {
        manager::Settings settings;
        manager::LanguageBuild language;
        MemoryProfile profile;
        platform::ScriptedUi ui;
        manager::SystemSettingsModel model;
        manager::CSystemSettingsDlg dialog;

        // Czech is the default build, matching the language code set in initialSettings; the
        // English test passes Language::En while the stored code stays Cz.
        explicit Context(manager::Language lang = manager::Language::Cz)
            : settings(initialSettings()), language(lang), model(settings),
              dialog(model, language, profile, ui) {}

        // Defaults come from a program folder of /opt/tr, so folders such as Working and Tmp come
        // out as /opt/tr/Working and /opt/tr/Tmp, as the tests below expect.
        static manager::Settings initialSettings() {
            manager::SettingsEnvironment env;
            env.programFolder = "/opt/tr";
            env.archiveFolder = "/home/u/Archiv";
            manager::Settings s = manager::defaultSettings(env);
            s.languageCode = "Cz";
            return s;
        }
    };

private slots:
    void showsTheSettings() {
        Context c;
        QCOMPARE(c.dialog.edit(SettingsField::WorkingFolder)->text(), "/opt/tr/Working");
        // The user field shows a fixed company text and is read-only.
        QCOMPARE(c.dialog.edit(SettingsField::User)->text(), "Kolbin 92 s.r.o., Brno");
        QVERIFY(!c.dialog.edit(SettingsField::User)->isEnabled());
        // The CAD programs and their parameters can be set on this platform.
        for (SettingsField f : {SettingsField::AcadProgram, SettingsField::AcadParameters,
                                SettingsField::IcadProgram, SettingsField::IcadParameters})
            QVERIFY(c.dialog.edit(f)->isEnabled());
        QVERIFY(c.dialog.browseButton(SettingsField::AcadProgram)->isEnabled());
        QVERIFY(c.dialog.autoCadRadio()->isChecked()); // nothing stored: AutoCAD
        QVERIFY(!c.dialog.intelliCadRadio()->isChecked());
        QCOMPARE(c.dialog.browseButton(SettingsField::DataFolder)->text(), QString::fromUtf8("&Procházet"));
        // The user field has no browse button, so the lookup gives null.
        QVERIFY(!c.dialog.browseButton(SettingsField::User));
    }

    void radioChoiceSurvivesCancel() {
        Context c;
        c.dialog.show();
        // The radio click writes the CAD flavour into the settings at once, before OK or Cancel.
        QTest::mouseClick(c.dialog.intelliCadRadio(), Qt::LeftButton);
        QCOMPARE(c.settings.cadFlavour, std::string("INTELLICAD"));
        // The typed text stays in the model only, so Cancel must leave pathTmp at its default and
        // write nothing to the profile.
        QTest::keyClicks(c.dialog.edit(SettingsField::TmpFolder), "/x");
        QTest::mouseClick(c.dialog.cancelButton(), Qt::LeftButton);
        QCOMPARE(c.dialog.result(), int(QDialog::Rejected));
        QCOMPARE(c.settings.cadFlavour, std::string("INTELLICAD"));
        QCOMPARE(c.settings.pathTmp, std::string("/opt/tr/Tmp"));
        QVERIFY(c.profile.writes.empty());
    }

    void professionFieldTakesOneCharacter() {
        Context c;
        QLineEdit *profession = c.dialog.edit(SettingsField::Profession);
        // Clearing first leaves room for the one allowed character; the widget refuses the second
        // keystroke, and the model holds the same single letter.
        profession->clear();
        QTest::keyClicks(profession, "ZX");
        QCOMPARE(profession->text(), "Z");
        QCOMPARE(c.model.text(SettingsField::Profession), std::string("Z"));
    }

    void okWritesTheKeysInOrderAndMovesTheStructureFolder() {
        Context c;
        c.dialog.show();
        QLineEdit *system = c.dialog.edit(SettingsField::SystemFolder);
        // selectAll makes the typed text replace the default instead of being appended to it.
        system->selectAll();
        QTest::keyClicks(system, "/srv/syst");
        // The accented letter is sent as a key event carrying its text, so the field ends as
        // /srv/systém before it is stored.
        QKeyEvent accented(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("é"));
        QApplication::sendEvent(system, &accented);
        QTest::keyClicks(system, "m");
        // Ticking archive by profession is stored as the integer 1 under ArProfese.
        c.dialog.archiveByProfession()->click();
        QTest::mouseClick(c.dialog.okButton(), Qt::LeftButton);
        QCOMPARE(c.dialog.result(), int(QDialog::Accepted));
        // Twenty keys are written, from PathAcad first to PathProjectf last; the model test checks
        // the full order.
        QCOMPARE(c.profile.writes.size(), std::size_t(20));
        QCOMPARE(c.profile.writes.front(), std::string("PathAcad"));
        QCOMPARE(c.profile.writes.back(), std::string("PathProjectf"));
        // Texts reach the store in the build's code page.
        QCOMPARE(c.profile.texts.at({"Main", "PathMain"}), std::string("/srv/syst\xe9m"));
        QCOMPARE(c.profile.ints.at({"Main", "ArProfese"}), 1);
        // The structure folder follows the new system folder, with /Stru appended.
        QCOMPARE(c.settings.structureFolder, std::string("/srv/syst\xe9m/Stru"));
    }

    // A store that refuses the values is reported with its place; the new
    // values still hold for this run.
    void aFailedWriteIsReported() {
        Context c;
        // Every profile write fails, yet the dialog still closes as accepted.
        c.profile.failWrites = true;
        c.dialog.show();
        QLineEdit *tmp = c.dialog.edit(SettingsField::TmpFolder);
        tmp->selectAll();
        QTest::keyClicks(tmp, "/srv/tmp");
        QTest::mouseClick(c.dialog.okButton(), Qt::LeftButton);
        QCOMPARE(c.dialog.result(), int(QDialog::Accepted));
        // Exactly one message reports the failure in the Czech build's code page and names the
        // configuration file.
        QCOMPARE(c.ui.messages().size(), std::size_t(1));
        QCOMPARE(c.ui.messages()[0].text, std::string("Nastaven\xed nelze ulo\x9e"
                                                      "it do souboru "
                                                      "/home/u/.config/Kolbin 92/TresslaRuvane.conf !\n"
                                                      "Zm\xec"
                                                      "ny plat\xed jen do ukon\xe8"
                                                      "en\xed programu."));
        // The settings in memory keep the new temp folder despite the failed write.
        QCOMPARE(c.settings.pathTmp, std::string("/srv/tmp"));
    }

    void charactersTheCodePageLacksAreRefused() {
        Context c;
        QLineEdit *tmp = c.dialog.edit(SettingsField::TmpFolder);
        tmp->clear();
        QTest::keyClicks(tmp, "/t");
        for (const char *typed : {"\u20ac", "\u0160", "\u4e2d"}) { // euro, S caron, a CJK letter
            // Only the event's text carries the character, so whether it is accepted depends on
            // whether the code page can hold it.
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(typed));
            QApplication::sendEvent(tmp, &key);
        }
        // windows-1250 holds the euro sign and S caron, not the CJK letter.
        QCOMPARE(tmp->text(), QString::fromUtf8("/t\u20ac\u0160"));
    }

    void folderBrowseStoresTheChosenFolder() {
        Context c;
        // Two folder answers are queued in order: a path with a trailing slash, then nullopt for a
        // cancelled picker.
        c.ui.queueFolder(std::string("/d/arch/x/"));
        c.ui.queueFolder(std::nullopt);
        QPushButton *browse = c.dialog.browseButton(SettingsField::ArchiveFolder);
        browse->click();
        // The trailing slash is dropped when the folder is stored.
        QCOMPARE(c.dialog.edit(SettingsField::ArchiveFolder)->text(), "/d/arch/x");
        browse->click(); // cancelled: the field stays
        QCOMPARE(c.dialog.edit(SettingsField::ArchiveFolder)->text(), "/d/arch/x");
        QCOMPARE(c.ui.folderRequests().size(), std::size_t(2));
        QCOMPARE(c.ui.folderRequests().front().title,
                 c.language.text(manager::TextId::BrowseArchiveFolderTitle));
        // The folder picker starts at the folder already in the field.
        QCOMPARE(c.ui.folderRequests().front().initialFolder, std::string("/home/u/Archiv"));

        // The text processor uses a file picker instead, whose initial path is the stored default
        // program name.
        c.ui.queueOpenFileName(std::string("/usr/bin/writer"));
        c.dialog.browseButton(SettingsField::TextProcessor)->click();
        QCOMPARE(c.dialog.edit(SettingsField::TextProcessor)->text(), "/usr/bin/writer");
        QCOMPARE(c.ui.openFileRequests().back().initialPath, std::string("Winword.exe"));
    }

    // Only the texts change with the build; the trailing space in the title is part of the
    // expected text.
    void englishBuildTexts() {
        Context c(manager::Language::En);
        QCOMPARE(c.dialog.windowTitle(), "Setting ");
        QCOMPARE(c.dialog.cancelButton()->text(), "&Cancel");
        QCOMPARE(c.dialog.browseButton(SettingsField::DataFolder)->text(), "&Browse");
        QCOMPARE(c.dialog.archiveByProfession()->text(), "Archive as per discipline code");
    }
};

// QTEST_MAIN supplies the QApplication that the widgets need, and the moc include provides the
// Q_OBJECT code for a class defined in a .cpp file.
QTEST_MAIN(SystemSettingsDialogTest)
#include "SystemSettingsDialogTest.moc"
