#pragma once

#include "platform/CodePage.h"
#include "platform/qt/QtUi.h"

#include <QStringList>

#include <memory>

class QCoreApplication;
class QTranslator;

namespace editor {

class CGridoDoc;
class CMainFrame;
class EditorContext;
class QtEditorDialogs;

// The table editor's application object: builds the start-up context
// (settings, recent files, the table named on the command line) and shows
// the main window; at exit the context writes the print margins back and
// releases the lock.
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
    // file and print dialogs); installed while the translator lives, null
    // without Qt's Czech translation. Call before the first window.
    static std::unique_ptr<QTranslator> installQtTranslation(QCoreApplication &app);

    // `arguments` without the program name. False when the program must end
    // (the table of the command line could not be opened).
    bool initInstance(const QStringList &arguments);
    // After the main window has closed.
    void exitInstance();

    CMainFrame *mainFrame() const { return frame_.get(); }
    CGridoDoc *document() const { return doc_.get(); }
    EditorContext *context() const { return context_.get(); }
    QtEditorDialogs *dialogs() const { return dialogs_.get(); }

private:
    platform::CodePage cp_;
    platform::QtUi ui_;
    std::unique_ptr<EditorContext> context_;
    std::unique_ptr<QtEditorDialogs> dialogs_;
    std::unique_ptr<CGridoDoc> doc_;
    std::unique_ptr<CMainFrame> frame_; // destroyed before the document it shows
    bool running_ = false;
};

} // namespace editor
