// The main window on a project folder that another process changes: the
// tree follows by itself or on F5, keeping the user's place, and the search
// field finds a drawing in a job that was never expanded.
#include "manager/app/qt/CatalogueSearchPanel.h"
#include "manager/catalogue/CatalogueFilling.h"
#include "platform/testing/ScriptedUi.h"

#include "ProgramOverDemo.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTest>
#include <QToolBar>

namespace {

// Test strings are UTF-8 literals with accented letters, so they are read with fromUtf8 to compare
// with the window's texts.
QString demoText(const char *utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

// Each slot builds its own ProgramOverDemo, so every test starts over a fresh copy of the demo and
// a fresh settings store.
class SharedFolderWindowTest : public QObject {
    Q_OBJECT

private:
    // Another workstation: the stress test's worker making one change.
    static bool otherProcess(ProgramOverDemo &program, const QStringList &change) {
        // The worker path depends on TEST_BINARY_DIR; if the worker cannot be started,
        // waitForFinished fails and this returns false.
        const QString worker = qEnvironmentVariable("TEST_BINARY_DIR") + "/tests/catalogue_stress_worker";
        // A home folder for the worker alone, removed when this function returns.
        QTemporaryDir home;
        const QString demo = program.folder();
        // The worker is pointed at the Project, Working and Stru folders of the copy, so it
        // changes the same tables the window shows.
        QStringList arguments{"--project", demo + "/Project", "--working", demo + "/Working",
                              "--stru",    demo + "/Stru",    "--home",    home.path()};
        arguments << change;
        QProcess process;
        process.start(worker, arguments);
        // True only when the worker ended within 20 seconds, exited normally and returned 0; a
        // timeout or crash fails the caller's QVERIFY.
        return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

    // Separators become "-", so last() shows whether a menu ends with an entry or a separator.
    static QStringList menuTexts(QMenu *menu) {
        QStringList texts;
        for (QAction *action : menu->actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    }

    // The title is matched with its '&' mnemonic; returns null when the menu bar has no such menu.
    static QMenu *menuNamed(manager::CMainFrame &frame, const QString &title) {
        for (QAction *action : frame.menuBar()->actions())
            if (action->text() == title) return action->menu();
        return nullptr;
    }

private slots:
    void refreshAndFindAreOfferedInTheMenusToolbarAndContextMenu() {
        platform::ScriptedUi ui;
        ProgramOverDemo program(manager::Language::Cz, &ui);
        QVERIFY(program.ready());
        manager::CMainFrame &frame = program.frame();
        QMenu *view = menuNamed(frame, demoText("&Zobrazit"));
        QVERIFY(view);
        QCOMPARE(menuTexts(view).last(), demoText("&Obnovit\tF5"));
        QCOMPARE(frame.action(manager::CommandId::Refresh)->shortcut(), QKeySequence(Qt::Key_F5));
        QMenu *edit = menuNamed(frame, demoText("Úpr&avy"));
        QVERIFY(edit);
        QCOMPARE(menuTexts(edit).last(), demoText("&Najít...\tCtrl+F"));
        QVERIFY(frame.toolBar()->actions().contains(frame.action(manager::CommandId::Refresh)));
        // The context menu of the jobs root must end with an enabled refresh entry.
        std::unique_ptr<QMenu> context(frame.createContextMenu(program.jobsRoot()));
        QVERIFY(context);
        QCOMPARE(context->actions().last()->text(), demoText("Obnovit"));
        QVERIFY(context->actions().last()->isEnabled());

        frame.resize(760, 560);
        frame.show();
        // The window must be exposed before the search field can take focus and key events.
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        frame.searchPanel()->focusSearch();
        typeText(frame.searchPanel()->field(), demoText("půdorys"));
        // searchNow starts at once instead of after the typing pause; QTRY polls until the search
        // has ended with two results.
        frame.searchPanel()->searchNow();
        QTRY_VERIFY(!frame.searchPanel()->searching() && frame.searchPanel()->results()->count() == 2);
        saveScreenshot(frame, "manager-search.png");
    }

    void findSelectsADrawingInAnUnexpandedJob() {
        platform::ScriptedUi ui;
        ProgramOverDemo program(manager::Language::Cz, &ui);
        QVERIFY(program.ready());
        manager::CMainFrame &frame = program.frame();
        manager::CWVqn14View *view = frame.view();
        const manager::NodeId a12 = program.child(program.jobsRoot(), "A12");
        // Precondition: A12 is not loaded yet, so finding the drawing has to load the job.
        QVERIFY(!manager::isJobLoaded(program.catalogue().tree(), a12));
        frame.show();
        // The window is made active so that the later check of the view's focus can pass.
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));

        frame.action(manager::CommandId::Find)->trigger();
        manager::CatalogueSearchPanel *search = frame.searchPanel();
        typeText(search->field(), demoText("kanalizace 1.np"));
        // The search starts after a pause in the typing.
        QTRY_VERIFY(!search->searching() && search->results()->count() == 1);
        QCOMPARE(search->results()->item(0)->text(),
                 demoText("A12  /  2) Zdravotní instalace Vnitřní kanalizace a vodovod - rozpracováno  /  "
                          "A12I201.Dwg  Kanalizace 1.NP - výkres ještě nezaložen"));
        QCOMPARE(search->status()->text(), demoText("Nalezeno: 1"));
        // Return in the field takes the single result: it is selected, A12 is expanded and focus
        // moves to the tree.
        QTest::keyClick(search->field(), Qt::Key_Return);

        const manager::NodeId selected = program.catalogue().tree().selected();
        QCOMPARE(program.label(selected), demoText("A12I201.Dwg  Kanalizace 1.NP - výkres ještě nezaložen"));
        QVERIFY(view->isExpanded(view->catalogueModel()->indexOf(a12)));
        QCOMPARE(view->currentIndex(), view->catalogueModel()->indexOf(selected));
        QTRY_VERIFY(view->hasFocus()); // the keys work on the node found
        QVERIFY(ui.messages().empty());

        // A text with no match: the status reports nothing found and the result list is hidden.
        typeText(search->field(), QStringLiteral("xyz"));
        search->searchNow();
        QTRY_VERIFY(!search->searching());
        QTRY_COMPARE(search->status()->text(), demoText("Nic nenalezeno"));
        QVERIFY(search->results()->isHidden());
    }

    void aChangeByAnotherProcessAppearsAndTheSelectionStays() {
        platform::ScriptedUi ui;
        ProgramOverDemo program(manager::Language::Cz, &ui);
        QVERIFY(program.ready());
        manager::CMainFrame &frame = program.frame();
        const manager::NodeId a12 = program.child(program.jobsRoot(), "A12");
        program.expand(a12);
        const manager::NodeId heating = program.child(a12, " 1)");
        program.expand(heating);
        const manager::NodeId plan = program.child(heating, "A12I101");
        QVERIFY(plan != manager::kNoNode);
        // The selection is set in the catalogue tree itself; the view's current index must follow
        // it.
        program.catalogue().tree().select(plan);

        // The worker adds document 777 under section 1 of A12, then a new job B01, as another
        // workstation would.
        QVERIFY(otherProcess(program, {"--add-document", "A12", "1", "777", "Remote"}));
        QVERIFY(otherProcess(program, {"--add-job", "B01", "Remote job"}));
        // The watcher notices (at once, or at its next look) and the tree follows.
        QTRY_VERIFY_WITH_TIMEOUT(program.child(heating, "A12I777") != manager::kNoNode, 8000);
        QTRY_VERIFY_WITH_TIMEOUT(program.child(program.jobsRoot(), "B01") != manager::kNoNode, 8000);
        // After the reload the selection, the view's current index and the expanded section all
        // stay as they were.
        QCOMPARE(program.catalogue().tree().selected(), plan);
        QCOMPARE(frame.view()->currentIndex(), frame.view()->catalogueModel()->indexOf(plan));
        QVERIFY(frame.view()->isExpanded(frame.view()->catalogueModel()->indexOf(heating)));
        QVERIFY(ui.messages().empty());

        // F5 reads the tables at once.
        QVERIFY(otherProcess(program, {"--add-document", "A12", "1", "778", "Pressed"}));
        // The child is checked right after the trigger without QTRY, so the refresh must have read
        // the tables before trigger() returns.
        frame.action(manager::CommandId::Refresh)->trigger();
        QVERIFY(program.child(heating, "A12I778") != manager::kNoNode);
        QCOMPARE(program.catalogue().tree().selected(), plan);
    }
};

// QTEST_MAIN supplies main with a QApplication; the .moc include is needed because the Q_OBJECT
// class is defined in this file.
QTEST_MAIN(SharedFolderWindowTest)
#include "SharedFolderWindowTest.moc"
