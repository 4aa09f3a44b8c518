#include "CGridoApp.h"

#include "platform/MemoryTuning.h"

#include <QApplication>

#if __has_include("editor/core/CommandLine.h")
#include "editor/core/CommandLine.h"
#include <iostream>
#include <string>
#include <vector>
#define GRIDO_HAS_COMMAND_LINE 1
#endif

int main(int argc, char *argv[])
{
    platform::returnLargeBlocksToTheSystem();
#ifdef GRIDO_HAS_COMMAND_LINE
    // The conversion modes run without a window (and without a display).
    const std::vector<std::string> commandLine(argv + 1, argv + argc);
    bool handled = false;
    const int commandStatus = editor::runCommandLine(commandLine, std::cout, std::cerr, handled);
    if (handled)
        return commandStatus;
#endif
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Grido"));
    QApplication::setApplicationVersion(QStringLiteral(GRIDO_VERSION));
    editor::CGridoApp::installQtTranslation();
    editor::CGridoApp application;
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    if (!application.initInstance(arguments))
        return 1;
    const int status = app.exec();
    application.exitInstance();
    return status;
}
