#include "CWVqn14App.h"
#include "QtTranslation.h"

#include <QApplication>
#include <QTranslator>

#ifndef TRESSLA_LANGUAGE
#define TRESSLA_LANGUAGE Cz
#endif

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const auto qtTexts = manager::installQtTranslation(app, manager::Language::TRESSLA_LANGUAGE);
    manager::CWVqn14App application(app, manager::Language::TRESSLA_LANGUAGE);
    if (!application.initInstance()) return 1;
    return app.exec();
}
