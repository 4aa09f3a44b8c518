/*
 * Drives the manager's job, project and document dialogs, the row picker and the progress dialog,
 * and checks field lengths, enabled controls, code-page conversion of typed text, access keys, tab
 * order, validation messages and the English texts. Each dialog test builds its own Program over
 * the demo installation with job A12 expanded, then a QtUi for the language's code page, a dialog
 * model over the catalogue and the dialog over that model. Message boxes and the picker are modal,
 * so a ModalScript is set up before the click that opens them and answers them. The progress
 * dialog test needs no demo and runs alone.
 */
#include "manager/app/qt/CDocumentDlg.h"
#include "manager/app/qt/CJobDlg.h"
#include "manager/app/qt/CMainFrame.h"
#include "manager/app/qt/CProjectDlg.h"
#include "manager/app/qt/CRowPickerDlg.h"
#include "manager/app/qt/CWVqn14App.h"
#include "manager/app/qt/CWVqn14View.h"
#include "manager/app/qt/CatalogueTreeModel.h"
#include "manager/app/qt/ProgressDialog.h"
#include "manager/app/qt/QtCatalogueDialogs.h"
#include "manager/catalogue/Catalogue.h"
#include "manager/catalogue/DocumentDialogModel.h"
#include "manager/catalogue/JobDialogModel.h"
#include "manager/catalogue/ProjectDialogModel.h"
#include "manager/catalogue/RowPickerModel.h"
#include "platform/qt/QtUi.h"
#include "platform/testing/ScriptedUi.h"

#include "ModalScript.h"
#include "ProgramOverDemo.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <filesystem>
#include <memory>

using manager::CatalogueField;
using F = manager::CatalogueField;

namespace {

// The program over the demo installation with its sample job loaded, so the
// job, project and document layouts are those of the installation's
// templates. Messages of the start go to a scripted Ui; the dialogs under
// test show theirs in real message boxes.
struct Program {
    // over is given the address of startUi, so messages raised while the demo starts are recorded
    // rather than shown.
    explicit Program(manager::Language language) : over(language, &startUi) {
        // ready also needs the project layout to have Cislo, so each test stops at its first
        // QVERIFY when the installation's templates did not load.
        over.expand(over.child(over.jobsRoot(), "A12"));
        ready = over.ready() && over.catalogue().projectLayout().has(F::Cislo);
    }
    manager::Catalogue &catalogue() { return over.catalogue(); }
    const manager::LanguageBuild &language() { return over.language(); }
    std::string folder() { return over.folder().toStdString(); }

    // Declared before over: members are built in declaration order, so startUi already exists when
    // over's constructor uses it.
    platform::ScriptedUi startUi;
    ProgramOverDemo over;
    bool ready = false;
};

// Item texts in index order, for comparing a combo with a literal list.
QStringList comboItems(const QComboBox *combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Every label that has an access key is the buddy of a control, in the order
// the labels were made; a label without one is left out.
QStringList accessKeyLabels(const QWidget &dialog) {
    QStringList texts;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        if (label->text().contains('&') && label->buddy()) texts << label->text();
    return texts;
}

} // namespace

class CatalogueDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void jobDialogControlsFollowTheModel() {
        // A fresh Program per test keeps catalogue changes from one test out of the next.
        Program program(manager::Language::Cz);
        QVERIFY(program.ready);
        platform::QtUi ui(program.language().codePage());
        manager::QtCatalogueDialogs dialogs(program.language(), ui);
        manager::JobDialogModel model(program.catalogue(), manager::DialogMode::New);
        // Only the job dialog gets the QtCatalogueDialogs; its select button opens the row picker.
        manager::CJobDlg dialog(model, dialogs, program.language(), ui);

