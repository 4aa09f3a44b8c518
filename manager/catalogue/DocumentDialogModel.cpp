/*
 * Backs the document dialog. The constructor sets up four edit controls over the document layout
 * and fills them only in Filled mode. It then builds the kind list from the kind records whose
 * module folder exists and preselects the item for defaultKind. chooseKind moves the selection and
 * may fill an empty name. accept stores the controls into the layout step by step and returns a
 * message at the first check that fails.
 */
#include "DocumentDialogModel.h"

#include "manager/catalogue/CatalogueNames.h"
#include "manager/lang/TextFormat.h"

#include "platform/TextCase.h"
#include "platform/TextTrim.h"

namespace manager {

namespace {

using F = CatalogueField;

// A kind's value of `field` in a record of the kind list.
std::string kindValue(const DocumentKinds &kinds, const std::vector<std::string> &values, F field) {
    const int number = kinds.layout().field(field);
    // Field numbers are 1-based, so 0 means the kind layout lacks the field. That case, or a
    // record shorter than the number, gives an empty value instead of an out-of-range read.
    if (number < 1 || static_cast<std::size_t>(number) > values.size()) return {};
    return std::string(
        platform::trimRight(values[static_cast<std::size_t>(number - 1)], platform::kBlanksAndLineEnds));
}

} // namespace

DocumentDialogModel::DocumentDialogModel(Catalogue &catalogue, DialogMode mode)
    : catalogue_(catalogue), mode_(mode) {
    const CatalogueLayout &layout = catalogue.documentLayout();
    fields_.add(F::Nazev, fieldLength(layout, F::Nazev));
    fields_.add(F::VykresC, fieldLength(layout, F::VykresC));
    fields_.add(F::Cislo, 0);
    // fieldLength gives 0 here when the layout lacks POZNAMKA, so the control is then unlimited
    // but disabled.
    fields_.add(F::Poznamka, fieldLength(layout, F::Poznamka), layout.has(F::Poznamka));
    // In every other mode the controls start empty.
    if (mode == DialogMode::Filled) fields_.fillFrom(layout);

    addOfferedKinds();
    const int wanted = defaultKind();
    // The first item carrying the wanted number is selected. When no item carries it,
    // selectedKind_ stays nullopt.
    for (std::size_t i = 0; i < kindItems_.size(); ++i)
        if (kindItems_[i].number == wanted) {
            selectedKind_ = static_cast<int>(i);
            break;
        }
}

void DocumentDialogModel::addOfferedKinds() {
    const DocumentKinds &kinds = catalogue_.kinds();
    const platform::Fs &fs = catalogue_.context().fs();
    for (const auto &values : kinds.records()) {
        // The module name is checked before it is joined to pathMain. A module with a separator,
        // drive prefix or "..", or an empty one, is skipped rather than tested as a folder.
        const std::string module = kindValue(kinds, values, F::Modul);
        // A kind is offered only when its module is installed in the system folder.
        if (!isSafeFileNamePart(module) ||
            !fs.isFolder(platform::Fs::join(catalogue_.context().settings().pathMain, module)))
            continue;
        const int number = leadingInteger(kindValue(kinds, values, F::Cislo));
        // "%2d" pads the number to two places. Number 5 with name "Plan" gives " 5 Plan", and 12
        // gives "12 Plan". With an empty name, the trim leaves just " 5".
        const std::string text(
            platform::trimRight(formatText("%2d %s", {number, kindValue(kinds, values, F::Nazev)}),
                                platform::kBlanksAndLineEnds));
        kindItems_.push_back(KindItem{number, text});
    }
}

int DocumentDialogModel::defaultKind() const {
    // Filled mode keeps the kind already stored in the layout's DRUH_VYKR.
    if (mode_ == DialogMode::Filled) return leadingInteger(catalogue_.documentLayout().value(F::DruhVykr));
    if (!isNewObjectMode(mode_)) return 0;
    // Plain New mode falls through to "Dwg".
    const char *extension = mode_ == DialogMode::NewReport   ? "Doc"
                            : mode_ == DialogMode::NewBudget ? "Dbf"
                                                             : "Dwg";
    const DocumentKinds &kinds = catalogue_.kinds();
    // The first record whose EXT matches, ignoring case in the context's code page, gives the
    // default. When none matches, the result is 0.
    for (const auto &values : kinds.records())
        if (platform::equalsIgnoringCase(kindValue(kinds, values, F::Ext), extension,
                                         catalogue_.context().codePage()))
            return leadingInteger(kindValue(kinds, values, F::Cislo));
    return 0;
}

void DocumentDialogModel::chooseKind(int item) {
    if (item < 0 || item >= static_cast<int>(kindItems_.size())) return;
    selectedKind_ = item;
    // A name the user already typed is never replaced.
    if (!text(F::Nazev).empty()) return;
    const std::string &chosen = kindItems_[static_cast<std::size_t>(item)].text;
    // The search starts at index 2 to skip the padded number. " 5 Plan" and "12 Plan" both find
    // the blank at 2 and give "Plan", while "123 Plan" finds it at 3. " 5" has no blank from 2 on,
    // so nothing is set.
    const std::size_t blank = chosen.find(' ', 2);
    if (blank != std::string::npos) setText(F::Nazev, chosen.substr(blank + 1));
}

std::optional<std::string> DocumentDialogModel::accept() {
    CatalogueLayout &layout = catalogue_.documentLayout();
    const LanguageBuild &language = catalogue_.context().language();
    // VYKRES_C reaches the layout before any check, so a refused number is still stored there.
    fields_.store(F::VykresC, layout);
    if (firstWord(text(F::VykresC)).empty()) return language.text(TextId::DrawingNumberRequired);
    // The number becomes part of the document's file name.
    const std::string number(platform::trimRight(text(F::VykresC), platform::kBlanksAndLineEnds));
    const NameProblem problem = checkFileNamePart(number);
    if (problem != NameProblem::None) return formatText(language.text(nameProblemTextId(problem)), {number});

    const int kind = selectedKind_ ? kindItems_[static_cast<std::size_t>(*selectedKind_)].number : 0;
    // DRUH_VYKR is written even without a selection, as "0", before the kind check refuses it.
    layout.setValue(F::DruhVykr, formatText("%d", {kind}));
    if (kind < 1) return language.text(TextId::DrawingKindRequired);
    // The remaining controls are stored only after every check has passed.
    fields_.store(F::Cislo, layout);
    fields_.store(F::Nazev, layout);
    if (layout.has(F::Poznamka)) fields_.store(F::Poznamka, layout);
    return std::nullopt;
}

} // namespace manager
