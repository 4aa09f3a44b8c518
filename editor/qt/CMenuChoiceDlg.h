#pragma once

#include "editor/core/AuxiliaryMenu.h"
#include "platform/CodePage.h"

#include <QDialog>

#include <optional>
#include <vector>

class QListWidget;

namespace editor {

// "Grido - Vyberte ze seznamu": the current column's pick list of F4.
class CMenuChoiceDlg : public QDialog {
    Q_OBJECT
public:
    CMenuChoiceDlg(const std::vector<AuxiliaryMenu::Entry> &entries, platform::CodePage cp,
                   QWidget *parent = nullptr);

    QListWidget *list() const { return list_; }
    // The chosen entry's index; nullopt when none is selected.
    std::optional<std::size_t> chosen() const;

private:
    QListWidget *list_ = nullptr;
};

} // namespace editor
