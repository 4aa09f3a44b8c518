/*
 * Holds one edit control per layout field, each with a length limit, an enabled flag and its
 * current text. Lookups scan the list in the order controls were added and take the first control
 * for a field. Text comes in through setText, which cuts it to the limit, or through fillFrom,
 * which copies each field's layout value without trailing blanks. It goes back out to the layout
 * one field at a time through store.
 */
#include "DialogFields.h"

#include "platform/TextTrim.h"

namespace manager {

void DialogFields::add(CatalogueField field, int limit, bool enabled) {
    controls_.push_back(Control{field, limit, enabled, std::string()});
}

std::vector<CatalogueField> DialogFields::order() const {
    std::vector<CatalogueField> fields;
    for (const Control &control : controls_)
        fields.push_back(control.field);
    return fields;
}

const DialogFields::Control *DialogFields::find(CatalogueField field) const {
    for (const Control &control : controls_)
        if (control.field == field) return &control;
    return nullptr;
}

DialogFields::Control *DialogFields::find(CatalogueField field) {
    for (Control &control : controls_)
        if (control.field == field) return &control;
    return nullptr;
}

const std::string &DialogFields::text(CatalogueField field) const {
    // The function-local static lets a field without a control return a reference that is still
    // valid after the call.
    static const std::string empty;
    const Control *control = find(field);
    return control ? control->text : empty;
}

void DialogFields::setText(CatalogueField field, std::string_view text) {
    Control *control = find(field);
    if (!control) return;
    // A limit of 0 or less means no cut. With limit 3, "ABCDE" keeps "ABC". The limit counts
    // bytes, not characters.
    if (control->limit > 0 && text.size() > static_cast<std::size_t>(control->limit))
        text = text.substr(0, static_cast<std::size_t>(control->limit));
    control->text.assign(text);
}

int DialogFields::limit(CatalogueField field) const {
    const Control *control = find(field);
    return control ? control->limit : 0;
}

bool DialogFields::isEnabled(CatalogueField field) const {
    const Control *control = find(field);
    return control && control->enabled;
}

void DialogFields::fillFrom(const CatalogueLayout &layout) {
    // Going through setText means each layout value is also cut to its control's limit.
    for (Control &control : controls_)
        setText(control.field,
                platform::trimRight(layout.value(control.field), platform::kBlanksAndLineEnds));
}

void DialogFields::store(CatalogueField field, CatalogueLayout &layout) const {
    // A field without a control leaves the layout's value as it was.
    if (contains(field)) layout.setValue(field, text(field));
}

int fieldLength(const CatalogueLayout &layout, CatalogueField field) {
    if (!layout.has(field)) return 0;
    // layout.field gives a 1-based field number, hence the -1 to index the table's field list.
    return layout.table().fields[static_cast<std::size_t>(layout.field(field) - 1)].length;
}

} // namespace manager
