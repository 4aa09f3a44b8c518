#pragma once

#include <QMainWindow>

namespace editor {

// The table editor's main window. It opens empty; a table fills its grid.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(QWidget *parent = nullptr);
};

} // namespace editor
