// The demo installation as the build lays it out in the program folder: the
// tables hold the fields the programs look for, language twins agree, and the
// document kinds point at module folders and prototypes that exist.

#include "TableReader.h"

#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Both folders come from definitions the build passes to the compiler.
const fs::path kProgramFolder = DEMO_PROGRAM_FOLDER;
// The demo's own jobs as the build made them, whatever the user has done to
// the copies in the program folder since.
const fs::path kUserStaging = DEMO_USER_STAGING;

// Table texts are Windows-1250 bytes; converting them lets the checks compare against UTF-8
// literals such as the Czech job name.
std::string utf8(const std::string &bytes) {
    return platform::toUtf8(bytes, platform::CodePage::Windows1250);
}

// Describes a table that must read and hold every listed name. minimumFieldCount is a lower bound
// on its field count, not an exact one.
struct RequiredFields {
    fs::path path;
    std::vector<std::string> names;
    int minimumFieldCount;
};

// These are the field names the job, project, document, kind and data-list tables must hold;
// several tables share each list.
const std::vector<std::string> kJobFields = {"KOD",        "CISLO",    "NAZEV_1", "NAZEV_2",
                                             "INVESTOR",   "OKRES",    "OBEC",    "ZAK_CISLO",
                                             "ARCH_CISLO", "ODP_PROJ", "STUPEN"};
const std::vector<std::string> kProjectFields = {"CISLO",      "DRUH",     "NAZEV_1", "NAZEV_2",
                                                 "PROJEKTANT", "KONTROLA", "VPT",     "ODP_P_PROF",
                                                 "ARCHITEKT",  "VPS",      "POZNAMKA"};
const std::vector<std::string> kDocumentFields = {"PROJEKT",   "CISLO", "VYKRES_C",
                                                  "DRUH_VYKR", "NAZEV", "POZNAMKA"};
const std::vector<std::string> kKindFields = {"CISLO",   "NAZEV", "EXT",     "MODUL",
                                              "PROGRAM", "MENU",  "PROTOTYP"};
const std::vector<std::string> kDataListFields = {"CISLO", "SOUBOR", "OBSAH", "POUZITI"};

TEST(DemoInstallation, TablesHoldTheFieldsTheProgramsLookFor) {
    const fs::path p = kProgramFolder;
    // The Cz and En twins and the project copies share one list each. The root _project.dbf needs
    // only its six names, HIP among them, and at least one field.
    const std::vector<RequiredFields> cases = {
        {p / "Stru/_project.dbf", kJobFields, 12},
        {p / "Project/_project.dbf", kJobFields, 12},
        {p / "Stru/_pr_stru.Cz.dbf", kProjectFields, 9},
        {p / "Stru/_pr_stru.En.dbf", kProjectFields, 9},
        {p / "Project/A12/A12_proj.dbf", kProjectFields, 9},
        {p / "Stru/_do_stru.Cz.dbf", kDocumentFields, 5},
        {p / "Stru/_do_stru.En.dbf", kDocumentFields, 5},
        {p / "Project/A12/A12_doc.dbf", kDocumentFields, 5},
        {p / "Stru/_td_stru.Cz.dbf", kKindFields, 7},
        {p / "Stru/_td_stru.En.dbf", kKindFields, 7},
        {p / "Data/Iqn_data.Cz.dbf", kDataListFields, 4},
        {p / "Data/Iqn_data.En.dbf", kDataListFields, 4},
        {p / "Data/iqn_data.dbf", kDataListFields, 4},
        {p / "_project.dbf", {"KOD", "CISLO", "NAZEV_1", "NAZEV_2", "INVESTOR", "HIP"}, 1},
    };
    for (const RequiredFields &c : cases) {
        SCOPED_TRACE(c.path.string());
        const ReadTable table = readTable(c.path.string());
        // ASSERT_TRUE ends the whole test at the first table that fails to read, printing its
        // first error if there is one.
        ASSERT_TRUE(table.ok) << (table.errors.empty() ? "" : table.errors.front());
        EXPECT_GE(table.layout.fieldCount(), c.minimumFieldCount);
        // fieldNumber is 1-based and gives 0 for a name the layout lacks.
        for (const std::string &name : c.names)
            EXPECT_NE(table.layout.fieldNumber(name), 0) << "missing field " << name;
    }
}

