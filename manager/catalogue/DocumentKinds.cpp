/*
 * Keeps the document-kind list and looks a kind up by number. find scans the records in file
 * order, loads the first match into the layout's current values and reads the named fields back
 * from there.
 */
#include "DocumentKinds.h"

#include "manager/catalogue/CatalogueNames.h"

namespace manager {

void DocumentKinds::assign(CatalogueLayout layout, std::vector<std::vector<std::string>> records) {
    layout_ = std::move(layout);
    records_ = std::move(records);
}

std::optional<DocumentKind> DocumentKinds::find(int number) {
    const int numberField = layout_.field(CatalogueField::Cislo);
    // A layout without CISLO matches no number.
    if (numberField == 0) return std::nullopt;
    for (const auto &values : records_) {
        if (leadingInteger(values[static_cast<std::size_t>(numberField - 1)]) != number) continue;
        // Loading the record lets value() read each field by name. The record stays as the
        // layout's values after the call.
        layout_.table().values = values;
        DocumentKind kind;
        kind.number = number;
        kind.name = layout_.value(CatalogueField::Nazev);
        kind.ext = layout_.value(CatalogueField::Ext);
        kind.module = layout_.value(CatalogueField::Modul);
        kind.program = layout_.value(CatalogueField::Program);
        kind.menu = layout_.value(CatalogueField::Menu);
        kind.prototype = layout_.value(CatalogueField::Prototyp);
        return kind;
    }
    return std::nullopt;
}

} // namespace manager
