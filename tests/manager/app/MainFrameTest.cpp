/*
 * Tests the main window started through CWVqn14App::initInstance over a fresh demo copy. Before
 * each start, storeSettings writes the language code and manufacturer into a native settings store
 * redirected to a temporary folder. The tests cover the title and status panes, menus, toolbar and
 * shortcuts of both language builds, help, Qt's own translated texts, a program folder the code
 * page cannot spell, tree filling, context menus, and command enabling by selection and clipboard.
 * The splash picture keeps one state for the whole process, so cleanup resets it after every test
 * and the splash tests reset it first.
 */
#include "manager/app/qt/CAboutDlg.h"
#include "manager/app/qt/CMainFrame.h"
#include "manager/app/qt/CSplashWnd.h"
#include "manager/app/qt/CWVqn14App.h"
#include "manager/app/qt/CWVqn14View.h"
#include "manager/app/qt/QtTranslation.h"
#include "manager/catalogue/Catalogue.h"
#include "manager/catalogue/CatalogueClipboard.h"
#include "manager/catalogue/CatalogueOperations.h"
#include "manager/catalogue/CommandRules.h"
#include "manager/catalogue/testing/ScriptedCatalogueDialogs.h"
#include "platform/qt/QtCodePage.h"
#include "platform/qt/QtProfile.h"
#include "platform/testing/ScriptedUi.h"

#include "DemoInstallation.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTranslator>
#include <QUrl>

// The main window started the way the program starts, over a copy of the demo
// installation and a settings store in a temporary folder.
class MainFrameTest : public QObject {
    Q_OBJECT

private:
    // One temporary folder serves every test of this object as the home of the native settings
    // store.
    QTemporaryDir settingsDir_;

    // A null languageCode leaves the key unwritten, while an empty one is stored as empty text;
    // the title data rows depend on this difference. Removing the old file first keeps values from
    // an earlier test out of this one.
    void storeSettings(const QString &languageCode, const QString &manufacturer) {
        // Points native user-scope QSettings at the temporary folder before the profile below is
        // created.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
        platform::QtProfile settings(platform::CodePage::Windows1250);
        QFile::remove(settings.filePath());
        if (!languageCode.isNull()) settings.writeText("Main", "JazykovaVerze", languageCode.toStdString());
        // The manufacturer is stored as Windows-1250 bytes, so a name such as "Výrobce Ý" must
        // come back unchanged in the pane.
        settings.writeText("Main", "CurrProd",
                           platform::fromQString(manufacturer, platform::CodePage::Windows1250));
    }

    // Menu titles are collected with their & mnemonics, so the expected lists include them.
    static QStringList menuTitles(QMainWindow &frame) {
        QStringList titles;
        for (QAction *menu : frame.menuBar()->actions())
            titles << menu->text();
        return titles;
    }

    // Separators turn into "-", which lets the expected lists show where they stand.
    static QStringList itemTexts(const QList<QAction *> &actions) {
        QStringList texts;
        for (QAction *action : actions)
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    }

