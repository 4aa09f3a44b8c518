#pragma once

#include <memory>

class QApplication;

namespace editor {

class CMainFrame;

// The table editor's application object: builds its state and opens the main window.
class CGridoApp {
public:
    explicit CGridoApp(QApplication &app);
    ~CGridoApp();

    bool initInstance();
    CMainFrame *mainFrame() const { return mainFrame_.get(); }

private:
    QApplication &app_;
    std::unique_ptr<CMainFrame> mainFrame_;
};

} // namespace editor
