#pragma once

#include "manager/catalogue/CatalogueLayout.h"

#include <optional>
#include <string>
#include <vector>

namespace manager {

// One record of the document-kind list, as values by name.
struct DocumentKind {
    int number = 0;
    std::string name;      // NAZEV
    std::string ext;       // EXT: "Dwg", "Doc", "Dbf", ...
    std::string module;    // MODUL
    std::string program;   // PROGRAM
    std::string menu;      // MENU
    std::string prototype; // PROTOTYP
};

// The document-kind list, read once at start-up: its layout and its records
// in file order (already split into values).
class DocumentKinds {
public:
    void assign(CatalogueLayout layout, std::vector<std::vector<std::string>> records);
    void clear() { *this = DocumentKinds(); }

    bool empty() const { return records_.empty(); }
    std::size_t size() const { return records_.size(); }

    // The first kind whose CISLO is `number`. Its values also become the
    // current values of layout().
    std::optional<DocumentKind> find(int number);

    const CatalogueLayout &layout() const { return layout_; }
    // The records in file order, each split into values in the layout's field order.
    const std::vector<std::vector<std::string>> &records() const { return records_; }

private:
    CatalogueLayout layout_;
    std::vector<std::vector<std::string>> records_;
};

} // namespace manager
