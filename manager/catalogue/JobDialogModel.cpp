/*
 * Backs the job dialog. The constructor adds one control per job field in tab order, each limited
 * to its field's length, and disables CISLO. In Filled mode it fills the controls from the job
 * layout. accept stores KOD and validates the code, and only then stores the other fields. The
 * company-list picker writes into the same controls through setText, so its values are cut to each
 * control's limit too.
 */
#include "JobDialogModel.h"

#include "manager/catalogue/CatalogueDialogs.h"
#include "manager/catalogue/CatalogueNames.h"
#include "manager/lang/TextFormat.h"

#include "platform/TextCase.h"

namespace manager {

namespace {

using F = CatalogueField;

// The controls in their tab order.
constexpr CatalogueField kControls[] = {F::Kod,  F::Cislo,    F::Nazev1,    F::Nazev2,  F::Investor, F::Okres,
                                        F::Obec, F::ZakCislo, F::ArchCislo, F::OdpProj, F::Stupen};

// The controls stored after a valid code, KOD being stored first.
constexpr CatalogueField kStoredAfterCode[] = {F::ArchCislo, F::ZakCislo, F::Stupen, F::Cislo, F::OdpProj,
                                               F::Investor,  F::Nazev1,   F::Nazev2, F::Okres, F::Obec};

struct CompanyField {
    std::string_view name;
    CatalogueField control;
};

// Several column names may point at one control. applyCompanyRow writes each match in the row's
// order, so a later column overwrites an earlier one.
constexpr CompanyField kCompanyFields[] = {
    {"KOD", F::Kod},          {"CISLO", F::Cislo}, {"NAZEV_1", F::Nazev1},     {"NAZEV_2", F::Nazev2},
    {"OKRES", F::Okres},      {"OBEC", F::Obec},   {"ZAK_CISLO", F::ZakCislo}, {"ARCH_CISLO", F::ArchCislo},
    {"ODP_PROJ", F::OdpProj}, {"HIP", F::OdpProj}, {"INVESTOR", F::Investor},  {"STUPEN", F::Stupen},
};

// Compared with the byte size of the code's first word.
constexpr std::size_t kJobCodeLength = 3;

} // namespace

JobDialogModel::JobDialogModel(Catalogue &catalogue, DialogMode mode) : catalogue_(catalogue), mode_(mode) {
    const CatalogueLayout &layout = catalogue.jobLayout();
    for (CatalogueField field : kControls)
        fields_.add(field, fieldLength(layout, field), field != F::Cislo);
    // In New mode the controls start empty.
    if (mode == DialogMode::Filled) fields_.fillFrom(layout);
}

std::vector<std::string> JobDialogModel::stageItems() {
    // "Ú" is the same byte in code pages 1250 and 1252. The combo box sorts them.
    return {"P", "KP", "RP", "PP",
            "\xDA"
            "P"};
}

std::optional<std::string> JobDialogModel::accept() {
    CatalogueLayout &layout = catalogue_.jobLayout();
    // KOD reaches the layout before the code is checked, so a refused code is still stored. The
    // other fields are stored only once it passes.
    fields_.store(F::Kod, layout);
    const std::string code = firstWord(text(F::Kod));
    const LanguageBuild &language = catalogue_.context().language();
    if (code.empty()) return language.text(TextId::JobCodeRequired);
    // Only the first word counts: "AB1 extra" passes as "AB1", while "AB" is refused.
    if (code.size() != kJobCodeLength) return language.text(TextId::JobCodeNeedsThreeCharacters);
    // The code names the job's folders: refuse it before anything is created.
    const NameProblem problem = checkFileNamePart(code);
    // The refused code fills the message's "%s".
    if (problem != NameProblem::None) return formatText(language.text(nameProblemTextId(problem)), {code});
    for (CatalogueField field : kStoredAfterCode)
        fields_.store(field, layout);
    return std::nullopt;
}

bool JobDialogModel::selectFromCompanyList(CatalogueDialogs &dialogs) {
    RowPickerModel picker(catalogue_, catalogue_.context().settings().pathProjectf);
    // Cancelling the picker leaves the controls untouched and returns false.
    if (!dialogs.runRowPicker(picker)) return false;
    applyCompanyRow(picker.pickedValues());
    return true;
}

void JobDialogModel::applyCompanyRow(const NamedValues &values) {
    // Each value is compared with every known column name. A name matching none is ignored.
    for (const auto &[name, value] : values)
        for (const CompanyField &known : kCompanyFields)
            if (platform::equalsIgnoringCase(name, known.name, catalogue_.context().codePage()))
                fields_.setText(known.control, value);
}

} // namespace manager
