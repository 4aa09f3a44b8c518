#pragma once

#include "manager/catalogue/CatalogueLayout.h"

#include <string>
#include <string_view>
#include <vector>

namespace manager {

// The edit controls of a catalogue dialog, one per layout field: the text the
// control shows, the longest text it takes and whether it is enabled.
class DialogFields {
public:
    // Adds a control; `limit` 0 takes any length.
    void add(CatalogueField field, int limit, bool enabled = true);

    bool contains(CatalogueField field) const { return find(field) != nullptr; }
    // The controls in the order they were added.
    std::vector<CatalogueField> order() const;

    // Empty for a field without a control.
    const std::string &text(CatalogueField field) const;
    // Types a text into a control; a text over the limit is cut like an edit
    // control cuts it. Ignored for a field without a control.
    void setText(CatalogueField field, std::string_view text);
    int limit(CatalogueField field) const;
    bool isEnabled(CatalogueField field) const;

    // Every control shows its field's value without trailing blanks.
    void fillFrom(const CatalogueLayout &layout);
    // Stores one control's text into the layout.
    void store(CatalogueField field, CatalogueLayout &layout) const;

private:
    struct Control {
        CatalogueField field;
        int limit;
        bool enabled;
        std::string text;
    };
    const Control *find(CatalogueField field) const;
    Control *find(CatalogueField field);

    std::vector<Control> controls_;
};

// The length of a field in the layout; 0 when the layout lacks it.
int fieldLength(const CatalogueLayout &layout, CatalogueField field);

} // namespace manager
