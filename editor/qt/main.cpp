#include "CGridoApp.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    editor::CGridoApp application(app);
    if (!application.initInstance()) return 1;
    return app.exec();
}
