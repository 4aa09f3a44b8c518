/*
 * Checks fillCatalogueTree, which builds the three roots of the catalogue tree from the job list,
 * the system data list and the legend templates, and releaseRecords afterwards. writeInstallation
 * lays out the job list, the job tables and the data list that each test starts from. The tests
 * then read back labels, images, item codes, node levels and stored records. On a failure the
 * filling stops and shows one DBF_UTIL message. Job-side failures leave no root, while data list
 * failures keep the jobs and system roots already inserted.
 */
#include "CatalogueFixture.h"

#include "manager/catalogue/CatalogueFilling.h"
#include "manager/catalogue/CatalogueTables.h"

using namespace manager;
using namespace catalogue_test;

namespace {

class CatalogueFilling : public CatalogueFixture {
protected:
    // Jobs B07, A12, AB (shown as _AB), one with an empty KOD and C01 with
    // only a project list; the system data list begins with a CISLO 3 row.
    void writeInstallation() {
        // Czech names go through cp so they are stored in Windows-1250, like the installation's
        // tables.
        writeJobs({{"B07", cp("Škola"), cp("Vytápění")},
                   {"A12", "Rekonstrukce", ""},
                   {"AB", cp("Dvě"), ""},
                   {"", "no code", ""},
                   {"C01", "Only projects", ""}});
        // A12 and _AB get both tables, C01 only a project list and B07 none, which gives the
        // placeholder counts 1, 1, 0, 0 checked below.
        writeJobTables("A12", {}, {});
        writeJobTables("_AB", {}, {});
        writeTable(path("Project/C01/C01_proj.dbf"), kProjectFields, {});
        // In order: a CISLO 3 row before any group, a CISLO 2 heading, a CISLO 3 row under it, a
        // CISLO 1 group, a CISLO 3 row under that, and a CISLO 9 row that produces no node.
        writeDataList({{"3", "Iqn_1", cp("Tělesa"), "x"},
                       {"2", "Iqn_pot", cp("Vytápění"), cp("Tabulky výrobků")},
                       {"3", "Iqn_2", "Armatury", ""},
                       {"1", "Iqn_pot", cp("Potrubí"), "y"},
                       {"3", "Iqn_izo", "Izolace", ""},
                       {"9", "Iqn_x", "ignored", ""}});
        // Only Iqn_1 and Iqn_pot exist as files, so Iqn_2 and Iqn_izo get the MissingFile image.
        writeTable(path("Data/Iqn_1.dbf"), kDataListFields, {});
        writeTable(path("Data/Iqn_pot.dbf"), kDataListFields, {});
    }
};

TEST_F(CatalogueFilling, FillsTheThreeRoots) {
    writeInstallation();
    // Removing the Czech _pz_stru template makes its legend show MissingFile.
    fs::remove(path("Stru/_pz_stru.Cz.dbf"));
    ASSERT_TRUE(fillCatalogueTree(*catalogue_));
    EXPECT_TRUE(ui_.messages().empty());

    ASSERT_EQ(tree().roots().size(), 3u);
    const NodeId jobs = tree().roots()[0], system = tree().roots()[1], legends = tree().roots()[2];
    // With kNoNode, the children listed are the roots.
    EXPECT_EQ(childLabels(kNoNode), (std::vector<std::string>{cp("Seznam akcí"), cp("Databáze systému"),
                                                              cp("Prototypové legendy")}));
    EXPECT_EQ(childImages(kNoNode), (std::vector<Image>{Image::Roots, Image::Roots, Image::Roots}));
    // The jobs root has item code 0, and the other two roots have -999.
    EXPECT_EQ(childCodes(kNoNode), (std::vector<int>{0, -999, -999}));
    EXPECT_TRUE(tree().isExpanded(jobs));

    // Jobs sorted by label, the empty code left out, placeholders only where both tables exist.
    EXPECT_EQ(childLabels(jobs),
              (std::vector<std::string>{cp("_AB  Dvě "), "A12  Rekonstrukce ", cp("B07  Škola Vytápění"),
                                        "C01  Only projects "}));
    const std::vector<std::size_t> placeholderCounts = {1, 1, 0, 0};
    for (std::size_t i = 0; i < 4; ++i) {
        const NodeId job = tree().children(jobs)[i];
        EXPECT_EQ(tree().image(job), Image::Job);
        ASSERT_NE(tree().record(job), nullptr);
        // The stored record is the job's row: one flag byte plus the kJobFields widths, which sum
        // to 375, giving 376 bytes.
        EXPECT_EQ(tree().record(job)->size(), 1u + 10 + 60 + 50 + 30 + 60 + 30 + 15 + 15 + 30 + 5 + 10 + 60);
        EXPECT_EQ(nodeLevel(tree(), job), NodeLevel::Job);
        EXPECT_EQ(tree().children(job).size(), placeholderCounts[i]) << tree().label(job);
    }
    // The single child of _AB is a placeholder with code 0 at the project level.
    const NodeId placeholder = tree().firstChild(tree().children(jobs)[0]);
    EXPECT_EQ(tree().label(placeholder), cp("Seznam projektů"));
    EXPECT_EQ(tree().itemCode(placeholder), 0);
    EXPECT_EQ(nodeLevel(tree(), placeholder), NodeLevel::Project);
    // The record begins with a blank flag byte, followed by KOD padded to ten characters.
    EXPECT_EQ(tree().record(tree().children(jobs)[1])->substr(0, 11), " A12       ");

    // The system data list: CISLO 3 before any group goes under the root.
    EXPECT_EQ(childLabels(system),
              (std::vector<std::string>{cp("Iqn_1 - Tělesa"), cp("Vytápění - Tabulky výrobků"),
                                        cp("Iqn_pot - Potrubí")}));
    // Rows whose data file exists show Drawing, and the heading shows Project.
    EXPECT_EQ(childImages(system), (std::vector<Image>{Image::Drawing, Image::Project, Image::Drawing}));
    const NodeId heading = tree().children(system)[1], opening = tree().children(system)[2];
    EXPECT_EQ(childLabels(heading), (std::vector<std::string>{"Iqn_2 - Armatury"}));
    EXPECT_EQ(childImages(heading), (std::vector<Image>{Image::MissingFile}));
    EXPECT_EQ(childLabels(opening), (std::vector<std::string>{"Iqn_izo - Izolace"}));
    EXPECT_EQ(childImages(opening), (std::vector<Image>{Image::MissingFile}));
    // A data table node has code -999 and the SystemTable level; the system root itself has no
    // level.
    EXPECT_EQ(tree().itemCode(tree().firstChild(opening)), -999);
    EXPECT_EQ(nodeLevel(tree(), tree().firstChild(opening)), NodeLevel::SystemTable);
    EXPECT_EQ(nodeLevel(tree(), system), NodeLevel::None);

    // The five legend templates come in a fixed order, each labelled as name - description.
    EXPECT_EQ(
        childLabels(legends),
        (std::vector<std::string>{cp("_zu_stru - Legenda zařízení ÚV"), cp("_pu_stru - Legenda potrubí ÚV"),
                                  cp("_zz_stru - Legenda zařízení ZI"), cp("_pz_stru - Legenda potrubí ZI"),
                                  cp("_in_stru - Legenda izolací a nátěrů")}));
    EXPECT_EQ(childImages(legends),
              (std::vector<Image>{Image::DeviceLegend, Image::PipeLegend, Image::DeviceLegend,
                                  Image::MissingFile, Image::Radiator}));
    // The last legend has code -998, and the others -999.
    EXPECT_EQ(childCodes(legends), (std::vector<int>{-999, -999, -999, -999, -998}));
    EXPECT_EQ(nodeLevel(tree(), tree().firstChild(legends)), NodeLevel::LegendTemplate);
}

TEST_F(CatalogueFilling, LegendsTakeTheRunTimeCodeExceptTheFirst) {
    writeInstallation();
    settings_.languageCode = "En";
    // Only the language code changes, so the data list is renamed to be found under En.
    fs::rename(path("Data/Iqn_data.Cz.dbf"), path("Data/Iqn_data.En.dbf"));
    // Removing the En _zu_stru and the Cz _pu_stru changes nothing, since each is looked up under
    // the other code; all five keep their images.
    fs::remove(path("Stru/_zu_stru.En.dbf"));
    fs::remove(path("Stru/_pu_stru.Cz.dbf"));
    ASSERT_TRUE(fillCatalogueTree(*catalogue_));
    // _zu_stru is looked for with the build's code (Cz), the others with En.
    EXPECT_EQ(childImages(tree().roots()[2]),
              (std::vector<Image>{Image::DeviceLegend, Image::PipeLegend, Image::DeviceLegend,
                                  Image::PipeLegend, Image::Radiator}));
}

// Every failure of the start-up filling: the message shown and the roots left.
TEST_F(CatalogueFilling, FailuresStopTheFillingAndKeepWhatWasInserted) {
    // Each case damages one file after writeInstallation, then gives the expected message and how
    // many roots remain.
    struct Case {
        const char *name;
        std::function<void()> breakIt;
        std::function<std::string()> message;
        std::size_t roots;
    };
    // The open-failure message; openFailure replaces its %s with the full path.
    const std::string openFailed = "\nSoubor %s nelze otev\xF8\xEDt v re\x9Eimu rb !";
    const auto openFailure = [&](const std::string &file) {
        std::string text = openFailed;
        return text.replace(text.find("%s"), 2, file);
    };
    const std::vector<Case> cases = {
        {"job template missing", [this] { fs::remove(path("Stru/_project.dbf")); },
         [&] { return openFailure((root_ / "Stru/_project.dbf").string()); }, 0},
        {"job template without KOD",
         [this] {
             // A job template without a KOD field gives the structure message instead of an open
             // failure.
             writeTable(path("Stru/_project.dbf"), {{"NAZEV_1", 'C', 10}}, {});
         },
         [] { return cp("Chybná struktura seznamu akcí !"); }, 0},
        {"job list missing", [this] { fs::remove(path("Project/_project.dbf")); },
         [&] { return openFailure((root_ / "Project/_project.dbf").string()); }, 0},
        {"job list not a table", [this] { writeBytes(path("Project/_project.dbf"), "hello world"); },
         [&] {
             return "DBF_UTIL: Chyba pri cteni hlavicky DBF souboru " +
                    (root_ / "Project/_project.dbf").string() + " !";
         },
         0},
        {"system data list missing", [this] { fs::remove(path("Data/Iqn_data.Cz.dbf")); },
         [&] { return openFailure((root_ / "Data/Iqn_data.Cz.dbf").string()); }, 2},
        {"system data list invalid",
         [this] { writeBytes(path("Data/Iqn_data.Cz.dbf"), std::string(40, 'x')); },
         [] { return std::string("DBF_UTIL: Soubor nevypada jako databazovy !"); }, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // ui_ belongs to the fixture object and survives TearDown and SetUp, so messages from the
        // previous case are cleared here.
        ui_.clearRecords();
        writeInstallation();
        c.breakIt();
        EXPECT_FALSE(fillCatalogueTree(*catalogue_));
        ASSERT_EQ(messageTexts(), std::vector<std::string>{c.message()});
        // Every failure shows the same title.
        EXPECT_EQ(ui_.messages()[0].title, "DBF_UTIL chyba:");
        EXPECT_EQ(tree().roots().size(), c.roots);
        // The two roots left are the jobs root with all four jobs and an empty system root.
        if (c.roots == 2) {
            EXPECT_EQ(tree().children(tree().roots()[0]).size(), 4u);
            EXPECT_TRUE(tree().children(tree().roots()[1]).empty());
        }
    }
}

// After filling and expanding A12, releaseRecords must clear the record of every node, which is
// checked by a recursive walk from each root.
TEST_F(CatalogueFilling, ReleasingRecordsLeavesNoRecordText) {
    writeInstallation();
    writeJobTables("A12", {{"1", "P", "", "2"}}, {{"1", "101", "Plan", "", "1"}});
    ASSERT_TRUE(loadDocumentKinds(*catalogue_));
    ASSERT_TRUE(fillCatalogueTree(*catalogue_));
    // A12 is the second job, after _AB.
    const NodeId a12 = tree().children(tree().roots()[0])[1];
    expandNode(*catalogue_, a12);
    releaseRecords(*catalogue_);
    std::function<void(NodeId)> check = [&](NodeId node) {
        EXPECT_EQ(tree().record(node), nullptr) << tree().label(node);
        for (NodeId child : tree().children(node))
            check(child);
    };
    for (NodeId root : tree().roots())
        check(root);
}

} // namespace
