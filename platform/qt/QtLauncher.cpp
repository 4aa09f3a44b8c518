#include "QtLauncher.h"

#include "QtCodePage.h"
#include "platform/Fs.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace platform {
namespace {

bool hasExeExtension(const std::string &program) {
    if (program.size() <= 4) return false;
    std::string ending = program.substr(program.size() - 4);
    for (char &c : ending)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 0x20 : c);
    return ending == ".exe";
}

// A Windows program ("MZ" header) copied along with an installation cannot
// run here; its native build may sit beside it under the bare name.
bool isWindowsProgram(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(2) == "MZ";
}

bool isRunnable(const QFileInfo &file) {
    return file.isFile() && file.isExecutable() && !isWindowsProgram(file.absoluteFilePath());
}

} // namespace

// Empty when the program is neither an existing file nor found on PATH.
QString QtLauncher::findProgram(const std::string &program) const {
    if (program.find('/') != std::string::npos) {
        const QString native = QString::fromStdString(Fs(cp_).nativePath(program).string());
        // Absolute, because the program starts in its own working folder.
        const QFileInfo file(native);
        return isRunnable(file) ? file.absoluteFilePath() : QString();
    }
    const QString found = QStandardPaths::findExecutable(toQString(program, cp_));
    return found.isEmpty() || isWindowsProgram(found) ? QString() : found;
}

QString QtLauncher::resolveProgram(const std::string &program) const {
    if (QString found = findProgram(program); !found.isEmpty()) return found;
    if (hasExeExtension(program))
        if (QString found = findProgram(program.substr(0, program.size() - 4)); !found.isEmpty())
            return found;
    return toQString(program, cp_);
}

bool QtLauncher::start(const LaunchRequest &request) {
    if (request.program.empty()) return false;
    QStringList arguments;
    for (const std::string &argument : request.arguments)
        arguments << toQString(argument, cp_);
    const QString folder = request.workingFolder.empty()
                               ? QString()
                               : QString::fromStdString(Fs(cp_).nativePath(request.workingFolder).string());
    return QProcess::startDetached(resolveProgram(request.program), arguments, folder);
}

} // namespace platform
