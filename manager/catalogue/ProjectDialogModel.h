#pragma once

#include "manager/catalogue/Catalogue.h"
#include "manager/catalogue/DialogFields.h"
#include "manager/catalogue/DialogMode.h"

#include <optional>
#include <string>
#include <vector>

namespace manager {

// The project dialog over the project layout. Mode New starts with empty
// controls, Filled with the layout's current values. Edit controls keyed by
// field: CISLO, NAZEV_1, NAZEV_2, PROJEKTANT, KONTROLA, VPT, ODP_P_PROF,
// ARCHITEKT, VPS and POZNAMKA (disabled when the layout has no POZNAMKA);
// the kind (DRUH) is a list of two professions.
class ProjectDialogModel {
public:
    ProjectDialogModel(Catalogue &catalogue, DialogMode mode);

    DialogMode mode() const { return mode_; }
    const DialogFields &fields() const { return fields_; }
    const std::string &text(CatalogueField field) const { return fields_.text(field); }
    void setText(CatalogueField field, std::string_view text) { fields_.setText(field, text); }

    // "1 Ústřední vytápění", "2 Zdravotní instalace".
    const std::vector<std::string> &kindItems() const { return kindItems_; }
    std::optional<int> selectedKind() const { return selectedKind_; }
    // The user chooses a kind: an empty name receives the kind's name (the
    // item's text after its number).
    void chooseKind(int item);

    // OK: stores the controls into the layout and returns nullopt, or the
    // message to show while the dialog stays open.
    std::optional<std::string> accept();

private:
    Catalogue &catalogue_;
    DialogMode mode_;
    DialogFields fields_;
    std::vector<std::string> kindItems_;
    std::optional<int> selectedKind_;
};

} // namespace manager
