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
    QtPickDialogs(QWidget *parent, platform::Ui &ui, platform::CodePage cp) : parent_(parent), ui_(ui), cp_(cp) {}

    std::optional<PickedRow> pickRow(const std::string &path) override;
    std::optional<std::size_t> chooseEntry(const std::vector<AuxiliaryMenu::Entry> &entries) override;

private:
    QWidget *parent_;
    platform::Ui &ui_;
    platform::CodePage cp_;
};

} // namespace editor
