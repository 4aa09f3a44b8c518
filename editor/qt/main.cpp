/*
 * Starts the editor: command-line conversion modes run first with no window, and only when none of
 * them handles the arguments does it build the Qt application and the editor. The editor instance
 * must initialise successfully before the event loop runs. It is shut down after the loop returns,
 * and its status becomes the exit code.
 */
#include "CGridoApp.h"

#include "editor/core/CommandLine.h"
#include "platform/MemoryTuning.h"

#include <QApplication>
#include <QTranslator>

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char *argv[]) {
    editor::CGridoApp::prepareProcess();
    platform::returnLargeBlocksToTheSystem();
    // The conversion modes run without a window (and without a display).
    const std::vector<std::string> commandLine(argv + 1, argv + argc);
    bool handled = false;
    // `handled` is set by the call; when it stays false, `commandStatus` is ignored and the window
    // starts.
    const int commandStatus = editor::runCommandLine(commandLine, std::cout, std::cerr, handled);
    if (handled) return commandStatus;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Grido"));
    QApplication::setApplicationVersion(QStringLiteral(GRIDO_VERSION));
    // Held in a local so it lives until main returns, through app.exec().
    const auto qtTexts = editor::CGridoApp::installQtTranslation(app);
    editor::CGridoApp application;
    QStringList arguments = QApplication::arguments();
    // Drops the program name, leaving only the user's arguments.
    arguments.removeFirst();
    if (!application.initInstance(arguments)) return 1;
    const int status = app.exec();
    application.exitInstance();
    return status;
}