        // The edits take the template's field lengths; the number comes only
        // from the company list.
        const struct {
            F field;
            int length;
            // False only for Cislo, which is filled from the company list.
            bool enabled;
        } cases[] = {{F::Kod, 10, true},    {F::Cislo, 10, false},   {F::Nazev1, 60, true},
                     {F::Nazev2, 60, true}, {F::Investor, 50, true}, {F::Okres, 30, true},
                     {F::Obec, 30, true},   {F::ZakCislo, 15, true}, {F::ArchCislo, 15, true},
                     {F::OdpProj, 30, true}};
        for (const auto &c : cases) {
            QLineEdit *edit = dialog.edit(c.field);
            QVERIFY2(edit, manager::catalogueFieldName(c.field).data());
            QCOMPARE(edit->maxLength(), c.length);
            QCOMPARE(edit->isEnabled(), c.enabled);
        }
        // The stage combo is editable, and its line edit holds at most 5 characters.
        QCOMPARE(dialog.stageCombo()->lineEdit()->maxLength(), 5);
        QCOMPARE(comboItems(dialog.stageCombo()),
                 QStringList({"KP", "P", "PP", "RP", QString::fromUtf8("ÚP")}));

        // Typing reaches the model at once; a character the code page lacks is refused.
        typeText(dialog.edit(F::Nazev1), QString::fromUtf8("Škoñla"));
        QCOMPARE(model.text(F::Nazev1), std::string("\x8a"
                                                    "kola")); // "Škola" in windows-1250
        // DSP is not one of the combo's items, yet it reaches the model, since the combo takes
        // free text.
        typeText(dialog.stageCombo()->lineEdit(), "DSP");
        QCOMPARE(model.text(F::Stupen), std::string("DSP"));

        QCOMPARE(dialog.windowTitle(), QString::fromUtf8("Projekční zakázka, akce"));
        // Nazev2 has no labelled access key of its own, so a single &Název appears, and the list
        // follows the order in which the labels were made.
        QCOMPARE(accessKeyLabels(dialog),
                 QStringList({QString::fromUtf8("&Kód akce"), QString::fromUtf8("Čí&slo akce"),
                              QString::fromUtf8("&Název"), "&Investor", "&Okres", "O&bec",
                              QString::fromUtf8("&Zak.číslo"), QString::fromUtf8("A&rch.č"), "&HIP",
                              QString::fromUtf8("St&upeň PD")}));
        QCOMPARE(dialog.selectButton()->text(), QString("&Vybrat"));
        QCOMPARE(dialog.cancelButton()->text(), QString("Storno"));
        // As the default button, OK answers Enter.
        QVERIFY(dialog.okButton()->isDefault());
    }

    void accessKeysAndTabOrderFollowTheLayout() {
        Program program(manager::Language::Cz);
        QVERIFY(program.ready);
        platform::QtUi ui(program.language().codePage());
        manager::QtCatalogueDialogs dialogs(program.language(), ui);
        manager::JobDialogModel model(program.catalogue(), manager::DialogMode::New);
        manager::CJobDlg dialog(model, dialogs, program.language(), ui);
        dialog.show();
        // Shortcuts and key clicks need the dialog to be the active window, so the test waits for
        // it.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));

        // Alt and the underlined letter reach the labelled control.
        QTest::keyClick(&dialog, Qt::Key_B, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), dialog.edit(F::Obec));
        QTest::keyClick(&dialog, Qt::Key_U, Qt::AltModifier);
        // Focus may land on the combo's own line edit, so either the combo or a child of it is
        // accepted.
        QVERIFY(dialog.stageCombo()->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == dialog.stageCombo());

