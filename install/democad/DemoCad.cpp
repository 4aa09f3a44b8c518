// DemoCad: a stand-in for the CAD program, part of the demo installation only.
//
// The project manager starts the CAD program with the drawing's path, the
// configured parameters and the working folder, after writing its hand-off
// files. This program shows exactly that: the drawing it was asked to open,
// its arguments, its working folder and the hand-off files it finds, so the
// whole flow of opening a drawing can be followed without a CAD program.
// Configure a real one (AutoCAD, or the IntelliCAD launcher) in the settings
// dialog instead; see README.md.
//
// Usage: DemoCad DRAWING [--handoff FOLDER] [--code-page 1250|1252] [other parameters]
// Without a display (QT_QPA_PLATFORM=offscreen) it prints the report only.

#include "platform/CodePage.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

namespace {

// The hand-off files the project manager writes into its temporary folder.
const char *const kHandoffFiles[] = {"eqn_pr1.ini",       "eqn_pr2.ini",  "eqn_pr3.ini",
                                     "KolbinIniFile.ini", "AcadAcad.lsp", "IcadIcad.lsp"};

struct Options {
    QString drawing;
    QString handoffFolder;
    platform::CodePage codePage = platform::CodePage::Windows1250;
    QStringList arguments;
};

Options parse(const QStringList &arguments) {
    Options options;
    options.arguments = arguments;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--handoff") && i + 1 < arguments.size()) {
            options.handoffFolder = arguments[++i];
        } else if (argument == QLatin1String("--code-page") && i + 1 < arguments.size()) {
            options.codePage = arguments[++i] == QLatin1String("1252") ? platform::CodePage::Windows1252
                                                                       : platform::CodePage::Windows1250;
        } else if (options.drawing.isEmpty() && !argument.startsWith(QLatin1String("--"))) {
            options.drawing = argument;
        }
    }
    return options;
}

// A text file of the code page, as Unicode.
QString readInCodePage(const QString &path, platform::CodePage cp) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("(cannot be read)");
    const QByteArray bytes = file.readAll();
    const std::string utf8 =
        platform::toUtf8(std::string_view(bytes.constData(), std::size_t(bytes.size())), cp);
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

QString report(const Options &options) {
    QString text;
    QTextStream out(&text);
    out << "DemoCad - the demo's stand-in for the CAD program\n"
        << "================================================\n\n";
    const QFileInfo drawing(options.drawing);
    out << "Drawing asked to open: "
        << (options.drawing.isEmpty() ? QStringLiteral("(none)") : options.drawing) << "\n";
    if (!options.drawing.isEmpty())
        out << "  "
            << (drawing.exists() ? QStringLiteral("exists, %1 bytes").arg(drawing.size())
                                 : QStringLiteral("does not exist"))
            << "\n";
    out << "Arguments:\n";
    for (int i = 0; i < options.arguments.size(); ++i)
        out << "  " << i + 1 << ": " << options.arguments[i] << "\n";
    out << "Working folder: " << QDir::currentPath() << "\n\n";

    if (options.handoffFolder.isEmpty()) {
        out << "No hand-off folder given (parameter --handoff FOLDER).\n";
        return text;
    }
    out << "Hand-off files in " << options.handoffFolder << ":\n";
    for (const char *name : kHandoffFiles) {
        const QFileInfo file(QDir(options.handoffFolder).filePath(QString::fromLatin1(name)));
        if (!file.exists()) {
            out << "\n--- " << name << ": not there\n";
            continue;
        }
        out << "\n--- " << name << " (" << file.size() << " bytes, written "
            << file.lastModified().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) << ")\n";
        if (file.suffix().compare(QLatin1String("ini"), Qt::CaseInsensitive) == 0)
            out << readInCodePage(file.filePath(), options.codePage).trimmed() << "\n";
    }
    return text;
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const Options options = parse(app.arguments().mid(1));
    const QString text = report(options);
    std::fputs(text.toUtf8().constData(), stdout);
    std::fflush(stdout);
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return 0;

    QPlainTextEdit window;
    window.setReadOnly(true);
    window.setWindowTitle(QStringLiteral("DemoCad - %1").arg(QFileInfo(options.drawing).fileName()));
    window.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    window.setPlainText(text);
    window.resize(760, 560);
    window.show();
    return app.exec();
}
