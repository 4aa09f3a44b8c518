#include "CGridoApp.h"

#include "CMainFrame.h"

#include <QApplication>

namespace editor {

CGridoApp::CGridoApp(QApplication &app) : app_(app) {}

CGridoApp::~CGridoApp() = default;

bool CGridoApp::initInstance() {
    QApplication::setApplicationName("Grido");
    mainFrame_ = std::make_unique<CMainFrame>();
    mainFrame_->show();
    return true;
}

} // namespace editor
