#pragma once

#include "manager/catalogue/Catalogue.h"
#include "manager/catalogue/DialogFields.h"
#include "manager/catalogue/DialogMode.h"

#include <optional>
#include <string>
#include <vector>

namespace manager {

// The document dialog over the document layout. Modes New (a drawing),
// NewReport and NewBudget: controls empty, default kind the first kind whose
// extension is Dwg, Doc or Dbf; Filled: controls filled from the layout,
// default kind DRUH_VYKR. Edit controls keyed by field: NAZEV, VYKRES_C,
// CISLO (the floor, not limited) and POZNAMKA (disabled when the layout
// lacks it). The kind list offers the kinds whose module folder exists.
class DocumentDialogModel {
public:
    struct KindItem {
        int number = 0;
        std::string text; // "%2d %s": number, name
    };

    DocumentDialogModel(Catalogue &catalogue, DialogMode mode);

    DialogMode mode() const { return mode_; }
    const DialogFields &fields() const { return fields_; }
    const std::string &text(CatalogueField field) const { return fields_.text(field); }
    void setText(CatalogueField field, std::string_view text) { fields_.setText(field, text); }

    const std::vector<KindItem> &kindItems() const { return kindItems_; }
    // nullopt: no item selected.
    std::optional<int> selectedKind() const { return selectedKind_; }
    // The user chooses a kind: an empty name receives the kind's name.
    void chooseKind(int item);

    // OK: stores the controls into the layout and returns nullopt, or the
    // message to show while the dialog stays open. The drawing number must be
    // there and be usable in a file name; a kind must be selected.
    std::optional<std::string> accept();

private:
    void addOfferedKinds();
    int defaultKind() const;

    Catalogue &catalogue_;
    DialogMode mode_;
    DialogFields fields_;
    std::vector<KindItem> kindItems_;
    std::optional<int> selectedKind_;
};

} // namespace manager
