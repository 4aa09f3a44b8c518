#include "CWVqn14App.h"

#include "CMainFrame.h"
#include "CSplashWnd.h"
#include "QtCatalogueDialogs.h"
#include "manager/catalogue/Catalogue.h"
#include "manager/catalogue/CatalogueTables.h"
#include "platform/Fs.h"
#include "platform/SystemFolders.h"
#include "platform/qt/ProgramFolder.h"
#include "platform/qt/QtCodePage.h"
#include "platform/qt/QtLauncher.h"
#include "platform/qt/QtProfile.h"
#include "platform/qt/QtUi.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace manager {

CWVqn14App::CWVqn14App(QApplication &app, Language language, AppEnvironment environment)
    : app_(app), language_(language), environment_(std::move(environment)) {}

CWVqn14App::~CWVqn14App() {
    // The window goes first: it still shows the catalogue's tree.
    mainFrame_.reset();
    dialogs_.reset();
    catalogue_.reset();
    context_.reset();
}

bool CWVqn14App::initInstance() {
    std::vector<std::string> arguments;
    for (const QString &argument : app_.arguments().mid(1))
        arguments.push_back(argument.toStdString());
    options_ = parseStartupOptions(arguments);

    // The profile is named after the program whatever its file is called.
    QApplication::setOrganizationName("Kolbin 92");
    QApplication::setApplicationName(QString::fromStdString(settings_.applicationName));
    QApplication::setApplicationVersion(QString::fromStdString(settings_.versionText));

    const platform::CodePage codePage = language_.codePage();
    profile_ = std::make_unique<platform::QtProfile>(codePage);
    if (environment_.ui) {
        ui_ = environment_.ui;
    } else {
        ownUi_ = std::make_unique<platform::QtUi>(codePage);
        ui_ = ownUi_.get();
    }
    fs_ = std::make_unique<platform::Fs>(codePage);
    if (environment_.launcher) {
        launcher_ = environment_.launcher;
    } else {
        ownLauncher_ = std::make_unique<platform::QtLauncher>(codePage);
        launcher_ = ownLauncher_.get();
    }

    SettingsEnvironment env;
    const QString nativeFolder = environment_.nativeProgramFolder.isEmpty()
                                     ? QCoreApplication::applicationDirPath()
                                     : environment_.nativeProgramFolder;
    env.programFolder = environment_.programFolder.empty() ? platform::fromQString(nativeFolder, codePage)
                                                           : environment_.programFolder;
    const QByteArray nativeUtf8 = nativeFolder.toUtf8();
    env.programFolderSpelledExactly = platform::isRepresentable(
        std::string_view(nativeUtf8.constData(), std::size_t(nativeUtf8.size())), codePage);
    env.archiveFolder = platform::defaultArchiveFolder(codePage);
    env.temporaryFolder = platform::systemTemporaryFolder(codePage);
    env.languageCode = std::string(language_.code());
    settings_ = loadSettings(*profile_, env);
    if (!env.programFolderSpelledExactly) warnAboutUnusableProgramFolder(nativeFolder);

    context_ = std::make_unique<ManagerContext>(settings_, language_, *fs_, *ui_, *launcher_,
                                                platform::windowsFolder(codePage));
    catalogue_ = std::make_unique<Catalogue>(*context_);
    // A missing document-kind list is reported there; start-up goes on without kinds.
    loadDocumentKinds(*catalogue_);

    mainFrame_ = std::make_unique<CMainFrame>(*catalogue_, *profile_);
    if (auto *qtUi = dynamic_cast<platform::QtUi *>(ui_)) qtUi->setParent(mainFrame_.get());
    dialogs_ = std::make_unique<QtCatalogueDialogs>(language_, *ui_, mainFrame_.get());
    mainFrame_->setCatalogueDialogs(dialogs_.get());
    if (options_.splashWanted && environment_.splashAllowed) showSplashAndWait();
    // The window is on screen before the tree is filled, so a message about a
    // missing table stands over it.
    mainFrame_->show();
    mainFrame_->initialUpdate();
    return true;
}

void CWVqn14App::warnAboutUnusableProgramFolder(const QString &nativeFolder) {
    // Every default folder is built from the program folder; spelled in the
    // code page it names another folder, so the user must know at once.
    // The message itself is in the code page: a letter it cannot hold is
    // shown as '?', never as a look-alike that names another folder.
    QString shown;
    for (const QChar c : nativeFolder) {
        const QByteArray utf8 = QString(c).toUtf8();
        const bool representable = platform::isRepresentable(
            std::string_view(utf8.constData(), std::size_t(utf8.size())), language_.codePage());
        shown += representable ? QString(c) : QStringLiteral("?");
    }
    const QString text = QString::fromUtf8(language_.utf8(TextId::ProgramFolderNotInCodePage).data())
                             .arg(shown, QString::fromLatin1(platform::codePageName(language_.codePage())));
    ui_->showMessage(language_.errorTitle(), platform::fromQString(text, language_.codePage()),
                     platform::MessageIcon::Exclamation);
}

void CWVqn14App::showSplashAndWait() {
    const QString tagline = QString::fromUtf8(language_.utf8(TextId::SplashTagline).data());
    const QString version = QString::fromUtf8(language_.utf8(TextId::AboutVersionLine).data())
                                .arg(QString::fromStdString(settings_.applicationName),
                                     QString::fromStdString(settings_.versionText),
                                     platform::toQString(settings_.languageCode, language_.codePage()));
    if (!CSplashWnd::showSplash(mainFrame_.get(), tagline, version)) return;
    // The picture stays up while start-up waits; events keep it painted and
    // let a key or click hide it early.
    if (environment_.splashWaitMilliseconds <= 0) return;
    QEventLoop wait;
    QTimer::singleShot(environment_.splashWaitMilliseconds, &wait, &QEventLoop::quit);
    wait.exec();
}

} // namespace manager
