/*
 * Checks CatalogueLayout and the free functions built on it. CatalogueLayout maps a
 * dbf::DbfTable's fields to CatalogueField values by name. The functions cover fixed-width record
 * formatting, moving values from an older table by field name, and the labels and drawing number
 * derived from a record. makeTable builds a table from name, type and length triples with no
 * decimals. Each test sets values through the layout and compares exact strings, so blanks and
 * padding in the expected text matter.
 */
#include "manager/catalogue/CatalogueLayout.h"
#include "manager/catalogue/CatalogueNames.h"

#include <gtest/gtest.h>

using namespace manager;

namespace {

dbf::DbfTable makeTable(const std::vector<std::tuple<std::string, char, int>> &fields) {
    dbf::DbfTable table;
    for (const auto &[name, type, length] : fields)
        table.fields.push_back(dbf::DbfField{name, type, length, 0, 0});
    // Offsets and recordLength are derived from the fields so the table looks like one read from
    // disk; the 18-character record below is 1 leading byte plus 3 + 5 + 8 + 1 field bytes.
    table.updateOffsets();
    table.recordLength = table.computedRecordLength();
    return table;
}

TEST(CatalogueLayout, MapsFieldNamesWithoutRegardToCase) {
    // Field numbers are one-based in table order and names match without regard to case; an absent
    // field gives 0, and has() is false for it.
    CatalogueLayout layout(makeTable({{"cislo", 'N', 3}, {"Nazev_1", 'C', 5}, {"POZNAMKA", 'C', 4}}));
    EXPECT_EQ(layout.field(CatalogueField::Cislo), 1);
    EXPECT_EQ(layout.field(CatalogueField::Nazev1), 2);
    EXPECT_EQ(layout.field(CatalogueField::Poznamka), 3);
    EXPECT_EQ(layout.field(CatalogueField::Kod), 0);
    EXPECT_FALSE(layout.has(CatalogueField::VykresC));
}

TEST(CatalogueLayout, RecordFormatLeftAlignsPadsAndCutsEveryType) {
    CatalogueLayout layout(
        makeTable({{"CISLO", 'N', 3}, {"NAZEV_1", 'C', 5}, {"DATUM", 'D', 8}, {"X", 'L', 1}}));
    layout.setValue(CatalogueField::Cislo, "3");
    layout.setValue(CatalogueField::Nazev1, "Kotelna");
    // table().setValue takes the same one-based numbers, so 3 is DATUM and 4 is X.
    layout.table().setValue(3, "2024");
    layout.table().setValue(4, "TT");
    // Traced: a leading blank, then "3" left-aligned in 3, "Kotelna" cut to "Kotel", "2024" padded
    // to 8 and "TT" cut to "T".
    EXPECT_EQ(formatCatalogueRecord(layout), " 3  Kotel2024    T");
    layout.clearValues();
    // clearValues blanks every field, leaving one blank per byte of the record length.
    EXPECT_EQ(formatCatalogueRecord(layout), std::string(18, ' '));
}

TEST(CatalogueLayout, MovingARecordKeepsWhatTheLayoutStillHasByName) {
    const dbf::DbfTable old = [] {
        auto t = makeTable({{"VYKRES_C", 'C', 4}, {"STARE", 'C', 3}, {"nazev", 'C', 6}});
        t.values = {"101", "old", "Plan"};
        return t;
    }();
    CatalogueLayout layout(makeTable({{"PROJEKT", 'N', 2}, {"VYKRES_C", 'C', 5}, {"NAZEV", 'C', 6}}));
    // Fields are paired by name without regard to case, so nazev reaches NAZEV; STARE has no
    // partner and is dropped, and PROJEKT, with no source, stays empty.
    moveValuesOntoLayout(old, mapFieldsByName(old, layout.table()), layout);
    EXPECT_EQ(layout.value(CatalogueField::Projekt), "");
    EXPECT_EQ(layout.value(CatalogueField::VykresC), "101");
    EXPECT_EQ(layout.value(CatalogueField::Nazev), "Plan");
    // 1 + 2 + 5 + 6 bytes: the leading blank, a blank PROJEKT, then "101" in 5 and "Plan" in 6.
    EXPECT_EQ(formatCatalogueRecord(layout), "   101  Plan  ");
}

TEST(CatalogueLayout, LabelsOfJobsProjectsAndDocuments) {
    CatalogueLayout job(makeTable({{"KOD", 'C', 10}, {"NAZEV_1", 'C', 10}, {"NAZEV_2", 'C', 10}}));
    job.setValue(CatalogueField::Kod, "AB extra");
    job.setValue(CatalogueField::Nazev1, "School");
    job.setValue(CatalogueField::Nazev2, "Heating");
    // Only "AB" of the code survives and it gets one leading underscore, as normalizeJobCode does;
    // two blanks follow it, and the two names are joined by one blank.
    EXPECT_EQ(jobLabel(job), "_AB  School Heating");

    CatalogueLayout project(
        makeTable({{"CISLO", 'N', 3}, {"NAZEV_1", 'C', 10}, {"NAZEV_2", 'C', 10}, {"POZNAMKA", 'C', 10}}));
    project.setValue(CatalogueField::Cislo, "  3");
    project.setValue(CatalogueField::Nazev1, "Heating");
    const std::pair<const char *, const char *> notes[] = {
        {"", " 3) Heating "}, {"x", " 3) Heating "}, {"ok", " 3) Heating  - ok"}};
    for (const auto &[note, label] : notes) {
        project.setValue(CatalogueField::Poznamka, note);
        EXPECT_EQ(projectLabel(project), label) << note;
    }
    CatalogueLayout noNoteField(makeTable({{"CISLO", 'N', 3}, {"NAZEV_1", 'C', 10}}));
    noNoteField.setValue(CatalogueField::Cislo, "12");
    // The layout lacks NAZEV_2 and POZNAMKA, yet the two blanks after ") " remain and no note is
    // added.
    EXPECT_EQ(projectLabel(noNoteField), "12)  ");

    CatalogueLayout document(
        makeTable({{"VYKRES_C", 'C', 5}, {"NAZEV", 'C', 10}, {"POZNAMKA", 'C', 10}, {"CISLO", 'C', 3}}));
    document.setValue(CatalogueField::Nazev, "Plan");
    document.setValue(CatalogueField::Poznamka, "draft");
    EXPECT_EQ(documentLabel("A12I101", "Dwg", document), "A12I101.Dwg  Plan - draft");
    // An empty extension drops the dot as well.
    EXPECT_EQ(documentLabel("A12I101", "", document), "A12I101  Plan - draft");

    const std::tuple<const char *, const char *, const char *> numbers[] = {
        {"101", "7", "101"}, {"", "7", "_7"}, {"", "0", ""}, {"", "", ""}};
    for (const auto &[drawing, floor, result] : numbers) {
        document.setValue(CatalogueField::VykresC, drawing);
        document.setValue(CatalogueField::Cislo, floor);
        EXPECT_EQ(drawingNumberOf(document), result) << drawing << "/" << floor;
    }
}

} // namespace