// The hand-off files list fields by position: the job's 1, 2, 5, 3, 4, the
// project's 1, 4, 2, 3 and the document's 2 to 5. These orders make them read
// in a natural order (install/README.md).
TEST(DemoInstallation, FieldOrderMakesTheHandoffFilesReadNaturally) {
    // positions are 1-based field numbers, and names holds the field expected at each position, in
    // the same order.
    struct Order {
        const char *path;
        std::vector<int> positions;
        std::vector<std::string> names;
    };
    // For the job table, field 1 is KOD, 2 is NAZEV_1, 5 is NAZEV_2, 3 is INVESTOR and 4 is OKRES,
    // with CISLO last at 11.
    const std::vector<Order> cases = {
        {"Stru/_project.dbf",
         {1, 2, 5, 3, 4, 6, 7, 8, 9, 10, 11},
         {"KOD", "NAZEV_1", "NAZEV_2", "INVESTOR", "OKRES", "OBEC", "ZAK_CISLO", "ARCH_CISLO", "ODP_PROJ",
          "STUPEN", "CISLO"}},
        {"Stru/_pr_stru.Cz.dbf",
         {1, 4, 2, 3, 5, 6, 7, 8, 9},
         {"CISLO", "DRUH", "NAZEV_1", "NAZEV_2", "PROJEKTANT", "KONTROLA", "VPT", "ODP_P_PROF", "ARCHITEKT"}},
        {"Stru/_do_stru.Cz.dbf", {2, 3, 4, 5}, {"VYKRES_C", "NAZEV", "CISLO", "DRUH_VYKR"}},
    };
    for (const Order &c : cases) {
        SCOPED_TRACE(c.path);
        const ReadTable table = readTable((kProgramFolder / c.path).string());
        ASSERT_TRUE(table.ok);
        std::vector<std::string> listed;
        for (int position : c.positions)
            listed.push_back(table.layout.fields.at(static_cast<std::size_t>(position - 1)).name);
        EXPECT_EQ(listed, c.names);
    }
}

TEST(DemoInstallation, LanguageTwinsHaveTheSameStructure) {
    // Each stem names a Cz/En pair in the program folder. Both must read, and they must agree
    // field by field and in row count.
    const std::vector<std::string> stems = {
        "Stru/_pr_stru", "Stru/_do_stru", "Stru/_td_stru", "Stru/_zu_stru", "Stru/_pu_stru", "Stru/_zz_stru",
        "Stru/_pz_stru", "Stru/_in_stru", "Stru/_mi_stru", "Stru/_na_stru", "Data/Iqn_data"};
    for (const std::string &stem : stems) {
        SCOPED_TRACE(stem);
        const ReadTable cz = readTable((kProgramFolder / (stem + ".Cz.dbf")).string());
        const ReadTable en = readTable((kProgramFolder / (stem + ".En.dbf")).string());
        ASSERT_TRUE(cz.ok);
        ASSERT_TRUE(en.ok);
        // The loop indexes the English fields with the Czech index, so the counts must match
        // first, or it would run past the shorter list.
        ASSERT_EQ(cz.layout.fieldCount(), en.layout.fieldCount());
        for (std::size_t i = 0; i < cz.layout.fields.size(); ++i) {
            const dbf::DbfField &a = cz.layout.fields[i];
            const dbf::DbfField &b = en.layout.fields[i];
            EXPECT_EQ(a.name, b.name);
            EXPECT_EQ(a.type, b.type) << a.name;
            EXPECT_EQ(a.length, b.length) << a.name;
            EXPECT_EQ(a.decimals, b.decimals) << a.name;
        }
        EXPECT_EQ(cz.rows.size(), en.rows.size());
    }
    // The radiator list template carries no language code.
    EXPECT_TRUE(readTable((kProgramFolder / "Stru/_te_stru.dbf").string()).ok);
}

