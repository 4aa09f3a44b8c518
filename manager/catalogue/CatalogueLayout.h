#pragma once

#include "dbf/DbfTable.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace manager {

// The field names the catalogue looks for in its tables.
enum class CatalogueField {
    Kod,
    Cislo,
    Nazev1,
    Nazev2,
    Investor,
    Okres,
    Obec,
    ZakCislo,
    ArchCislo,
    OdpProj,
    Hip,
    Stupen,
    Druh,
    Projektant,
    Kontrola,
    Vpt,
    OdpPProf,
    Architekt,
    Vps,
    Poznamka,
    Projekt,
    VykresC,
    DruhVykr,
    Nazev,
    Ext,
    Modul,
    Program,
    Menu,
    Prototyp,
    Soubor,
    Obsah,
    Pouziti,
    Count
};

// "KOD", "NAZEV_1", ...
std::string_view catalogueFieldName(CatalogueField field);

// A table layout taken from a structure template (fields, lengths, record
// length) with the current values of one record, plus the number of the field
// of each known name (0 when the layout lacks it; names match without regard
// to letter case).
class CatalogueLayout {
public:
    CatalogueLayout() { fieldMap_.fill(0); }
    explicit CatalogueLayout(dbf::DbfTable table);

    const dbf::DbfTable &table() const { return table_; }
    dbf::DbfTable &table() { return table_; }

    // The field number of a known name; 0 when the layout has none.
    int field(CatalogueField name) const { return fieldMap_[static_cast<std::size_t>(name)]; }
    bool has(CatalogueField name) const { return field(name) != 0; }

    // Current values, by field name (empty for a field the layout lacks).
    const std::string &value(CatalogueField name) const { return table_.value(field(name)); }
    void setValue(CatalogueField name, std::string text);
    void clearValues();

    // The record length of the layout: the template's, but never less than
    // its fields need.
    int recordLength() const;

    // Forgets the layout (the tree's start-up resets the field maps).
    void reset() { *this = CatalogueLayout(); }

private:
    void buildFieldMap();

    dbf::DbfTable table_;
    std::array<int, static_cast<std::size_t>(CatalogueField::Count)> fieldMap_{};
};

// For each field of `layout`, the number of the first field of `source` with
// the same name (letter case ignored), 0 where the source lacks it.
std::vector<int> mapFieldsByName(const dbf::DbfTable &source, const dbf::DbfTable &layout);

// Moves the current values of a table read through its own header onto the
// layout: matching fields by name, empty values for fields the source lacks;
// source fields that the layout lacks are dropped.
void moveValuesOntoLayout(const dbf::DbfTable &source, const std::vector<int> &mapping,
                          CatalogueLayout &layout);

// The record text of the layout's current values: a blank deletion flag, then
// every value left-aligned, padded with blanks and cut to its field's length,
// whatever the field's type (numbers are kept as they were typed or read).
std::string formatCatalogueRecord(const CatalogueLayout &layout);

} // namespace manager
