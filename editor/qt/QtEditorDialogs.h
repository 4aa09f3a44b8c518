#pragma once

#include "editor/core/EditorDialogs.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace platform {
class Ui;
}

namespace editor {

class CFindDlg;

// The editor's dialogs as Qt dialogs over the main window: each run shows
// its dialog modally and answers whether the user closed it with OK; the
// find dialog stays open beside the window.
class QtEditorDialogs : public EditorDialogs {
public:
    explicit QtEditorDialogs(platform::Ui &ui, QWidget *parent = nullptr);
    ~QtEditorDialogs() override;

    // The window the dialogs stand over.
    void setParent(QWidget *parent) { parent_ = parent; }
    // Runs after a find made its match the current cell (the window gives
    // the cell editor the focus).
    void setAfterFind(std::function<void()> afterFind) { afterFind_ = std::move(afterFind); }
    // The find dialog once it was opened.
    CFindDlg *findDialog() const;

    bool runValueDialog(ValueDialogModel &model) override;
    bool runColumnDialog(ColumnDialogModel &model) override;
    void runPrintColumnsDialog(PrintColumns &columns, const std::function<void()> &pageSetup) override;
    bool runMarginsDialog(MarginsForm &form) override;
    bool runRowList(RowList &list) override;
    std::optional<std::size_t> runMenuChoice(const std::vector<AuxiliaryMenu::Entry> &entries,
                                             platform::CodePage codePage) override;
    void showFindDialog(FindTextModel &model) override;
    std::optional<platform::CodePage> runCodePageDialog(platform::CodePage current) override;

private:
    platform::Ui &ui_;
    QPointer<QWidget> parent_;
    QPointer<CFindDlg> findDialog_;
    FindTextModel *findModel_ = nullptr;
    std::function<void()> afterFind_;
};

} // namespace editor
