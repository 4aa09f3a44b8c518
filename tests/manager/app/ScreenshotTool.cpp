// Renders the project manager's windows to PNG files for a look at them:
//   manager_screenshots <program folder with the demo installation> <output folder>
// Runs offscreen; the settings store lies in a temporary folder.
#include "manager/app/qt/CAboutDlg.h"
#include "manager/app/qt/CDocumentDlg.h"
#include "manager/app/qt/CJobDlg.h"
#include "manager/app/qt/CMainFrame.h"
#include "manager/app/qt/CProjectDlg.h"
#include "manager/app/qt/CRowPickerDlg.h"
#include "manager/app/qt/CSplashWnd.h"
#include "manager/app/qt/CSystemSettingsDlg.h"
#include "manager/app/qt/CWVqn14App.h"
#include "manager/app/qt/CWVqn14View.h"
#include "manager/app/qt/QtCatalogueDialogs.h"
#include "manager/catalogue/Catalogue.h"
#include "manager/catalogue/DocumentDialogModel.h"
#include "manager/catalogue/JobDialogModel.h"
#include "manager/catalogue/ProjectDialogModel.h"
#include "manager/catalogue/RowPickerModel.h"
#include "manager/lang/Texts.h"
#include "platform/qt/QtProfile.h"
#include "platform/testing/ScriptedUi.h"