TEST(DemoInstallation, EnglishTwinsShowEnglishNames) {
    const ReadTable kinds = readTable((kProgramFolder / "Stru/_td_stru.En.dbf").string());
    const ReadTable data = readTable((kProgramFolder / "Data/Iqn_data.En.dbf").string());
    ASSERT_TRUE(kinds.ok);
    ASSERT_TRUE(data.ok);
    // The first kind's name must be English. No byte of any value in either table may be 0x80 or
    // above, which rules out every Czech letter.
    EXPECT_EQ(kinds.value(0, "NAZEV"), "Drawing");
    for (const ReadTable *table : {&kinds, &data}) {
        for (const auto &row : table->rows) {
            for (const std::string &value : row)
                EXPECT_TRUE(std::all_of(value.begin(), value.end(), [](char c) {
                    // The cast matters where char is signed: such bytes would be negative and
                    // would pass the < 0x80 test.
                    return static_cast<unsigned char>(c) < 0x80;
                })) << value;
        }
    }
}

TEST(DemoInstallation, EveryDocumentKindHasItsModuleAndPrototype) {
    for (const char *list : {"Stru/_td_stru.Cz.dbf", "Stru/_td_stru.En.dbf"}) {
        SCOPED_TRACE(list);
        const ReadTable kinds = readTable((kProgramFolder / list).string());
        ASSERT_TRUE(kinds.ok);
        std::vector<std::string> programs;
        std::vector<std::string> extensions;
        // For each kind, its module folder must exist, along with module/prototype.ext when a
        // prototype is named. acad rows also need the two menus built from MENU plus 15_16 and the
        // lisp file.
        for (std::size_t i = 0; i < kinds.rows.size(); ++i) {
            const std::string module = kinds.value(i, "MODUL");
            const std::string prototype = kinds.value(i, "PROTOTYP");
            const std::string ext = kinds.value(i, "EXT");
            const std::string program = kinds.value(i, "PROGRAM");
            SCOPED_TRACE(kinds.value(i, "CISLO") + " " + program);
            programs.push_back(program);
            extensions.push_back(ext);
            EXPECT_TRUE(fs::is_directory(kProgramFolder / module)) << module;
            if (!prototype.empty()) {
                EXPECT_TRUE(fs::is_regular_file(kProgramFolder / module / (prototype + "." + ext)));
            }
            if (program == "acad") {
                const std::string menu = kinds.value(i, "MENU");
                EXPECT_TRUE(fs::is_regular_file(kProgramFolder / module / (menu + "15_16.mnu")));
                EXPECT_TRUE(fs::is_regular_file(kProgramFolder / module / (menu + "15_16_En.mnu")));
                EXPECT_TRUE(fs::is_regular_file(kProgramFolder / module / "AcadIcad.lsp"));
            }
        }
        // Across the rows, each of the four programs and each of the three extensions must occur
        // at least once.
        for (const char *program : {"acad", "docedit", "excel", "palko"})
            EXPECT_NE(std::find(programs.begin(), programs.end(), program), programs.end()) << program;
        // New drawing, report and budget preselect the first kind of these extensions.
        for (const char *ext : {"Dwg", "Doc", "Dbf"})
            EXPECT_NE(std::find(extensions.begin(), extensions.end(), ext), extensions.end()) << ext;
    }
    // Each menu must be found under both All and all, which on a case-sensitive file system means
    // two folders.
    for (const char *menu : {"aall14.mnu", "aall15.mnu", "aall16.mnu", "aall16_1.mnu", "aall15_En.mnu",
                             "aall16_En.mnu", "aall16_1_En.mnu", "aall.pgp"}) {
        EXPECT_TRUE(fs::is_regular_file(kProgramFolder / "All" / menu)) << menu;
        EXPECT_TRUE(fs::is_regular_file(kProgramFolder / "all" / menu)) << menu;
    }
    EXPECT_TRUE(fs::is_directory(kProgramFolder / "Tmp"));
}

