#pragma once

#include "platform/CodePage.h"
#include "platform/Ui.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QFileDialog;

namespace platform {

// The Ui of the real programs: Qt message boxes and file dialogs and the
// application's override cursor. Texts and paths arrive in the program's
// code page and are converted for Qt here; paths picked by the user come
// back in the code page.
class QtUi : public Ui {
public:
    explicit QtUi(CodePage cp, QWidget *parent = nullptr);

    // The window the boxes and dialogs are centred on; null for none.
    void setParent(QWidget *parent) { parent_ = parent; }

    // Shown (as a warning) when the user picks a file whose name the code page
    // cannot spell; the dialog then counts as cancelled. "%1" is the name.
    void setUnusableNameText(const std::string &text) { unusableNameText_ = text; }
    // The caption of the progress window's cancel button (code page).
    void setCancelText(const std::string &text) { cancelText_ = text; }

    Answer message(const std::string &title, const std::string &text, MessageIcon icon,
                   MessageButtons buttons) override;
    std::optional<std::string> openFileName(const FileDialogRequest &request) override;
    std::optional<std::string> saveFileName(const FileDialogRequest &request) override;
    std::optional<std::string> pickFolder(const std::string &title,
                                          const std::string &initialFolder) override;
    void beginWait() override;
    void endWait() override;
    std::optional<std::size_t> choose(const std::string &title, const std::string &text,
                                      const std::vector<std::string> &buttons) override;
    std::unique_ptr<Progress> beginProgress(const std::string &text) override;

    // Nesting depth of the wait cursor (for tests).
    int waitDepth() const { return waitDepth_; }

private:
    // A code-page path as the dialogs take it, letter case resolved.
    QString nativePath(const std::string &path) const;
    std::optional<std::string> runFileDialog(QFileDialog &dialog);
    void prepareFileDialog(QFileDialog &dialog, const FileDialogRequest &request) const;

    CodePage cp_;
    QPointer<QWidget> parent_;
    std::string unusableNameText_ = "The name \"%1\" contains characters that cannot be used.";
    std::string cancelText_ = "Cancel";
    int waitDepth_ = 0;
};

} // namespace platform
