#include "manager/app/qt/CDocumentDlg.h"
#include "manager/app/qt/CJobDlg.h"
#include "manager/app/qt/CProjectDlg.h"
#include "manager/catalogue/CommandRules.h"
#include "platform/testing/RecordingLauncher.h"

#include "ModalScript.h"
#include "ProgramOverDemo.h"

#include <QAction>
#include <QComboBox>
#include <QDirIterator>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

using manager::CommandId;
using F = manager::CatalogueField;

namespace {

// Types into a dialog's edit as the user does: the old text goes first.
void retype(QLineEdit *edit, const QString &text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    typeText(edit, text);
}

} // namespace

// A job's life through the real windows over a copy of the demo
// installation: every dialog and message box is answered as the user would.
class CatalogueFlowTest : public QObject {
    Q_OBJECT

private slots:
    void jobProjectDrawingPropertiesDelete() {
        platform::RecordingLauncher launcher;
        ProgramOverDemo program(manager::Language::Cz, nullptr, &launcher);
        QVERIFY(program.ready());
        manager::CMainFrame &frame = program.frame();
        manager::CWVqn14View *view = frame.view();
        const QString project = program.folder() + "/Project/B15";
        const QString working = program.folder() + "/Working/B15";

        // New job: a code of two letters is refused, then B15 is taken.
        view->selectNode(program.jobsRoot());
        {
            ModalScript script;
            script.expect("manager::CJobDlg", [](QWidget *widget) {
                auto *dialog = static_cast<manager::CJobDlg *>(widget);
                saveScreenshot(*dialog, "flow-job-dialog.png");
                typeText(dialog->edit(F::Kod), "B1");
                typeText(dialog->edit(F::Nazev1), QString::fromUtf8("Nová škola"));
                ModalScript::click(dialog->okButton());
            });
            script.answerMessage(QMessageBox::Ok);
            script.expect("manager::CJobDlg", [](QWidget *widget) {
                auto *dialog = static_cast<manager::CJobDlg *>(widget);
                typeText(dialog->edit(F::Kod), "5");
                ModalScript::click(dialog->okButton());
            });
            frame.action(CommandId::NewJob)->trigger();
            QVERIFY(script.finished());
            QCOMPARE(script.messages(), QStringList{QString::fromUtf8("Kod akce musí mít 3 znaky !")});
        }
        const manager::NodeId job = program.child(program.jobsRoot(), "B15");
        QVERIFY(job != manager::kNoNode);
        QCOMPARE(program.label(job).trimmed(), QString::fromUtf8("B15  Nová škola"));
        QVERIFY(QFileInfo::exists(project + "/B15_proj.dbf"));
        QVERIFY(QFileInfo::exists(project + "/B15_doc.dbf"));
        QVERIFY(QFileInfo(working).isDir());

        // Expand, then a project: kind 2 names it.
        program.expand(job);
        view->selectNode(job);
        {
            ModalScript script;
            script.expect("manager::CProjectDlg", [](QWidget *widget) {
                auto *dialog = static_cast<manager::CProjectDlg *>(widget);
                typeText(dialog->edit(F::Cislo), "2");
                dialog->kindCombo()->setCurrentIndex(1);
                emit dialog->kindCombo()->activated(1);
                typeText(dialog->edit(F::Projektant), QString::fromUtf8("Jiří Řezníček"));
                ModalScript::click(dialog->okButton());
            });
            frame.action(CommandId::NewProject)->trigger();
            QVERIFY(script.finished());
        }
        const manager::NodeId projectNode = program.child(job, " 2)");
        QVERIFY2(projectNode != manager::kNoNode, qPrintable(program.label(job)));
        QCOMPARE(program.label(projectNode).trimmed(), QString::fromUtf8(" 2) Zdravotní instalace").trimmed());

        // A drawing in the project.
        view->selectNode(projectNode);
        QVERIFY(frame.action(CommandId::NewDrawing)->isEnabled());
        {
            ModalScript script;
            script.expect("manager::CDocumentDlg", [](QWidget *widget) {
                auto *dialog = static_cast<manager::CDocumentDlg *>(widget);
                typeText(dialog->edit(F::Nazev), QString::fromUtf8("Půdorys 1.NP"));
                typeText(dialog->edit(F::VykresC), "201");
                typeText(dialog->edit(F::Cislo), "1");
                ModalScript::click(dialog->okButton());
            });
            frame.action(CommandId::NewDrawing)->trigger();
            QVERIFY(script.finished());
        }
        manager::NodeId drawing = program.child(projectNode, "B15I201");
        QVERIFY(drawing != manager::kNoNode);
        QCOMPARE(program.label(drawing), QString::fromUtf8("B15I201.Dwg  Půdorys 1.NP"));

        // Its properties: the dialog shows the record; a new name is stored.
        view->selectNode(drawing);
        QString shownNumber;
        {
            ModalScript script;
            script.expect("manager::CDocumentDlg", [&shownNumber](QWidget *widget) {
                auto *dialog = static_cast<manager::CDocumentDlg *>(widget);
                shownNumber = dialog->edit(F::VykresC)->text();
                retype(dialog->edit(F::Nazev), QString::fromUtf8("Řez A-A"));
                ModalScript::click(dialog->okButton());
            });
            frame.action(CommandId::EditProperties)->trigger();
            QVERIFY(script.finished());
        }
        QCOMPARE(shownNumber, QString("201"));
        QCOMPARE(program.label(drawing), QString::fromUtf8("B15I201.Dwg  Řez A-A"));

        // Opening the drawing makes its file from the prototype (after asking)
        // and starts the CAD program.
        {
            ModalScript script;
            script.answerMessage(QMessageBox::Yes);
            frame.action(CommandId::Open)->trigger();
            QVERIFY(script.finished());
            QCOMPARE(script.messages().size(), 1);
            QVERIFY(script.messages().front().contains("B15I201.Dwg"));
        }
        QVERIFY(QFileInfo::exists(working + "/B15I201.Dwg"));
        QCOMPARE(launcher.requests().size(), std::size_t(1));
        QCOMPARE(launcher.requests().front().program, std::string("Acad.exe"));

        // Delete the job with its files.
        view->selectNode(job);
        {
            ModalScript script;
            script.answerMessage(QMessageBox::Yes);
            script.answerMessage(QMessageBox::Yes);
            frame.action(CommandId::Cut)->trigger();
            QVERIFY(script.finished());
        }
        QCOMPARE(program.child(program.jobsRoot(), "B15"), manager::kNoNode);
        QVERIFY(!QFileInfo::exists(project + "/B15_proj.dbf"));
        QVERIFY(!QFileInfo::exists(working + "/B15I201.Dwg"));
        QVERIFY(program.child(program.jobsRoot(), "A12") != manager::kNoNode);
    }

    void archiveCopyOfTheSampleJob() {
        ProgramOverDemo program(manager::Language::Cz, nullptr);
        QVERIFY(program.ready());
        const manager::NodeId job = program.child(program.jobsRoot(), "A12");
        program.frame().view()->selectNode(job);
        QAction *archive = program.frame().action(CommandId::Archive);
        QVERIFY(archive->isEnabled());
        ModalScript unexpected(10000); // the copy asks nothing
        archive->trigger();

        QStringList archived;
        QDirIterator files(program.folder() + "/Archiv", QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) archived << QFileInfo(files.next()).fileName();
        QVERIFY2(archived.contains("A12_proj.dbf") && archived.contains("A12_doc.dbf"), qPrintable(archived.join(' ')));
        QVERIFY(archived.contains("A12I101.Dwg"));
        QCOMPARE(QApplication::overrideCursor(), nullptr); // the wait cursor is gone again
    }
};

QTEST_MAIN(CatalogueFlowTest)
#include "CatalogueFlowTest.moc"
