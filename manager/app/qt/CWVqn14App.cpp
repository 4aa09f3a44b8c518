#include "CWVqn14App.h"

#include "CMainFrame.h"
#include "platform/SystemFolders.h"
#include "platform/qt/QtProfile.h"
#include "platform/qt/QtUi.h"
#include "platform/qt/ProgramFolder.h"

#include <QApplication>

namespace manager {

CWVqn14App::CWVqn14App(QApplication &app, Language language) : app_(app), language_(language) {}

CWVqn14App::~CWVqn14App() = default;

bool CWVqn14App::initInstance() {
    std::vector<std::string> arguments;
    for (const QString &argument : app_.arguments().mid(1)) arguments.push_back(argument.toStdString());
    options_ = parseStartupOptions(arguments);

    // The profile is named after the program whatever its file is called.
    QApplication::setOrganizationName("Kolbin 92");
    QApplication::setApplicationName(QString::fromStdString(settings_.applicationName));
    QApplication::setApplicationVersion(QString::fromStdString(settings_.versionText));

    const platform::CodePage codePage = language_.codePage();
    profile_ = std::make_unique<platform::QtProfile>(codePage);
    ui_ = std::make_unique<platform::QtUi>(codePage);

    SettingsEnvironment env;
    env.programFolder = platform::programFolder(codePage);
    env.archiveFolder = platform::defaultArchiveFolder(codePage);
    settings_ = loadSettings(*profile_, env);

    mainFrame_ = std::make_unique<CMainFrame>(language_, settings_);
    mainFrame_->show();
    return true;
}

} // namespace manager