        // Tab walks the controls as they are read: left to right, top to bottom.
        dialog.edit(F::Kod)->setFocus();
        const QList<QWidget *> expected = {dialog.edit(F::Nazev1),    dialog.edit(F::Nazev2),
                                           dialog.edit(F::Investor),  dialog.edit(F::Okres),
                                           dialog.edit(F::Obec),      dialog.edit(F::ZakCislo),
                                           dialog.edit(F::ArchCislo), dialog.edit(F::OdpProj)};
        for (QWidget *next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // One more Tab from OdpProj leaves the edits for the stage combo.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() == dialog.stageCombo() ||
                dialog.stageCombo()->isAncestorOf(QApplication::focusWidget()));
    }

    void rejectedJobCodeKeepsTheDialogOpen_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        // Spaces alone count as no code at all.
        QTest::newRow("no code") << "   "
                                 << "Kod akce je nutno zadat !";
        QTest::newRow("two letters") << "AB" << QString::fromUtf8("Kod akce musí mít 3 znaky !");
        // Both "ABCD extra" here and "X99 nova" below are longer than three characters, yet only
        // this one is refused.
        QTest::newRow("four letters") << "ABCD extra" << QString::fromUtf8("Kod akce musí mít 3 znaky !");
    }

    void rejectedJobCodeKeepsTheDialogOpen() {
        QFETCH(QString, code);
        QFETCH(QString, message);
        Program program(manager::Language::Cz);
        QVERIFY(program.ready);
        platform::QtUi ui(program.language().codePage());
        manager::QtCatalogueDialogs dialogs(program.language(), ui);
        manager::JobDialogModel model(program.catalogue(), manager::DialogMode::New);
        manager::CJobDlg dialog(model, dialogs, program.language(), ui);
        dialog.show();
        typeText(dialog.edit(F::Kod), code);

        // The answer is queued before the click, because the message box opens while the click is
        // handled.
        ModalScript script;
        script.answerMessage(QMessageBox::Ok);
        ModalScript::click(dialog.okButton());
        QVERIFY(script.finished());
        QCOMPARE(script.messages(), QStringList{message});
        QVERIFY(dialog.isVisible());
        // Still Rejected, the result the dialog has before any OK is accepted.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));

        // A good code then closes it with OK.
        dialog.edit(F::Kod)->clear();
        typeText(dialog.edit(F::Kod), "X99 nova");
        ModalScript::click(dialog.okButton());
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Kod is 10 long in the template, so only the first 8 characters, the typed text, are
        // compared.
        QCOMPARE(program.catalogue().jobLayout().value(F::Kod).substr(0, 8), std::string("X99 nova"));
    }

    void selectFillsTheJobFromTheCompanyList() {
        Program program(manager::Language::Cz);
        QVERIFY(program.ready);
        platform::QtUi ui(program.language().codePage());
        manager::QtCatalogueDialogs dialogs(program.language(), ui);
        manager::JobDialogModel model(program.catalogue(), manager::DialogMode::New);
        manager::CJobDlg dialog(model, dialogs, program.language(), ui);
        dialog.show();

        QStringList headings;
        int hiddenColumns = 0;
        ModalScript script;
        // The callback runs while the picker is open and ends it by picking a row.
        script.expect("manager::CRowPickerDlg", [&](QWidget *widget) {
            auto *picker = static_cast<manager::CRowPickerDlg *>(widget);
            QTreeWidget *list = picker->list();
            for (int i = 0; i < list->columnCount(); ++i) {
                headings << list->headerItem()->text(i);
                if (list->isColumnHidden(i)) ++hiddenColumns;
            }
            // A double click on the first row picks it and closes the picker.
            QApplication::processEvents(); // the list is laid out
            // Near the row's left end: the row is wider than the list.
            const QPoint row(20, list->visualItemRect(list->topLevelItem(0)).center().y());
            // The single click selects the row first, then the double click picks it.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
        });
        ModalScript::click(dialog.selectButton());
        QVERIFY(script.finished());

        // The first column is the row number, and the table's own fields follow; one of the
        // columns is hidden.
        QCOMPARE(headings.mid(0, 4), QStringList({QString::fromUtf8("Řádek"), "KOD", "CISLO", "NAZEV_1"}));
        QCOMPARE(hiddenColumns, 1);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.edit(F::Kod)->text(), QString("A12"));
        // Cislo is filled from the picked row even though its edit takes no typing.
        QCOMPARE(dialog.edit(F::Cislo)->text(), QString("24017"));
        QCOMPARE(dialog.edit(F::Nazev1)->text(), QString::fromUtf8("Rekonstrukce základní školy Žďárská"));
        QVERIFY(!dialog.edit(F::OdpProj)->text().isEmpty()); // from the company list's HIP
    }

    // A company list that cannot be read leaves the picker without rows and
    // without columns: no stray heading of the list widget's own.
    void unreadableCompanyListShowsNoColumns() {
        Program program(manager::Language::Cz);
        QVERIFY(program.ready);
        // Cleared so that any message found below comes from the picker's failed read.
        program.startUi.clearRecords();
        // No such file exists in the demo folder.
        manager::RowPickerModel model(program.catalogue(), program.folder() + "/missing.dbf");
        manager::CRowPickerDlg picker(model, program.language());
        picker.show();
        // The failed read is reported through the start Ui, which the catalogue uses.
        QVERIFY(!program.startUi.messages().empty());
        QCOMPARE(picker.list()->topLevelItemCount(), 0);
        QStringList headings;
        for (int i = 0; i < picker.list()->columnCount(); ++i)
            headings << picker.list()->headerItem()->text(i);
        // The list keeps zero columns, so the collected headings stay empty.
        QCOMPARE(headings, QStringList());
    }

    void projectDialogControlsFollowTheModel() {
        Program program(manager::Language::Cz);
        QVERIFY(program.ready);
        platform::QtUi ui(program.language().codePage());
        manager::ProjectDialogModel model(program.catalogue(), manager::DialogMode::New);
        // The project dialog takes no QtCatalogueDialogs; it opens no picker.
        manager::CProjectDlg dialog(model, program.language(), ui);
        dialog.show();

        const struct {
            F field;
            int length;
        } cases[] = {{F::Cislo, 3},     {F::Nazev1, 60},  {F::Nazev2, 60},   {F::Projektant, 30},
                     {F::Kontrola, 30}, {F::Vpt, 30},     {F::OdpPProf, 30}, {F::Architekt, 30},
                     {F::Vps, 30},      {F::Poznamka, 60}};
        for (const auto &c : cases) {
            QVERIFY2(dialog.edit(c.field), manager::catalogueFieldName(c.field).data());
            QCOMPARE(dialog.edit(c.field)->maxLength(), c.length);
            QVERIFY(dialog.edit(c.field)->isEnabled());
        }
        QCOMPARE(comboItems(dialog.kindCombo()), QStringList({QString::fromUtf8("1 Ústřední vytápění"),
                                                              QString::fromUtf8("2 Zdravotní instalace")}));
        QCOMPARE(dialog.kindCombo()->currentIndex(), 0);
        // All ten edits have an access-keyed label.
        QCOMPARE(accessKeyLabels(dialog).size(), 10);

        // Choosing a kind names an unnamed project after it and moves there.
        dialog.kindCombo()->setFocus();
        // setCurrentIndex does not emit activated, which Qt emits only for a user's choice, so the
        // test emits it to act as one.
        dialog.kindCombo()->setCurrentIndex(1);
        emit dialog.kindCombo()->activated(1);
        // Nazev1 was empty, so it takes the kind's name without its leading number: "2 Zdravotní
        // instalace" gives "Zdravotní instalace".
        QCOMPARE(dialog.edit(F::Nazev1)->text(), QString::fromUtf8("Zdravotní instalace"));
        QCOMPARE(dialog.focusWidget(), dialog.edit(F::Nazev1));

        // No number: the message, and the dialog stays.
        ModalScript script;
        script.answerMessage(QMessageBox::Ok);
        ModalScript::click(dialog.okButton());
        QVERIFY(script.finished());
        QCOMPARE(script.messages(), QStringList{QString::fromUtf8("Číslo výkresu je nutno zadat !")});
        QVERIFY(dialog.isVisible());
        // One character fits Cislo's limit of 3, and OK is then accepted.
        typeText(dialog.edit(F::Cislo), "7");
        ModalScript::click(dialog.okButton());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void documentDialogControlsFollowTheModel() {
        Program program(manager::Language::Cz);
        QVERIFY(program.ready);
        platform::QtUi ui(program.language().codePage());
        manager::DocumentDialogModel model(program.catalogue(), manager::DialogMode::NewReport);
        manager::CDocumentDlg dialog(model, program.language(), ui);
        dialog.show();

        QCOMPARE(dialog.edit(F::VykresC)->maxLength(), 10);
        QCOMPARE(dialog.edit(F::Nazev)->maxLength(), 60);
        QCOMPARE(dialog.edit(F::Poznamka)->maxLength(), 60);
        // A fresh QLineEdit supplies Qt's default limit, so the comparison shows no limit was set.
        QCOMPARE(dialog.edit(F::Cislo)->maxLength(), QLineEdit().maxLength()); // the floor is not limited
        // A report starts on the first kind with the extension Doc.
        QCOMPARE(dialog.kindCombo()->currentText(), QString::fromUtf8(" 2 Technická zpráva"));
        QCOMPARE(dialog.kindCombo()->count(), 5);
        QCOMPARE(accessKeyLabels(dialog),
                 QStringList({QString::fromUtf8("&Název"), QString::fromUtf8("&Číslo"),
                              QString::fromUtf8("&Podlaží"), QString::fromUtf8("&Poznámka")}));

        // No number has been typed, so OK is refused the same way as in the project dialog.
        ModalScript script;
        script.answerMessage(QMessageBox::Ok);
        ModalScript::click(dialog.okButton());
        QVERIFY(script.finished());
        QCOMPARE(script.messages(), QStringList{QString::fromUtf8("Číslo výkresu je nutno zadat !")});
        QVERIFY(dialog.isVisible());
    }

    void englishBuildTexts_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("labels");
        // Labels come first, then buttons, each in the order they were made, and every label
        // counts, not only those with access keys.
        QTest::newRow("job") << "job"
                             << "Design job, project"
                             << QStringList({"&Project code", "Project number", "&Name", "&Client",
                                             "&District", "Municipality", "&Job number", "Reg.no.",
                                             "&Chief Design Eng", "Design stage", "OK", "&Cancel",
                                             "&Select"});
        QTest::newRow("project") << "project"
                                 << "Design, project item, mechan. set, civil unit ..."
                                 << QStringList({"Design number", "Project type", "&Name", "&Prepared by",
                                                 "&Checked by", "Chief Designer Process Equip.",
                                                 "Chief Specialist", "&Architect", "Head of Design Team",
                                                 "&Note", "OK", "&Cancel"});
        QTest::newRow("document") << "document"
                                  << "Text report, cost calculation, drawing"
                                  << QStringList({"Type", "&Name", "&Project number", "&Floor", "&Note", "OK",
                                                  "&Cancel"});
    }

    void englishBuildTexts() {
        QFETCH(QString, dialog);
        QFETCH(QString, caption);
        QFETCH(QStringList, labels);
        Program program(manager::Language::En);
        QVERIFY(program.ready);
        platform::QtUi ui(program.language().codePage());
        manager::QtCatalogueDialogs dialogs(program.language(), ui);
        // All three models are built so any row can make its dialog; being declared before window,
        // they are destroyed after it.
        manager::JobDialogModel jobModel(program.catalogue(), manager::DialogMode::New);
        manager::ProjectDialogModel projectModel(program.catalogue(), manager::DialogMode::New);
        manager::DocumentDialogModel documentModel(program.catalogue(), manager::DialogMode::New);
        std::unique_ptr<QDialog> window;
        if (dialog == "job")
            window = std::make_unique<manager::CJobDlg>(jobModel, dialogs, program.language(), ui);
        else if (dialog == "project")
            window = std::make_unique<manager::CProjectDlg>(projectModel, program.language(), ui);
        else
            window = std::make_unique<manager::CDocumentDlg>(documentModel, program.language(), ui);

        QCOMPARE(window->windowTitle(), caption);
        QStringList shown;
        // Label texts first, then button texts, so each expected list ends with the buttons: OK,
        // &Cancel and, for the job, &Select.
        for (const QLabel *label : window->findChildren<QLabel *>())
            shown << label->text();
        for (const QPushButton *button : window->findChildren<QPushButton *>())
            shown << button->text();
        QCOMPARE(shown, labels);
    }

    void progressDialogFollowsTheCopies() {
        // No parent; the code page converts the file names that advance shows.
        manager::ProgressDialog progress(nullptr, "Archiv", platform::CodePage::Windows1250);
        // begin makes the dialog, with a maximum of 3 steps.
        progress.begin(3);
        QVERIFY(progress.dialog());
        QCOMPARE(progress.dialog()->maximum(), 3);
        progress.advance("\x8a"
                         "kola.dwg"); // "Škola.dwg" in windows-1250
        // Each advance moves the value by one and shows the name converted from the code page.
        QCOMPARE(progress.dialog()->value(), 1);
        QCOMPARE(progress.dialog()->labelText(), QString::fromUtf8("Škola.dwg"));
        progress.end();
        // end drops the dialog, and a later advance does not bring it back.
        QVERIFY(!progress.dialog());
        progress.advance("late.dwg"); // after the end nothing is shown
        QVERIFY(!progress.dialog());
    }
};

// QTEST_MAIN builds the application object and runs every private slot as a test; the moc include
// is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(CatalogueDialogsTest)
#include "CatalogueDialogsTest.moc"
