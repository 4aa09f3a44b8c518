#include "manager/app/qt/CDocumentDlg.h"
#include "manager/app/qt/CJobDlg.h"
#include "manager/app/qt/CProjectDlg.h"
#include "manager/catalogue/CatalogueClipboard.h"
#include "manager/catalogue/CommandRules.h"
#include "platform/testing/RecordingLauncher.h"
#include "platform/testing/ScriptedUi.h"

#include "ModalScript.h"
#include "ProgramOverDemo.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDirIterator>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>

using manager::CommandId;
using F = manager::CatalogueField;

namespace {

// Types into a dialog's edit as the user does: the old text goes first.
void retype(QLineEdit *edit, const QString &text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    typeText(edit, text);
}

// A scripted Ui that counts the questions asked while a context menu still
// exists.
class MenuWatchingUi : public platform::ScriptedUi {
public:
    QPointer<QMenu> menu;
    int askedWhileMenuExisted = 0;

    platform::Answer message(const std::string &title, const std::string &text, platform::MessageIcon icon,
                             platform::MessageButtons buttons) override {
        if (menu) ++askedWhileMenuExisted;
        return ScriptedUi::message(title, text, icon, buttons);
    }
};

// Opens the real context menu of a node (as the Menu key does) and clicks
// its entry at `position`; the menu is returned so the test can see it go.
QPointer<QMenu> clickContextMenuEntry(ProgramOverDemo &program, manager::NodeId node, int position) {
    manager::CWVqn14View *view = program.frame().view();
    view->selectNode(node);
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), view->labelCorner(node));
    QApplication::sendEvent(view->viewport(), &event);
    QPointer<QMenu> menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu) return menu;
    QAction *entry = menu->actions().value(position);
    if (!entry || !entry->isEnabled()) return {};
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    return menu;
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
        QCOMPARE(program.label(projectNode).trimmed(),
                 QString::fromUtf8(" 2) Zdravotní instalace").trimmed());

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

    // Every entry of the context menu, chosen in the real menu, runs only
    // after the menu has closed and gone: a command whose dialog, question
    // or progress window processes events must not delete the menu while it
    // is still handling the click.
    void contextMenuEntriesRunAfterTheMenuIsGone() {
        MenuWatchingUi ui;
        ProgramOverDemo program(manager::Language::Cz, &ui);
        QVERIFY(program.ready());
        manager::CMainFrame &frame = program.frame();
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        const manager::NodeId root = program.jobsRoot();
        const manager::NodeId job = program.child(root, "A12");
        const QString archive = program.folder() + "/Archiv/A12";
        const QString working = program.folder() + "/Working/A12";
        enum { Copy = 0, Cut = 1, Paste = 2, New = 4, Properties = 5, Archive = 7, Move = 8, Restore = 9 };

        // The highlighted entry's prompt stands in the status bar.
        frame.view()->selectNode(job);
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), frame.view()->labelCorner(job));
        QApplication::sendEvent(frame.view()->viewport(), &event);
        auto *open = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(open);
        QTest::keyClick(open, Qt::Key_Down);
        QCOMPARE(frame.statusBar()->currentMessage(), QString::fromUtf8("Kopírovat do schánky"));
        QTest::keyClick(open, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());

        QPointer<QMenu> menu = clickContextMenuEntry(program, job, Copy);
        QVERIFY(menu);
        QCOMPARE(frame.clipboard().level(), manager::NodeLevel::None); // not during the click
        QTRY_COMPARE(frame.clipboard().level(), manager::NodeLevel::Job);
        QVERIFY(!menu);

        // The dialogs of paste, new and properties open after the menu is gone.
        const std::pair<manager::NodeId, int> dialogEntries[] = {
            {root, Paste}, {root, New}, {job, Properties}};
        for (const auto &[node, position] : dialogEntries) {
            ModalScript script;
            bool menuExisted = true;
            script.expect("QDialog", [&menuExisted, &menu](QWidget *dialog) {
                menuExisted = !menu.isNull();
                static_cast<QDialog *>(dialog)->reject();
            });
            menu = clickContextMenuEntry(program, node, position);
            QVERIFY2(menu, qPrintable(QString::number(position)));
            QVERIFY(!script.finished());
            QTRY_VERIFY(script.finished());
            QVERIFY(!menuExisted);
        }

        menu = clickContextMenuEntry(program, job, Archive);
        QVERIFY(menu);
        QVERIFY(!QFileInfo::exists(archive + "/A12I101.Dwg"));
        QTRY_VERIFY(QFileInfo::exists(archive + "/A12I101.Dwg"));

        // Move and restore the whole job; "Smazat akci" is declined.
        for (int position : {Move, Restore, Cut}) {
            ui.queueAnswer(position == Cut ? platform::Answer::No : platform::Answer::Yes);
            ui.menu = clickContextMenuEntry(program, job, position);
            QVERIFY2(ui.menu, qPrintable(QString::number(position)));
            QCOMPARE(ui.pendingAnswers(), std::size_t(1));
            QTRY_COMPARE(ui.pendingAnswers(), std::size_t(0));
            QCOMPARE(ui.askedWhileMenuExisted, 0);
            QTRY_VERIFY(QFileInfo::exists(working + "/A12I101.Dwg") == (position != Move));
        }
        QVERIFY(program.child(root, "A12") != manager::kNoNode);
        QVERIFY(ui.unansweredQuestions().empty());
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
        while (files.hasNext())
            archived << QFileInfo(files.next()).fileName();
        QVERIFY2(archived.contains("A12_proj.dbf") && archived.contains("A12_doc.dbf"),
                 qPrintable(archived.join(' ')));
        QVERIFY(archived.contains("A12I101.Dwg"));
        QCOMPARE(QApplication::overrideCursor(), nullptr); // the wait cursor is gone again
    }
};

QTEST_MAIN(CatalogueFlowTest)
#include "CatalogueFlowTest.moc"
