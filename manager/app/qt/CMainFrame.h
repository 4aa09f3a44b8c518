#pragma once

#include <QMainWindow>

class QLabel;

namespace manager {

class LanguageBuild;
struct Settings;

// The project manager's main window: the catalogue tree in the middle, the
// status bar with the message and manufacturer panes at the bottom.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    CMainFrame(const LanguageBuild &language, const Settings &settings, QWidget *parent = nullptr);

    // "Manažer projektů - TresslaRuvane [Cz]": the document title, then the frame's own title.
    static QString windowTitleFor(const LanguageBuild &language, const Settings &settings);

    QLabel *manufacturerPane() const { return manufacturerPane_; }

private:
    void createStatusBar(const Settings &settings);

    const LanguageBuild &language_;
    QLabel *manufacturerPane_ = nullptr;
};

} // namespace manager
