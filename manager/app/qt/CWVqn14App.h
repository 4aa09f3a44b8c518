#pragma once

#include "manager/app/StartupOptions.h"
#include "manager/context/Settings.h"
#include "manager/lang/LanguageBuild.h"

#include <QString>

#include <memory>
#include <string>

class QApplication;

namespace platform {
class Fs;
class Launcher;
class Profile;
class Ui;
} // namespace platform

namespace manager {

class Catalogue;
class CMainFrame;
class ManagerContext;
class QtCatalogueDialogs;

// What a start-up may take from outside instead of the real machine (tests
// and the screenshot tool use these; the program passes none).
struct AppEnvironment {
    bool splashAllowed = true;              // false: no splash whatever the command line says
    int splashWaitMilliseconds = 2000;      // how long start-up waits with the splash shown
    std::string programFolder;              // empty: the folder of the running executable
    platform::Ui *ui = nullptr;             // null: Qt message boxes and file dialogs
    platform::Launcher *launcher = nullptr; // null: outside programs really start
    // The program folder as the system names it; empty: the executable's.
    // Start-up checks that the code page can spell it.
    QString nativeProgramFolder;
};

// The project manager's application object: builds the settings and the
// program's context (with what it resolves of the machine: the program
// folder, the Windows folder, the archive folder) in the start-up order and
// hands over to the main window.
class CWVqn14App {
public:
    CWVqn14App(QApplication &app, Language language, AppEnvironment environment = {});
    ~CWVqn14App();

    // Start-up; false ends the program at once.
    bool initInstance();

    const Settings &settings() const { return settings_; }
    const LanguageBuild &language() const { return language_; }
    ManagerContext &context() const { return *context_; }
    Catalogue &catalogue() const { return *catalogue_; }
    CMainFrame *mainFrame() const { return mainFrame_.get(); }
    QtCatalogueDialogs *catalogueDialogs() const { return dialogs_.get(); }
    bool splashWanted() const { return options_.splashWanted; }

private:
    void showSplashAndWait();
    void warnAboutUnusableProgramFolder(const QString &nativeFolder);

    QApplication &app_;
    LanguageBuild language_;
    AppEnvironment environment_;
    StartupOptions options_;
    std::unique_ptr<platform::Profile> profile_;
    std::unique_ptr<platform::Ui> ownUi_;
    platform::Ui *ui_ = nullptr;
    std::unique_ptr<platform::Fs> fs_;
    std::unique_ptr<platform::Launcher> ownLauncher_;
    platform::Launcher *launcher_ = nullptr;
    Settings settings_;
    std::unique_ptr<ManagerContext> context_;
    std::unique_ptr<Catalogue> catalogue_;
    std::unique_ptr<QtCatalogueDialogs> dialogs_;
    std::unique_ptr<CMainFrame> mainFrame_;
};

} // namespace manager
