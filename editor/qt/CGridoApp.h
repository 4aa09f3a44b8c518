#pragma once

#include "editor/core/EditorSettings.h"
#include "editor/core/TableCodePage.h"
#include "platform/CodePage.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>

namespace editor {

class CGridoDoc;
class CMainFrame;
class RecentFileList;

// The table editor's application object: reads the recent files, opens the
// table named on the command line, reads "Grido.ini" and shows the main
// window; at exit it writes the print margins back and releases the lock.
class CGridoApp {
public:
    explicit CGridoApp(platform::CodePage cp = platform::CodePage::Windows1250);
    ~CGridoApp();
    CGridoApp(const CGridoApp &) = delete;
    CGridoApp &operator=(const CGridoApp &) = delete;

    // Process-wide set-up, first thing in main(): a file-size limit (ulimit
    // -f) makes a write fail like a full disk, with a message and nothing
    // left behind, instead of ending the program by its signal. Covers the
    // window and the conversion modes alike.
    static void prepareProcess();

    // Qt's own texts in Czech ("Ano", "Ne", "Storno" in message boxes, the
    // file and print dialogs), from Qt's translation "qtbase_cs" where it is
    // installed. Call once, before the first window; false without it.
    static bool installQtTranslation();

    // `arguments` without the program name. False when the program must end
    // (the table of the command line could not be opened).
    bool initInstance(const QStringList &arguments);
    // After the main window has closed.
    void exitInstance();

    // The table path among the arguments: the first one that is not a
    // switch. A path in double quotes may arrive whole or cut at its blanks;
    // both give the path without the quotes.
    static std::optional<QString> tablePathArgument(const QStringList &arguments);
    // Takes "--code-page NAME" and "--default-code-page NAME" out of the
    // arguments: how the tables' code pages are chosen.
    static TableCodePage takeCodePageOptions(QStringList &arguments);

    CMainFrame *mainFrame() const { return frame_.get(); }
    CGridoDoc *document() const { return doc_.get(); }
    const EditorSettings &settings() const { return settings_; }
    RecentFileList *recentFiles() const { return recentFiles_.get(); }

private:
    bool openCommandLineTable(const QString &path);

    platform::CodePage cp_;
    std::string windowsFolder_;
    EditorSettings settings_;
    std::unique_ptr<RecentFileList> recentFiles_;
    std::unique_ptr<CGridoDoc> doc_;
    std::unique_ptr<CMainFrame> frame_;   // destroyed before the document it shows
    bool running_ = false;
};

} // namespace editor