    static void saveScreenshot(QWidget &w, const QString &name) {
        // Screenshots go under TEST_BINARY_DIR, or under the temporary folder when that variable
        // is unset; mkpath creates the folder if it is missing.
        const QString dir = qEnvironmentVariable("TEST_BINARY_DIR", QDir::tempPath()) + "/screenshots";
        QDir().mkpath(dir);
        w.grab().save(dir + "/" + name);
    }

private slots:
    // The expected title ends with the stored language code in brackets. With nothing stored, the
    // build's own code appears instead.
    void titleAndPanes_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::newRow("Czech build") << int(manager::Language::Cz) << "Cz"
                                     << QString::fromUtf8("Manažer projektů - TresslaRuvane [Cz]");
        QTest::newRow("English build") << int(manager::Language::En) << "En"
                                       << "Project Manager - TresslaRuvane [En]";
        // With nothing stored the build's own code stands in the title.
        QTest::newRow("no language code stored")
            << int(manager::Language::Cz) << QString()
            << QString::fromUtf8("Manažer projektů - TresslaRuvane [Cz]");
        QTest::newRow("English build, nothing stored")
            << int(manager::Language::En) << QString() << "Project Manager - TresslaRuvane [En]";
        // An empty stored code differs from no stored code: the brackets stay empty instead of
        // falling back to the build's code.
        QTest::newRow("stored empty language code")
            << int(manager::Language::Cz) << "" << QString::fromUtf8("Manažer projektů - TresslaRuvane []");
    }

    // Runs after every test function.
    void cleanup() {
        // A picture left on screen would swallow the next test's first key.
        manager::CSplashWnd::resetForTesting();
    }

    void titleAndPanes() {
        QFETCH(int, language);
        QFETCH(QString, code);
        QFETCH(QString, title);
        DemoInstallation demo;
        QVERIFY2(demo.ready(), "build the demo installation first");
        storeSettings(code, QString::fromUtf8("Výrobce Ý"));
        platform::ScriptedUi ui;
        // The scripted UI records messages instead of showing them, and the demo copy serves as
        // the program folder.
        manager::CWVqn14App app(*qApp, manager::Language(language), {true, 0, demo.folder(), &ui});
        QVERIFY(app.initInstance());
        // A splash window exists exactly when the app reports that it wants one.
        QCOMPARE(manager::CSplashWnd::current() != nullptr, app.splashWanted());
        manager::CMainFrame *frame = app.mainFrame();
        QVERIFY(frame);
        QCOMPARE(frame->windowTitle(), title);
        // The message pane shows the same program line in every data row, whatever the language.
        QCOMPARE(frame->messagePane()->text(), "TresslaRuvane - AutoCAD 2000,2000i,2002,2004, BricsCad V 5");
        QCOMPARE(frame->manufacturerPane()->text(), QString::fromUtf8("Výrobce Ý"));
        // Message, manufacturer, CAP, NUM, SCRL from left to right.
        const QList<QLabel *> panes = {frame->messagePane(), frame->manufacturerPane(), frame->capsLockPane(),
                                       frame->numLockPane(), frame->scrollLockPane()};
        // Pane positions must rise strictly from one pane to the next, proving the left-to-right
        // order.
        for (int i = 1; i < panes.size(); ++i)
            QVERIFY(panes[i - 1]->x() < panes[i]->x());
        // The caps-lock pane must be at least as wide as "CAP" in the frame's font.
        QVERIFY(frame->capsLockPane()->width() >= frame->fontMetrics().horizontalAdvance("CAP"));
        // The file name comes from the data tag with spaces turned into dashes, for example
        // "manager-main-Czech-build.png".
        saveScreenshot(*frame, QString("manager-main-%1.png").arg(QTest::currentDataTag()).replace(' ', '-'));
    }

    // Each row lists the menu bar titles and the items of the first submenu of the first menu. In
    // the English build, "Edit" and "Help" have no mnemonic.
    void menusAndToolbarOfBothBuilds_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("newObjectItems");
        QTest::newRow("Czech build") << int(manager::Language::Cz)
                                     << QStringList{"&Projekt", QString::fromUtf8("Úpr&avy"), "&Zobrazit",
                                                    QString::fromUtf8("&Nástroje"),
                                                    QString::fromUtf8("Nápo&věda")}
                                     << QStringList{"&Akce, zakázka",
                                                    QString::fromUtf8("&Projekt, část akce"),
                                                    "-",
                                                    QString::fromUtf8("&Textová zpráva"),
                                                    QString::fromUtf8("&Rozpočet"),
                                                    QString::fromUtf8("&Výkres")};
        QTest::newRow("English build")
            << int(manager::Language::En) << QStringList{"&Project", "Edit", "&View", "&Tools", "Help"}
            << QStringList{"&Project,Job", "&Project, project item ", "-", "&Text report", "&Calculation",
                           "&Drawing"};
    }

    void menusAndToolbarOfBothBuilds() {
        QFETCH(int, language);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, newObjectItems);
        DemoInstallation demo;
        QVERIFY(demo.ready());
        // The stored code stays "Cz" in both rows, so the menu language comes from the build
        // passed to the app, not from the settings.
        storeSettings("Cz", "");
        platform::ScriptedUi ui;
        manager::CWVqn14App app(*qApp, manager::Language(language), {false, 0, demo.folder(), &ui});
        QVERIFY(app.initInstance());
        manager::CMainFrame &frame = *app.mainFrame();
        QCOMPARE(menuTitles(frame), titles);
        // The first menu's first action opens the new-object submenu whose items are compared.
        QMenu *project = frame.menuBar()->actions().first()->menu();
        QCOMPARE(itemTexts(project->actions().first()->menu()->actions()), newObjectItems);

        // Toolbar: new, open, cut, copy, paste, refresh, help (no save: the document has no contents).
        QList<int> toolbarIds;
        // Toolbar commands are identified by the CommandId kept in each action's data; separators
        // are skipped.
        for (QAction *a : frame.toolBar()->actions())
            if (!a->isSeparator()) toolbarIds << a->data().toInt();
        QCOMPARE(toolbarIds, (QList<int>{int(manager::CommandId::FileNew), int(manager::CommandId::FileOpen),
                                         int(manager::CommandId::Cut), int(manager::CommandId::Copy),
                                         int(manager::CommandId::Paste), int(manager::CommandId::Refresh),
                                         int(manager::CommandId::Help)}));
        // FileNew sits on the toolbar yet starts disabled.
        QVERIFY(!frame.action(manager::CommandId::FileNew)->isEnabled());
        QCOMPARE(frame.action(manager::CommandId::FileOpen)->shortcut(), QKeySequence("Ctrl+O"));
        // Order matters: the first sequence of each list is the primary shortcut.
        QCOMPARE(frame.action(manager::CommandId::Cut)->shortcuts(),
                 (QList<QKeySequence>{QKeySequence("Ctrl+X"), QKeySequence("Shift+Del")}));
        QCOMPARE(frame.action(manager::CommandId::Copy)->shortcuts(),
                 (QList<QKeySequence>{QKeySequence("Ctrl+C"), QKeySequence("Ctrl+Ins")}));
        QCOMPARE(frame.action(manager::CommandId::Paste)->shortcuts(),
                 (QList<QKeySequence>{QKeySequence("Ctrl+V"), QKeySequence("Shift+Ins")}));
        QCOMPARE(frame.action(manager::CommandId::Help)->shortcut(), QKeySequence("F1"));
        QVERIFY(frame.action(manager::CommandId::ViewToolbar)->isCheckable() &&
                frame.action(manager::CommandId::ViewToolbar)->isChecked());
        // The status bar starts visible, so triggering its view command hides it.
        frame.action(manager::CommandId::ViewStatusBar)->trigger();
        QVERIFY(frame.statusBar()->isHidden());
        // Tips are compared only for the language that this data row builds.
        if (language == int(manager::Language::Cz)) {
            QCOMPARE(frame.action(manager::CommandId::NewJob)->statusTip(),
                     QString::fromUtf8("Nová projekční akce (zakázka)"));
            QCOMPARE(frame.action(manager::CommandId::NewJob)->toolTip(),
                     QString::fromUtf8("Nová akce (zakázka)"));
            QCOMPARE(frame.action(manager::CommandId::Cut)->toolTip(), QString::fromUtf8("Vyříznout"));
        } else {
            QCOMPARE(frame.action(manager::CommandId::FileOpen)->statusTip(), "Open exist documents");
            QCOMPARE(frame.action(manager::CommandId::FileOpen)->toolTip(), "Open");
        }
        // F1 opens the build's user guide from "help" next to the executables.
        const QString guide = QFileInfo(manager::CMainFrame::helpGuidePath(app.language())).fileName();
        // The guide's file name is looked up in the help folder beside the built executables.
        QVERIFY(QFileInfo::exists(qEnvironmentVariable("TEST_BINARY_DIR") + "/bin/help/" + guide));
    }

    // F1 tells a guide that could not be shown from a guide that is missing.
    void helpSaysWhetherTheGuideOrItsViewerIsMissing() {
        DemoInstallation demo;
        QVERIFY(demo.ready());
        storeSettings("Cz", "");
        platform::ScriptedUi ui;
        manager::CWVqn14App app(*qApp, manager::Language::Cz, {false, 0, demo.folder(), &ui});
        QVERIFY(app.initInstance());
        manager::CMainFrame &frame = *app.mainFrame();
        const QString guide = manager::CMainFrame::helpGuidePath(app.language());
        // If the guide is missing, an empty one is created so that the existing-guide case is
        // reached; it is removed again right after the trigger.
        const bool madeHere = !QFileInfo::exists(guide);
        if (madeHere) {
            QDir().mkpath(QFileInfo(guide).path());
            QFile file(guide);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QUrl opened;
        // The opener records the URL and returns false, so the test acts as if the viewer could
        // not be started.
        frame.setUrlOpener([&opened](const QUrl &url) {
            opened = url;
            return false;
        });
        frame.action(manager::CommandId::Help)->trigger();
        if (madeHere) QFile::remove(guide);
        QCOMPARE(opened, QUrl::fromLocalFile(guide));
        // Exactly one message is expected. Its Windows-1250 text is converted to UTF-8 and must
        // name the guide path.
        QCOMPARE(ui.messages().size(), std::size_t(1));
        QCOMPARE(
            QString::fromStdString(platform::toUtf8(ui.messages()[0].text, platform::CodePage::Windows1250)),
            QString::fromUtf8("Uživatelská příručka %1 existuje, ale nepodařilo se spustit prohlížeč, "
                              "který by ji zobrazil.")
                .arg(guide));
    }

    // Qt's own texts follow the build: Czech buttons and standard dialogs in
    // the Czech build, English ones in the English build.
    void qtStandardTextsSpeakTheBuildsLanguage() {
        // Builds a new message box and a non-native file dialog on each call, so the texts reflect
        // whatever translator is installed at that moment. The look-in label is found by object
        // name and reads as empty if it is absent.
        const auto texts = [] {
            QMessageBox box(QMessageBox::Question, "t", "x",
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            QFileDialog files;
            files.setOption(QFileDialog::DontUseNativeDialog);
            auto *lookIn = files.findChild<QLabel *>("lookInLabel");
            return QStringList{box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::No)->text(),
                               box.button(QMessageBox::Cancel)->text(), lookIn ? lookIn->text() : QString()};
        };
        {
            // The translator is held only for this block; once it ends, the English texts are
            // expected again.
            const auto translator = manager::installQtTranslation(*qApp, manager::Language::Cz);
            QVERIFY2(translator, "Qt's Czech translation (qt6-translations-l10n) is missing");
            QCOMPARE(texts(), QStringList({"&Ano", "&Ne", "Storno", "Hledat v:"}));
        }
        // The English build installs no Qt translation, so the call returns nothing.
        QVERIFY(!manager::installQtTranslation(*qApp, manager::Language::En));
        QCOMPARE(texts(), QStringList({"&Yes", "&No", "Cancel", "Look in:"}));
    }

    // A program folder the code page cannot spell is reported at start-up,
    // and nothing is created in the folder its nearest spelling names, even
    // when that folder exists.
    void aProgramFolderTheCodePageCannotSpellIsReported() {
        // This demo copy is renamed below to the folder spelled without the character the code
        // page lacks, so a complete installation exists where the wrong spelling points.
        DemoInstallation other; // the folder "Dvorák" that the spelling names
        QVERIFY(other.ready());
        QTemporaryDir parent;
        const QString real = parent.path() + QString::fromUtf8("/Dvořák");
        const QString spelled = parent.path() + QString::fromUtf8("/Dvorák");
        // The real folder, whose name the code page cannot spell, is created empty.
        QVERIFY(QDir().mkpath(real));
        QVERIFY(QDir().rename(other.path(), spelled));
        storeSettings("En", "");
        platform::ScriptedUi ui;
        // No program folder text is given; the native folder alone has to be converted into the
        // program's code page.
        manager::AppEnvironment environment{false, 0, {}, &ui};
        environment.nativeProgramFolder = real;
        manager::CWVqn14App app(*qApp, manager::Language::En, environment);
        QVERIFY(app.initInstance());
        QVERIFY(!ui.messages().empty());
        // Only the first line of the first message is compared. The character that windows-1252
        // cannot spell appears as a question mark.
        QCOMPARE(
            QString::fromStdString(platform::toUtf8(ui.messages()[0].text, platform::CodePage::Windows1252))
                .section('\n', 0, 0),
            QString::fromUtf8("The program folder %1/Dvo?ák cannot be written in the program's characters "
                              "(code page windows-1252; the missing ones are shown as question marks).")
                .arg(parent.path()));
        // The settings still point at the folder that the best spelling names.
        QCOMPARE(app.settings().pathWorking,
                 platform::fromQString(spelled, platform::CodePage::Windows1252) + "/Working");

        // Earlier records are cleared. A new job with code X01, confirmed by the scripted dialog,
        // must fail and create nothing in the wrongly spelled folder.
        ui.clearRecords();
        manager::ScriptedCatalogueDialogs dialogs(app.catalogue());
        dialogs.queueOk({{manager::CatalogueField::Kod, "X01"}});
        QVERIFY(!manager::newJob(app.catalogue(), dialogs, manager::DialogMode::New));
        QVERIFY(!QFileInfo::exists(spelled + "/Working/X01"));
        QVERIFY(!QFileInfo::exists(spelled + "/Project/X01"));
        // After the rename, the other copy's temporary directory no longer owns this folder, so it
        // is deleted here by hand.
        QDir(spelled).removeRecursively();
    }

    void treeFilledOverTheDemoInstallation() {
        DemoInstallation demo;
        QVERIFY(demo.ready());
        storeSettings("Cz", "");
        platform::ScriptedUi ui;
        manager::CWVqn14App app(*qApp, manager::Language::Cz, {false, 0, demo.folder(), &ui});
        QVERIFY(app.initInstance());
        // On failure, the text of the first message is reported.
        QVERIFY2(ui.messages().empty(), ui.messages().empty() ? "" : ui.messages().front().text.c_str());
        manager::CWVqn14View *view = app.mainFrame()->view();
        const QModelIndex jobs = view->model()->index(0, 0);
        QCOMPARE(jobs.data().toString(), QString::fromUtf8("Seznam akcí"));
        QVERIFY(view->isExpanded(jobs));
        QCOMPARE(view->model()->rowCount(), 3);
    }

    void fixedNodesGetNoContextMenu() {
        DemoInstallation demo;
        QVERIFY(demo.ready());
        storeSettings("Cz", "");
        platform::ScriptedUi ui;
        manager::CWVqn14App app(*qApp, manager::Language::Cz, {false, 0, demo.folder(), &ui});
        QVERIFY(app.initInstance());
        const manager::CatalogueTree &tree = app.catalogue().tree();
        const manager::NodeId job = tree.firstChild(tree.root(manager::RootKind::Jobs));
        QVERIFY(job != manager::kNoNode);
        // The first job's menu has twelve actions.
        std::unique_ptr<QMenu> menu(app.mainFrame()->createContextMenu(job));
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 12); // ten of old, a separator and refresh
        // The system database and prototype legend roots get no context menu. Neither does their
        // first child when it is a fixed node.
        for (manager::RootKind kind :
             {manager::RootKind::SystemDatabase, manager::RootKind::PrototypeLegends}) {
            QVERIFY(!app.mainFrame()->createContextMenu(tree.root(kind)));
            const manager::NodeId first = tree.firstChild(tree.root(kind));
            if (first != manager::kNoNode && tree.itemCode(first) == manager::ItemCode::FixedNode)
                QVERIFY(!app.mainFrame()->createContextMenu(first));
        }
    }

    void commandsFollowTheSelectionAndTheClipboard() {
        DemoInstallation demo;
        QVERIFY(demo.ready());
        storeSettings("Cz", "");
        platform::ScriptedUi ui;
        manager::CWVqn14App app(*qApp, manager::Language::Cz, {false, 0, demo.folder(), &ui});
        QVERIFY(app.initInstance());
        manager::CMainFrame &frame = *app.mainFrame();
        manager::CatalogueTree &tree = app.catalogue().tree();
        const manager::NodeId jobsRoot = tree.root(manager::RootKind::Jobs);
        const manager::NodeId job = tree.firstChild(jobsRoot);

        tree.select(jobsRoot);
        QVERIFY(frame.action(manager::CommandId::NewJob)->isEnabled());
        using manager::CommandId;
        // With only the jobs root selected, NewJob is enabled and every listed command is
        // disabled. A failure names the command's number.
        for (CommandId id :
             {manager::CommandId::NewProject, manager::CommandId::NewReport, manager::CommandId::NewBudget,
              manager::CommandId::NewDrawing, manager::CommandId::Cut, manager::CommandId::Copy,
              manager::CommandId::Paste, manager::CommandId::Open})
            QVERIFY2(!frame.action(id)->isEnabled(), qPrintable(QString::number(int(id))));
        std::unique_ptr<QMenu> rootMenu(frame.createContextMenu(jobsRoot));
        QVERIFY(rootMenu);
        // Entry 4 of the jobs root menu is the new-job entry.
        QCOMPARE(rootMenu->actions().at(4)->text(), QString::fromUtf8("Nová akce"));

        tree.select(job);
        QVERIFY(frame.action(manager::CommandId::NewProject)->isEnabled());
        QVERIFY(frame.action(manager::CommandId::Copy)->isEnabled());
        std::unique_ptr<QMenu> jobMenu(frame.createContextMenu(job));
        // Entry 1 of a job's menu is the cut entry, shown as deleting the job.
        QCOMPARE(jobMenu->actions().at(1)->text(), "Smazat akci");

        // A copied job can be pasted onto the jobs root only. Ctrl+C in the
        // tree is the catalogue's copy, not the toolkit's copy of the label.
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        frame.activateWindow();
        frame.view()->setFocus();
        QTest::keyClick(frame.view(), Qt::Key_C, Qt::ControlModifier);
        // After Ctrl+C the catalogue clipboard holds a job, and no message is raised.
        QCOMPARE(frame.clipboard().level(), manager::NodeLevel::Job);
        // A job cannot be pasted onto a job; once the jobs root is selected, Paste becomes
        // enabled.
        QVERIFY(!frame.action(manager::CommandId::Paste)->isEnabled());
        tree.select(jobsRoot);
        QVERIFY(frame.action(manager::CommandId::Paste)->isEnabled());
        QVERIFY(ui.messages().empty());
    }

    void contextMenuOpensAtTheLowerRightCornerOfTheLabel() {
        DemoInstallation demo;
        QVERIFY(demo.ready());
        storeSettings("Cz", "");
        platform::ScriptedUi ui;
        manager::CWVqn14App app(*qApp, manager::Language::Cz, {false, 0, demo.folder(), &ui});
        QVERIFY(app.initInstance());
        manager::CWVqn14View *view = app.mainFrame()->view();
        const QModelIndex jobs = view->model()->index(0, 0);
        const QModelIndex job = view->model()->index(0, 0, jobs);
        QVERIFY(job.isValid());
        const manager::NodeId node = manager::NodeId(job.internalId());
        const QRect cell = view->visualRect(job);
        // labelCorner is in global coordinates, so it is mapped into the viewport before being
        // compared with the cell.
        const QPoint corner = view->viewport()->mapFromGlobal(view->labelCorner(node));
        QCOMPARE(corner.y(), cell.bottom());
        // The label text starts 16 pixels after the cell's left edge, past the picture. The corner
        // must lie within 16 pixels after the text's end.
        const int textEnd = cell.left() + 16 + view->fontMetrics().horizontalAdvance(job.data().toString());
        QVERIFY2(corner.x() >= textEnd && corner.x() < textEnd + 16, qPrintable(QString::number(corner.x())));

        // A click at the label's left end selects the node and asks for the menu at the corner.
        QSignalSpy spy(view, &manager::CWVqn14View::contextMenuRequested);
        // A mouse context event 2 pixels inside the cell's top-left corner, given with both
        // viewport and global positions.
        QContextMenuEvent event(QContextMenuEvent::Mouse, cell.topLeft() + QPoint(2, 2),
                                view->viewport()->mapToGlobal(cell.topLeft() + QPoint(2, 2)));
        QApplication::sendEvent(view->viewport(), &event);
        // The click emits exactly one request carrying the node and the label corner, not the
        // click point, and it selects the node.
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.first().at(0).value<manager::NodeId>(), node);
        QCOMPARE(spy.first().at(1).toPoint(), view->labelCorner(node));
        QCOMPARE(app.catalogue().tree().selected(), node);
    }

    void splashHidesOnFirstPressAndSwallowsIt() {
        manager::CSplashWnd::resetForTesting();
        QWidget owner;
        // The splash is shown over an owner widget and has a fixed size of 527x410.
        manager::CSplashWnd *splash = manager::CSplashWnd::showSplash(&owner, "tagline", "version");
        QVERIFY(splash);
        QCOMPARE(splash->size(), QSize(527, 410));
        // A second showSplash in the same process returns null.
        QVERIFY(!manager::CSplashWnd::showSplash(&owner, "again", "again")); // once per process
        QLineEdit edit;
        edit.show();
        // The first key press only hides the picture, and the edit stays empty. The second key, B,
        // reaches the edit as "b".
        QTest::keyClick(&edit, Qt::Key_A);
        QCOMPARE(edit.text(), QString()); // the key only hid the picture
        QTRY_VERIFY(!manager::CSplashWnd::current());
        QTest::keyClick(&edit, Qt::Key_B);
        QCOMPARE(edit.text(), "b");
    }

    // The splash is still up after 1.5 seconds and must be gone within the next 1.5 seconds, so it
    // hides between 1.5 and 3 seconds.
    void splashHidesByItselfAfterTwoSeconds() {
        manager::CSplashWnd::resetForTesting();
        QVERIFY(manager::CSplashWnd::showSplash(nullptr, "tagline", "version"));
        QTest::qWait(1500);
        QVERIFY(manager::CSplashWnd::current());
        QTRY_VERIFY_WITH_TIMEOUT(!manager::CSplashWnd::current(), 1500);
    }

    // The first line is the fixed program text followed by the stored code. An empty code leaves a
    // trailing space.
    void aboutBoxProgramLine_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("Czech") << int(manager::Language::Cz) << "Cz"
                               << "TresslaRuvane - verze 3.5.x Cz";
        QTest::newRow("no language code") << int(manager::Language::Cz) << ""
                                          << "TresslaRuvane - verze 3.5.x ";
        QTest::newRow("English") << int(manager::Language::En) << "En"
                                 << "TresslaRuvane - verze 3.5.x En";
    }

    void aboutBoxProgramLine() {
        QFETCH(int, language);
        QFETCH(QString, code);
        QFETCH(QString, firstLine);
        manager::LanguageBuild build{manager::Language(language)};
        manager::Settings settings;
        settings.languageCode = code.toStdString();
        // The about box is built directly from a language build and settings, without an app. Its
        // program and distributor labels each have four lines.
        manager::CAboutDlg about(build, settings);
        const QStringList lines = about.programLabel()->text().split('\n');
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.first(), firstLine);
        QCOMPARE(about.distributorLabel()->text().split('\n').size(), 4);
    }
};

// Creates the application object and runs every private slot of MainFrameTest in order.
QTEST_MAIN(MainFrameTest)
#include "MainFrameTest.moc"