TEST(DemoInstallation, SystemDataListNamesExistingTables) {
    const ReadTable list = readTable((kProgramFolder / "Data/Iqn_data.Cz.dbf").string());
    ASSERT_TRUE(list.ok);
    ASSERT_FALSE(list.rows.empty());
    int groups = 0;
    // Rows with CISLO 2 are groups and name no table. Every other row's SOUBOR plus .dbf must read
    // from Data, and at least one group must exist.
    for (std::size_t i = 0; i < list.rows.size(); ++i) {
        const std::string kind = list.value(i, "CISLO");
        if (kind == "2") {
            ++groups;
            continue;
        }
        const fs::path table = kProgramFolder / "Data" / (list.value(i, "SOUBOR") + ".dbf");
        EXPECT_TRUE(readTable(table.string()).ok) << table;
    }
    EXPECT_GE(groups, 1);
}

TEST(DemoInstallation, SampleJobWithItsProjectsDocumentsAndDrawings) {
    // The job tables come from the build's staging copy, so user changes in the program folder
    // cannot alter these values; the kinds and the drawings are read from the program folder.
    const ReadTable jobs = readTable((kUserStaging / "Project/_project.dbf").string());
    ASSERT_TRUE(jobs.ok);
    ASSERT_EQ(jobs.rows.size(), 1u);
    EXPECT_EQ(jobs.value(0, "KOD"), "A12");
    EXPECT_EQ(utf8(jobs.value(0, "NAZEV_1")), "Rekonstrukce základní školy Žďárská");

    const ReadTable projects = readTable((kUserStaging / "Project/A12/A12_proj.dbf").string());
    ASSERT_TRUE(projects.ok);
    ASSERT_GE(projects.rows.size(), 1u);
    EXPECT_EQ(std::stoi(projects.value(0, "CISLO")), 1);
    // CISLO goes through stoi, so blanks before the number do not matter.
    EXPECT_EQ(utf8(projects.value(0, "DRUH")), "1 Ústřední vytápění");

    const ReadTable kinds = readTable((kProgramFolder / "Stru/_td_stru.Cz.dbf").string());
    const ReadTable documents = readTable((kUserStaging / "Project/A12/A12_doc.dbf").string());
    ASSERT_TRUE(kinds.ok);
    ASSERT_TRUE(documents.ok);
    int drawingsOnDisk = 0;
    for (std::size_t i = 0; i < documents.rows.size(); ++i) {
        const std::string kind = documents.value(i, "DRUH_VYKR");
        // The kind is found by comparing each kinds row's CISLO, reached by its 1-based field
        // number minus one, with the document's DRUH_VYKR.
        auto known = std::find_if(kinds.rows.begin(), kinds.rows.end(), [&](const auto &row) {
            return row[static_cast<std::size_t>(kinds.layout.fieldNumber("CISLO") - 1)] == kind;
        });
        ASSERT_NE(known, kinds.rows.end()) << "unknown kind " << kind;
        const std::string ext = (*known)[static_cast<std::size_t>(kinds.layout.fieldNumber("EXT") - 1)];
        // For example, VYKRES_C 101 with a kind whose EXT is Dwg gives A12I101.Dwg under
        // Working/A12, a file the last check requires.
        const std::string name = "A12I" + documents.value(i, "VYKRES_C") + "." + ext;
        drawingsOnDisk += fs::is_regular_file(kProgramFolder / "Working/A12" / name) ? 1 : 0;
    }
    EXPECT_GE(drawingsOnDisk, 1);
    EXPECT_TRUE(fs::is_regular_file(kProgramFolder / "Working/A12/A12I101.Dwg"));
}

// The copies in the program folder may have been changed by the user, but
// they are catalogue tables of the same layout.
TEST(DemoInstallation, ProgramFolderHoldsTheDemoJobs) {
    for (const char *path :
         {"Project/_project.dbf", "Project/A12/A12_proj.dbf", "Project/A12/A12_doc.dbf", "_project.dbf"}) {
        SCOPED_TRACE(path);
        // Only field names are compared, so rows the user has changed or added in the program
        // folder do not fail the test.
        const ReadTable built = readTable((kUserStaging / path).string());
        const ReadTable present = readTable((kProgramFolder / path).string());
        ASSERT_TRUE(present.ok);
        EXPECT_EQ(present.fieldNames(), built.fieldNames());
    }
}

} // namespace
