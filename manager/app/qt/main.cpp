#include "CWVqn14App.h"
#include "QtTranslation.h"

#include <QApplication>
#include <QTranslator>

#include <csignal>

#ifndef TRESSLA_LANGUAGE
#define TRESSLA_LANGUAGE Cz
#endif

int main(int argc, char *argv[]) {
    // A file-size limit (ulimit -f) makes a write fail like a full disk, with
    // a message and nothing left behind, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    const auto qtTexts = manager::installQtTranslation(app, manager::Language::TRESSLA_LANGUAGE);
    manager::CWVqn14App application(app, manager::Language::TRESSLA_LANGUAGE);
    if (!application.initInstance()) return 1;
    return app.exec();
}
