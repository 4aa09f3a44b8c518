#pragma once

#include "manager/app/Settings.h"
#include "manager/app/StartupOptions.h"
#include "manager/lang/LanguageBuild.h"

#include <memory>

class QApplication;

namespace platform {
class QtProfile;
class QtUi;
} // namespace platform

namespace manager {

class CMainFrame;

// The project manager's application object: builds the settings and the
// context objects in the start-up order and hands over to the main window.
class CWVqn14App {
public:
    CWVqn14App(QApplication &app, Language language);
    ~CWVqn14App();

    // Start-up; false ends the program at once.
    bool initInstance();

    const Settings &settings() const { return settings_; }
    const LanguageBuild &language() const { return language_; }
    CMainFrame *mainFrame() const { return mainFrame_.get(); }

private:
    QApplication &app_;
    LanguageBuild language_;
    StartupOptions options_;
    std::unique_ptr<platform::QtProfile> profile_;
    std::unique_ptr<platform::QtUi> ui_;
    Settings settings_;
    std::unique_ptr<CMainFrame> mainFrame_;
};

} // namespace manager
