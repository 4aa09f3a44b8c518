#pragma once

#include "manager/app/qt/CMainFrame.h"
#include "manager/app/qt/CWVqn14App.h"
#include "manager/app/qt/CWVqn14View.h"
#include "manager/app/qt/CatalogueTreeModel.h"
#include "manager/catalogue/Catalogue.h"
#include "platform/qt/QtCodePage.h"
#include "platform/qt/QtProfile.h"

#include "DemoInstallation.h"
#include "ModalScript.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

#include <filesystem>
#include <memory>

// The project manager started over a copy of the demo installation (with its
// module folders, which decide the document kinds offered) and a settings
// store in a temporary folder. The current folder is the program folder, as
// when the program is started from its desktop entry: the company job list is
// named relative to it.
class ProgramOverDemo {
public:
    // `ui` null: real message boxes; `launcher` null: the window's own.
    ProgramOverDemo(manager::Language language, platform::Ui *ui, platform::Launcher *launcher = nullptr) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
        const platform::CodePage cp = language == manager::Language::Cz ? platform::CodePage::Windows1250
                                                                        : platform::CodePage::Windows1252;
        platform::QtProfile settings(cp);
        QFile::remove(settings.filePath());
        settings.writeText("Main", "JazykovaVerze", language == manager::Language::Cz ? "Cz" : "En");
        // The CAD program is chosen, so a drawing can be opened.
        settings.writeText("Main", "VerzeCADu", "AUTOCAD");
        // The archive lies in the copy too, never in the home folder.
        settings.writeText("Main", "PathArchiv", platform::fromQString(demo_.path() + "/Archiv", cp));
        copyModuleFolders();
        QDir::setCurrent(demo_.path());
        manager::AppEnvironment environment{false, 0, demo_.folder(), ui};
        environment.launcher = launcher;
        app_ = std::make_unique<manager::CWVqn14App>(*qApp, language, environment);
        // A box at start-up would wait for nobody: it is closed after a while
        // and the test fails on what is missing.
        ModalScript unexpected(10000);
        app_->initInstance();
    }

    bool ready() const { return demo_.ready(); }
    QString folder() const { return demo_.path(); }
    manager::CWVqn14App &app() { return *app_; }
    manager::CMainFrame &frame() { return *app_->mainFrame(); }
    manager::Catalogue &catalogue() { return app_->catalogue(); }
    const manager::LanguageBuild &language() { return app_->language(); }

    // Expands a node in the view, as a click on its "+" does.
    void expand(manager::NodeId node) {
        manager::CWVqn14View *view = frame().view();
        view->expand(view->catalogueModel()->indexOf(node));
    }
    // The first child of `parent` whose label starts with `start`.
    manager::NodeId child(manager::NodeId parent, const QString &start) {
        for (manager::NodeId node : catalogue().tree().children(parent))
            if (label(node).startsWith(start)) return node;
        return manager::kNoNode;
    }
    QString label(manager::NodeId node) {
        return platform::toQString(catalogue().tree().label(node), language().codePage());
    }
    manager::NodeId jobsRoot() { return catalogue().tree().firstRoot(); }

private:
    void copyModuleFolders() {
        namespace fs = std::filesystem;
        const fs::path from = (qEnvironmentVariable("TEST_BINARY_DIR") + "/bin").toStdString();
        for (const char *module : {"Vykres", "Zprava", "Rozpocet", "Tabulka", "All"}) {
            std::error_code ec;
            fs::copy(from / module, fs::path(demo_.folder()) / module, fs::copy_options::recursive, ec);
        }
    }

    QTemporaryDir settingsDir_;
    DemoInstallation demo_;
    std::unique_ptr<manager::CWVqn14App> app_;
};

// Saves a picture of a window into the build's screenshots folder.
inline void saveScreenshot(QWidget &widget, const QString &name) {
    const QString dir = qEnvironmentVariable("TEST_BINARY_DIR", QDir::tempPath()) + "/screenshots";
    QDir().mkpath(dir);
    widget.grab().save(dir + "/" + name);
}
