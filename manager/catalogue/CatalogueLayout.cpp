/*
 * Maps the catalogue's known field names to field numbers in a DBF structure template and carries
 * record values between tables. CatalogueLayout's constructor fixes offsets and record length
 * before the name map is built. Afterwards mapFieldsByName and moveValuesOntoLayout copy a record
 * read through another header onto the layout, and formatCatalogueRecord lays the values out as
 * one fixed-width record.
 */
#include "CatalogueLayout.h"

#include <algorithm>

namespace manager {

namespace {
// Must list the names in CatalogueField order; the static_assert checks only the count.
constexpr std::string_view kFieldNames[] = {
    "KOD",        "CISLO",     "NAZEV_1", "NAZEV_2",  "INVESTOR", "OKRES",      "OBEC",      "ZAK_CISLO",
    "ARCH_CISLO", "ODP_PROJ",  "HIP",     "STUPEN",   "DRUH",     "PROJEKTANT", "KONTROLA",  "VPT",
    "ODP_P_PROF", "ARCHITEKT", "VPS",     "POZNAMKA", "PROJEKT",  "VYKRES_C",   "DRUH_VYKR", "NAZEV",
    "EXT",        "MODUL",     "PROGRAM", "MENU",     "PROTOTYP", "SOUBOR",     "OBSAH",     "POUZITI",
};
static_assert(std::size(kFieldNames) == static_cast<std::size_t>(CatalogueField::Count));
} // namespace

std::string_view catalogueFieldName(CatalogueField field) {
    return kFieldNames[static_cast<std::size_t>(field)];
}

// Offsets are computed before the record length is raised to what the fields need, so every field
// fits inside recordLength(). Values start as one empty string per field.
CatalogueLayout::CatalogueLayout(dbf::DbfTable table) : table_(std::move(table)) {
    table_.updateOffsets();
    table_.recordLength = std::max(table_.recordLength, table_.computedRecordLength());
    table_.values.assign(table_.fields.size(), std::string());
    buildFieldMap();
}

void CatalogueLayout::buildFieldMap() {
    for (std::size_t i = 0; i < fieldMap_.size(); ++i)
        fieldMap_[i] = table_.fieldNumber(kFieldNames[i]);
}

void CatalogueLayout::setValue(CatalogueField name, std::string text) {
    if (has(name)) table_.setValue(field(name), std::move(text));
}

void CatalogueLayout::clearValues() {
    table_.values.assign(table_.fields.size(), std::string());
}

int CatalogueLayout::recordLength() const {
    return std::max(table_.recordLength, table_.computedRecordLength());
}

// One entry per layout field, in layout order; an entry is 0 when the source has no field of that
// name.
std::vector<int> mapFieldsByName(const dbf::DbfTable &source, const dbf::DbfTable &layout) {
    std::vector<int> mapping;
    mapping.reserve(layout.fields.size());
    for (const auto &field : layout.fields)
        mapping.push_back(source.fieldNumber(field.name));
    return mapping;
}

void moveValuesOntoLayout(const dbf::DbfTable &source, const std::vector<int> &mapping,
                          CatalogueLayout &layout) {
    dbf::DbfTable &target = layout.table();
    target.values.resize(target.fields.size());
    for (std::size_t i = 0; i < target.fields.size(); ++i)
        target.values[i] = i < mapping.size() ? source.value(mapping[i]) : std::string();
}

std::string formatCatalogueRecord(const CatalogueLayout &layout) {
    const dbf::DbfTable &table = layout.table();
    // Starts all blanks, so byte 0 stays the blank deletion flag. Example: a field at offset 0
    // with length 5 and value "AB" fills characters 1 and 2 and leaves 3 to 5 blank. Replacing
    // exactly `length` characters keeps the text at recordLength().
    std::string text(static_cast<std::size_t>(layout.recordLength()), ' ');
    for (int i = 0; i < table.fieldCount(); ++i) {
        const dbf::DbfField &field = table.fields[static_cast<std::size_t>(i)];
        const std::string &value = table.value(i + 1);
        const std::size_t length =
            std::min(value.size(), static_cast<std::size_t>(std::max(field.length, 0)));
        text.replace(1 + static_cast<std::size_t>(field.offset), length, value, 0, length);
    }
    return text;
}

} // namespace manager
