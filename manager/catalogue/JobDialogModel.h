#pragma once

#include "manager/catalogue/Catalogue.h"
#include "manager/catalogue/DialogFields.h"
#include "manager/catalogue/DialogMode.h"
#include "manager/catalogue/RowPickerModel.h"

#include <optional>
#include <string>
#include <vector>

namespace manager {

class CatalogueDialogs;

// The job dialog over the job layout. Mode New starts with empty controls,
// Filled with the layout's current values. The controls are keyed by the
// field they show: KOD, CISLO (disabled: filled only from the company job
// list), NAZEV_1, NAZEV_2, INVESTOR, OKRES, OBEC, ZAK_CISLO, ARCH_CISLO,
// ODP_PROJ and the stage combo box STUPEN. Each takes at most its field's length.
class JobDialogModel {
public:
    JobDialogModel(Catalogue &catalogue, DialogMode mode);

    DialogMode mode() const { return mode_; }
    const DialogFields &fields() const { return fields_; }
    const std::string &text(CatalogueField field) const { return fields_.text(field); }
    void setText(CatalogueField field, std::string_view text) { fields_.setText(field, text); }

    // The stage list in the build's code page: "P", "KP", "RP", "PP", "ÚP"
    // (the combo box sorts them; any other text may be typed).
    static std::vector<std::string> stageItems();

    // OK: stores KOD and checks the job code (the first word of KOD): it
    // must be there, have 3 characters and be usable as a folder name. On
    // success stores the other controls and returns nullopt; otherwise the
    // message to show while the dialog stays open.
    std::optional<std::string> accept();

    // "Vybrat": the row picker over the company job list (setting
    // PathProjectf); on its OK the picked row goes into the controls.
    bool selectFromCompanyList(CatalogueDialogs &dialogs);
    // Copies the company list's values into the controls of the fields it
    // names (HIP and ODP_PROJ both into ODP_PROJ; the later one wins).
    void applyCompanyRow(const NamedValues &values);

private:
    Catalogue &catalogue_;
    DialogMode mode_;
    DialogFields fields_;
};

} // namespace manager
