#include "CGridoApp.h"

#include "CGridoDoc.h"
#include "CGridoView.h"
#include "CMainFrame.h"
#include "CzechQtTexts.h"
#include "RecentFileList.h"

#include "editor/core/CommandLine.h"
#include "editor/core/EditorTexts.h"
#include "platform/Fs.h"
#include "platform/SystemFolders.h"
#include "platform/qt/QtCodePage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <csignal>

namespace editor {

CGridoApp::CGridoApp(platform::CodePage cp) : cp_(cp) {}

void CGridoApp::prepareProcess()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

CGridoApp::~CGridoApp() = default;

std::optional<QString> CGridoApp::tablePathArgument(const QStringList &arguments)
{
    const QChar quote(u'"');
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument.isEmpty() || argument.startsWith(u'-'))
            continue;
        if (!argument.startsWith(quote))
            return argument;
        // A quoted path cut at its blanks: join the pieces up to the closing quote.
        QString path = argument.mid(1);
        for (qsizetype j = i + 1; !path.endsWith(quote) && j < arguments.size(); ++j)
            path += u' ' + arguments[j];
        if (path.endsWith(quote))
            path.chop(1);
        return path;
    }
    return std::nullopt;
}

TableCodePage CGridoApp::takeCodePageOptions(QStringList &arguments) {
    std::vector<std::string> args;
    for (const QString &argument : arguments)
        args.push_back(argument.toStdString());
    TableCodePage codePages;
    std::string error;
    // A wrong option ended the program before the window (see main).
    if (!editor::takeCodePageOptions(args, codePages, error)) return codePages;
    arguments.clear();
    for (const std::string &argument : args)
        arguments << QString::fromStdString(argument);
    return codePages;
}

bool CGridoApp::installQtTranslation() {
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(QLocale::Czech), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    // The one text where Czech programs differ from Qt's translation goes
    // after it, so it is asked first.
    return QCoreApplication::installTranslator(translator) &&
           QCoreApplication::installTranslator(new CzechQtTexts(QCoreApplication::instance()));
}

bool CGridoApp::initInstance(const QStringList &arguments)
{
    windowsFolder_ = platform::windowsFolder(cp_);
    recentFiles_ = std::make_unique<RecentFileList>(platform::Fs::join(windowsFolder_, EditorSettings::kFileName), cp_);
    recentFiles_->read();
    doc_ = std::make_unique<CGridoDoc>(platform::windowsSystemFolder(cp_), cp_);
    recentFiles_->tellFailuresTo(doc_->ui());
    QStringList rest = arguments;
    doc_->document().setCodePages(takeCodePageOptions(rest));
    frame_ = std::make_unique<CMainFrame>(*doc_, *recentFiles_);

    // The table loads before the settings are read: they play no part in loading.
    if (const std::optional<QString> path = tablePathArgument(rest); path && !openCommandLineTable(*path))
        return false;

    doc_->document().model().clearColumnHelp();
    settings_ = EditorSettings::read(windowsFolder_, cp_);
    frame_->attachSettings(settings_);
    frame_->show();
    frame_->view()->focusCell();
    running_ = true;
    return true;
}

bool CGridoApp::openCommandLineTable(const QString &path)
{
    const std::string bytes = platform::fromQString(path, cp_);
    // A name the code page cannot spell would turn into another file's name.
    const QByteArray utf8 = path.toUtf8();
    if (!platform::isRepresentable(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), cp_)) {
        doc_->ui().showMessage(std::string(texts::kErrorTitle), texts::text(texts::kCannotOpenTable, {bytes}));
        return false;
    }
    return doc_->loadTable(bytes);
}

void CGridoApp::exitInstance()
{
    if (!running_)
        return;
    running_ = false;
    settings_.saveMargins(windowsFolder_, cp_, doc_->ui());
    doc_->close();
}

} // namespace editor
