#include "CMainFrame.h"

#include <QStatusBar>
#include <QTableView>

namespace editor {

CMainFrame::CMainFrame(QWidget *parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Grido"));
    setCentralWidget(new QTableView(this));
    statusBar()->showMessage(QStringLiteral("Připraven"));
    resize(800, 560);
}

} // namespace editor
