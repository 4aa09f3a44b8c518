#pragma once

#include "editor/core/PickDialogs.h"
#include "platform/CodePage.h"

class QWidget;

namespace platform {
class Ui;
}

namespace editor {

// The pick dialogs of F3 to F6 as modal Qt dialogs over the main window.
class QtPickDialogs : public PickDialogs {
public:
    QtPickDialogs(QWidget *parent, platform::Ui &ui) : parent_(parent), ui_(ui) {}

    std::optional<PickedRow> pickRow(const std::string &path, platform::CodePage codePage) override;
    std::optional<std::size_t> chooseEntry(const std::vector<AuxiliaryMenu::Entry> &entries,
                                           platform::CodePage codePage) override;

private:
    QWidget *parent_;
    platform::Ui &ui_;
};

} // namespace editor
