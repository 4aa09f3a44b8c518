/*
 * Holds the project dialog's state between the project layout and the dialog. The constructor sets
 * up the edit fields and the two kind items, and copies the layout's values in Filled mode.
 * chooseKind tracks the kind list. accept writes the controls back into the layout and stops with
 * a message when the number or the kind is not valid.
 */
#include "ProjectDialogModel.h"

#include "manager/catalogue/CatalogueNames.h"
#include "manager/lang/TextFormat.h"

#include "platform/TextCase.h"

namespace manager {

namespace {

using F = CatalogueField;

constexpr CatalogueField kEdits[] = {F::Cislo, F::Nazev1,   F::Nazev2,    F::Projektant, F::Kontrola,
                                     F::Vpt,   F::OdpPProf, F::Architekt, F::Vps,        F::Poznamka};

// Stored after a valid number and kind (the note only when the layout has it).
constexpr CatalogueField kStoredLast[] = {F::Nazev1, F::Nazev2,   F::Projektant, F::Vps,
                                          F::Vpt,    F::Kontrola, F::OdpPProf,   F::Architekt};

} // namespace

ProjectDialogModel::ProjectDialogModel(Catalogue &catalogue, DialogMode mode)
    : catalogue_(catalogue), mode_(mode) {
    const CatalogueLayout &layout = catalogue.projectLayout();
    for (CatalogueField field : kEdits)
        fields_.add(field, fieldLength(layout, field), field != F::Poznamka || layout.has(F::Poznamka));
    kindItems_ = {catalogue.context().text(TextId::ProfessionHeating),
                  catalogue.context().text(TextId::ProfessionPlumbing)};
    // A new dialog, and a filled one whose stored kind matches no item, starts on the first kind.
    selectedKind_ = 0;
    if (mode != DialogMode::Filled) return;

    fields_.fillFrom(layout);
    // The item that begins with the stored kind's number.
    const std::string number = formatText("%d", {leadingInteger(layout.value(F::Druh))});
    for (std::size_t i = 0; i < kindItems_.size(); ++i) {
        const std::string_view item = kindItems_[i];
        if (platform::equalsIgnoringCase(item.substr(0, number.size()), number,
                                         catalogue.context().codePage())) {
            selectedKind_ = static_cast<int>(i);
            break;
        }
    }
}

void ProjectDialogModel::chooseKind(int item) {
    if (item < 0 || item >= static_cast<int>(kindItems_.size())) return;
    selectedKind_ = item;
    if (!text(F::Nazev1).empty()) return;
    const std::string &chosen = kindItems_[static_cast<std::size_t>(item)];
    // The search starts after the first character; for "1 Ústřední vytápění" the blank is at 1 and
    // NAZEV_1 becomes "Ústřední vytápění".
    const std::size_t blank = chosen.find(' ', 1);
    if (blank != std::string::npos) setText(F::Nazev1, chosen.substr(blank + 1));
}

std::optional<std::string> ProjectDialogModel::accept() {
    CatalogueLayout &layout = catalogue_.projectLayout();
    const LanguageBuild &language = catalogue_.context().language();
    // CISLO, then DRUH, are written before their checks, so a rejected dialog leaves them changed
    // in the layout while the remaining fields keep their earlier values.
    fields_.store(F::Cislo, layout);
    if (leadingInteger(text(F::Cislo)) < 1) return language.text(TextId::DrawingNumberRequired);
    const std::string kind =
        selectedKind_ ? kindItems_[static_cast<std::size_t>(*selectedKind_)] : std::string();
    layout.setValue(F::Druh, kind);
    if (leadingInteger(kind) < 1) return language.text(TextId::DrawingKindRequired);
    for (CatalogueField field : kStoredLast)
        fields_.store(field, layout);
    if (layout.has(F::Poznamka)) fields_.store(F::Poznamka, layout);
    return std::nullopt;
}

} // namespace manager