#include "tests/manager/context/MemoryProfile.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// Builds the output path from folder and name; prints it on stdout when written and reports the
// failure on stderr otherwise, without stopping the run.
void save(const QPixmap &picture, const QString &folder, const QString &name) {
    const QString path = folder + "/" + name;
    if (picture.save(path))
        std::printf("%s\n", qPrintable(path));
    else
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// Shows the dialog and processes events so it is laid out and painted before grab() takes the
// picture; it is hidden afterwards so it does not stay open behind the next one.
void show(QDialog &dialog, const QString &out, const QString &name) {
    dialog.show();
    QApplication::processEvents();
    save(dialog.grab(), out, name);
    dialog.hide();
}

// The catalogue dialogs over the layouts of the expanded job, as the
// properties show them, and the row picker over the company job list.
void catalogueDialogs(manager::CWVqn14App &app, const std::string &programFolder, const QString &out,
                      const QString &suffix) {
    // These dialogs get a ScriptedUi of their own, separate from the one mainWindow hands to the
    // app.
    platform::ScriptedUi ui;
    manager::Catalogue &catalogue = app.catalogue();
    manager::QtCatalogueDialogs dialogs(app.language(), ui);
    // Each model is built over the app's catalogue in Filled mode, so the dialogs open with the
    // values of the catalogue the main window has already loaded.
    manager::JobDialogModel jobModel(catalogue, manager::DialogMode::Filled);
    manager::CJobDlg job(jobModel, dialogs, app.language(), ui);
    show(job, out, "job-dialog" + suffix + ".png");
    manager::ProjectDialogModel projectModel(catalogue, manager::DialogMode::Filled);
    manager::CProjectDlg project(projectModel, app.language(), ui);
    show(project, out, "project-dialog" + suffix + ".png");
    manager::DocumentDialogModel documentModel(catalogue, manager::DialogMode::Filled);
    manager::CDocumentDlg document(documentModel, app.language(), ui);
    show(document, out, "document-dialog" + suffix + ".png");
    // The row picker reads the company job list from _project.dbf in the program folder given on
    // the command line.
    manager::RowPickerModel pickerModel(catalogue, programFolder + "/_project.dbf");
    manager::CRowPickerDlg picker(pickerModel, app.language());
    show(picker, out, "row-picker" + suffix + ".png");
    // A company list that cannot be read: the picker without rows or columns.
    manager::RowPickerModel unreadableModel(catalogue, programFolder + "/missing.dbf");
    manager::CRowPickerDlg unreadable(unreadableModel, app.language());
    show(unreadable, out, "row-picker-unreadable" + suffix + ".png");
}

// The main window with its job expanded and, separately, with the context
// menu of the job drawn where it opens.
void mainWindow(manager::Language language, const std::string &programFolder, const QString &out,
                const QString &suffix) {
    platform::ScriptedUi ui;
    // initInstance must run before mainFrame() is used; the app reads its language and state from
    // the settings store that main wrote.
    manager::CWVqn14App app(*qApp, language, {false, 0, programFolder, &ui});
    app.initInstance();
    manager::CMainFrame &frame = *app.mainFrame();
    // A fixed size gives pictures of the same size for both languages.
    frame.resize(760, 520);
    manager::CWVqn14View *view = frame.view();
    // Row 0 under the root is the jobs node and its first child is the job; the job is expanded,
    // then each of its direct children one level deep.
    const QModelIndex jobs = view->model()->index(0, 0);
    const QModelIndex job = view->model()->index(0, 0, jobs);
    view->expand(job);
    for (int row = 0; row < view->model()->rowCount(job); ++row)
        view->expand(view->model()->index(row, 0, job));
    view->setCurrentIndex(job);
    QApplication::processEvents();
    save(frame.grab(), out, "main-window" + suffix + ".png");

    // Only menu bar actions that carry a menu are counted, so a bar of [menu, plain action, menu]
    // yields menu-1 and menu-2.
    int menuNumber = 0;
    for (QAction *menu : frame.menuBar()->actions()) {
        if (!menu->menu()) continue;
        ++menuNumber;
        // The menu pops up at the frame's top-left in global coordinates; processEvents lets it
        // lay out before its grab.
        menu->menu()->popup(frame.mapToGlobal(QPoint(0, 0)));
        QApplication::processEvents();
        save(menu->menu()->grab(), out, QString("menu-%1").arg(menuNumber) + suffix + ".png");
        menu->menu()->hide();
    }
    // The same app is passed on, so the dialogs see the job loaded and expanded above.
    catalogueDialogs(app, programFolder, out, suffix);
    // The unreadable company list was reported on purpose.
    ui.clearRecords();

    // The view's model stores the node id as the index's internal id.
    const manager::NodeId node = manager::NodeId(job.internalId());
    std::unique_ptr<QMenu> context(frame.createContextMenu(node));
    // When there is no context menu for the node, no context picture is saved and no message is
    // reported.
    if (!context) return;
    context->popup(view->labelCorner(node));
    QApplication::processEvents();
    // The popup is a separate top-level window, so frame.grab() does not contain it; the menu's
    // own picture is painted over the frame's at the label corner, mapped from global to frame
    // coordinates.
    QPixmap composite = frame.grab();
    QPainter p(&composite);
    p.drawPixmap(frame.mapFromGlobal(view->labelCorner(node)), context->grab());
    p.end();
    save(composite, out, "context-menu" + suffix + ".png");
    context->hide();
    // Only the first recorded message is printed.
    if (!ui.messages().empty()) std::fprintf(stderr, "message: %s\n", ui.messages().front().text.c_str());
}

// Settings are built from defaults over fixed program and archive folders, not the folder given on
// the command line, so these pictures show the same paths on any machine.
void dialogs(manager::Language language, const QString &out, const QString &suffix) {
    manager::LanguageBuild build(language);
    manager::SettingsEnvironment env;
    env.programFolder = "/opt/TresslaRuvane";
    env.archiveFolder = "/home/user/Archiv";
    manager::Settings settings = manager::defaultSettings(env);
    settings.languageCode = language == manager::Language::Cz ? "Cz" : "En";
    MemoryProfile profile;
    platform::ScriptedUi ui;
    manager::SystemSettingsModel model(settings);
    manager::CSystemSettingsDlg settingsDialog(model, build, profile, ui);
    settingsDialog.show();
    QApplication::processEvents();
    save(settingsDialog.grab(), out, "settings-dialog" + suffix + ".png");

    manager::CAboutDlg about(build, settings);
    about.show();
    QApplication::processEvents();
    save(about.grab(), out, "about" + suffix + ".png");

    // The tagline is a string_view, which need not end in a null, so its size is passed explicitly
    // to fromUtf8.
    const std::string_view tagline = manager::utf8Text(language, manager::TextId::SplashTagline);
    save(manager::CSplashWnd::picture(QString::fromUtf8(tagline.data(), qsizetype(tagline.size())),
                                      "TresslaRuvane - verze 3.5.x " +
                                          QString::fromStdString(settings.languageCode)),
         out, "splash" + suffix + ".png");
}

} // namespace

int main(int argc, char *argv[]) {
    // Must be set before QApplication is constructed, which is when the platform plugin is chosen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Arguments are checked after QApplication is built, since its constructor removes the Qt
    // options it recognises from argc and argv.
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <program folder> <output folder>\n", argv[0]);
        return 2;
    }
    const std::string programFolder = argv[1];
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);
    // The temporary folder lives until main returns; redirecting the user-scope settings into it
    // keeps the user's real settings untouched.
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    // Two passes: Cz pictures get no suffix and En pictures get "-en", e.g. main-window.png and
    // main-window-en.png.
    for (const auto &[language, code] :
         {std::pair{manager::Language::Cz, "Cz"}, std::pair{manager::Language::En, "En"}}) {
        // Both languages write with the Windows-1250 code page; the values are stored before
        // mainWindow builds the app that reads them.
        platform::QtProfile settings(platform::CodePage::Windows1250);
        settings.writeText("Main", "JazykovaVerze", code);
        settings.writeText("Main", "CurrProd", "Kolbin 92");
        const QString suffix = language == manager::Language::Cz ? "" : "-en";
        mainWindow(language, programFolder, out, suffix);
        dialogs(language, out, suffix);
    }
    // Returns 0 even when a picture could not be written; such failures show only on stderr.
    return 0;
}
