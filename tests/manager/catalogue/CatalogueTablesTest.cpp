/*
 * Exercises loading of the document-kind list and filling and expanding the catalogue tree from
 * job, project and document tables. It also covers creating per-project data tables from templates
 * and rewriting the three list tables, all against files CatalogueFixture writes under its root
 * folder. The CatalogueTables fixture writes job A12 with three projects and seven documents, and
 * it creates only some document files so that images can tell present files from missing ones.
 * Most tests call loadA12 first: it loads the kinds, fills the tree and expands the job, which
 * creates the data tables and the document nodes that later writes read back. Messages meant for
 * the user are collected by ui_ and checked exactly.
 */
#include "CatalogueFixture.h"

#include "manager/catalogue/CatalogueFilling.h"
#include "manager/catalogue/CatalogueTables.h"
#include "manager/catalogue/DataTables.h"

#include <csignal>
#include <sys/resource.h>

using namespace manager;
using namespace catalogue_test;

namespace {

// Job A12 with projects 1 (heating), 2 (plumbing) and 0 (not shown) and
// documents of every kind; some of the document files exist.
class CatalogueTables : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        writeJobs({{"A12", "Rekonstrukce", ""}});
        // Rows are in table order, not number order; the project numbered 0 never gets a node, and
        // the trailing "ok" is the note that ends up in project 1's label.
        projects_ = {{"2", cp("Zdravotní"), "", cp("2 Zdravotní instalace")},
                     {"1", cp("Ústřední vytápění"), "Kotelna", cp("1 Ústřední vytápění"), "", "", "", "", "",
                      "", "ok"},
                     {"0", "zero", "", "1"}};
        // The fourth column feeds the drawing-number fallback, so the empty drawing number with 7
        // becomes _7, and the fifth picks the kind: 1 to 4 are known kinds, 99 is not; the sixth
        // value of document 201 is its note.
        documents_ = {{"1", "102", "Plan 2", "2", "1"}, {"2", "201", "Kanalizace", "1", "1", cp("výkres")},
                      {"1", "101", "Plan 1", "1", "1"}, {"1", "", cp("Bez čísla"), "7", "3"},
                      {"1", "103", "Zprava", "", "2"},  {"1", "104", "Rozpocet", "", "4"},
                      {"1", "105", "Unknown", "", "99"}};
        writeJobTables("A12", projects_, documents_);
        writeDataList({});
        // No files are written for 102 and 105, so their nodes show MissingFile.
        for (const char *file : {"A12I101.Dwg", "A12I_7.Rtf", "A12I103.Doc", "A12I104.Dbf"})
            writeBytes(path(std::string("Working/A12/") + file), "x");
    }

    NodeId loadA12() {
        EXPECT_TRUE(loadDocumentKinds(*catalogue_));
        EXPECT_TRUE(fillCatalogueTree(*catalogue_));
        // The first root holds the jobs, and its first child is A12, the only job written.
        const NodeId job = tree().firstChild(tree().roots()[0]);
        expandNode(*catalogue_, job);
        return job;
    }
    NodeId project(NodeId job, std::size_t index) { return tree().children(job)[index]; }

    std::vector<std::vector<std::string>> projects_, documents_;
};

TEST_F(CatalogueTables, FindsDocumentKindsByNumber) {
    ASSERT_TRUE(loadDocumentKinds(*catalogue_));
    const std::tuple<int, bool, const char *, const char *> cases[] = {{1, true, "Dwg", "Vykres"},
                                                                       {2, true, "Doc", "Zprava"},
                                                                       {4, true, "Dbf", "Rozpocet"},
                                                                       {99, false, "", ""}};
    for (const auto &[number, known, ext, module] : cases) {
        // find gives no value for an unknown number; when it finds a kind it also leaves that
        // kind's values in kinds().layout(), which the last check reads.
        const auto kind = catalogue_->kinds().find(number);
        ASSERT_EQ(kind.has_value(), known) << number;
        if (!known) continue;
        EXPECT_EQ(kind->ext, ext);
        EXPECT_EQ(kind->module, module);
        EXPECT_EQ(catalogue_->kinds().layout().value(CatalogueField::Ext), ext);
    }
}

TEST_F(CatalogueTables, RefusesAKindListWithoutExtPrototypeAndMenu) {
    // A kind template with only CISLO and NAZEV is refused with one Stop message, and the kind
    // list stays empty.
    writeTable(path("Stru/_td_stru.Cz.dbf"), {{"CISLO", 'N', 2}, {"NAZEV", 'C', 10}}, {{"1", "x"}});
    EXPECT_FALSE(loadDocumentKinds(*catalogue_));
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_EQ(ui_.messages()[0].text, cp("Chybná struktura seznamu druhů výkresů !"));
    EXPECT_EQ(ui_.messages()[0].icon, platform::MessageIcon::Stop);
    EXPECT_TRUE(catalogue_->kinds().empty());
}

TEST_F(CatalogueTables, ExpandingAJobBuildsProjectsDataTablesAndSortedDocuments) {
    const NodeId job = loadA12();
    EXPECT_TRUE(ui_.messages().empty());
    EXPECT_EQ(childLabels(job),
              (std::vector<std::string>{cp(" 1) Ústřední vytápění Kotelna - ok"), cp(" 2) Zdravotní ")}));
    EXPECT_EQ(childImages(job), (std::vector<Image>{Image::Project, Image::Project}));

    const NodeId heating = project(job, 0);
    // The five data tables come first, then the documents by label, with the _7 document listed
    // before 101.
    EXPECT_EQ(childLabels(heating),
              (std::vector<std::string>{
                  cp("A12_a001.dbf  Legenda zařízení"), cp("A12_p001.dbf  Legenda potrubí"),
                  cp("A12_m001.dbf  Seznam místností"), cp("A12_t001.dbf  Seznam těles a stoupaček"),
                  cp("A12_n001.dbf  Seznam napojovaných míst (okruhů)"), cp("A12I_7.Rtf  Bez čísla"),
                  "A12I101.Dwg  Plan 1", "A12I102.Dwg  Plan 2", "A12I103.Doc  Zprava",
                  "A12I104.Dbf  Rozpocet", "A12I105  Unknown"}));
    EXPECT_EQ(childImages(heating),
              (std::vector<Image>{Image::DeviceLegend, Image::PipeLegend, Image::NumberTable,
                                  Image::NumberTable, Image::NumberTable, Image::Document, Image::Drawing,
                                  Image::MissingFile, Image::Report, Image::Budget, Image::MissingFile}));
    // Device legends carry code -1, the other data tables -2, and every document 1.
    EXPECT_EQ(childCodes(heating), (std::vector<int>{-1, -2, -2, -2, -2, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(nodeLevel(tree(), tree().children(heating)[0]), NodeLevel::Document);
    EXPECT_EQ(nodeLevel(tree(), tree().children(heating)[6]), NodeLevel::Document);

    const NodeId plumbing = project(job, 1);
    // Project 2 gets only the device and pipe legends, numbered 002 after the project.
    EXPECT_EQ(childLabels(plumbing), (std::vector<std::string>{cp("A12_a002.dbf  Legenda zařízení"),
                                                               cp("A12_p002.dbf  Legenda potrubí"),
                                                               cp("A12I201.Dwg  Kanalizace - výkres")}));
    EXPECT_EQ(childCodes(plumbing), (std::vector<int>{-1, -2, 1}));

    // Tables are made from their templates: _te_stru has no language code.
    const std::pair<const char *, const char *> copies[] = {
        {"A12_a001.dbf", "_zu_stru.Cz.dbf"}, {"A12_p001.dbf", "_pu_stru.Cz.dbf"},
        {"A12_m001.dbf", "_mi_stru.Cz.dbf"}, {"A12_t001.dbf", "_te_stru.dbf"},
        {"A12_n001.dbf", "_na_stru.Cz.dbf"}, {"A12_a002.dbf", "_zu_stru.Cz.dbf"},
        {"A12_p002.dbf", "_pu_stru.Cz.dbf"}};
    for (const auto &[table, source] : copies)
        EXPECT_EQ(readBytes(path(std::string("Project/A12/") + table)),
                  readBytes(path(std::string("Stru/") + source)))
            << table;
    // There are no room, body or connection tables for project 2, and no tables at all for project
    // 0.
    EXPECT_FALSE(fs::exists(path("Project/A12/A12_m002.dbf")));
    EXPECT_FALSE(fs::exists(path("Project/A12/A12_a000.dbf")));

    // The empty drawing number became _7 in the node's record.
    const std::string *record = tree().record(tree().children(heating)[5]);
    ASSERT_NE(record, nullptr);
    // Bytes 4 to 13 of the stored record are the drawing number, now _7 padded with blanks to 10.
    EXPECT_EQ(record->substr(4, 10), "_7        ");

    // A second expansion loads nothing again.
    const std::size_t nodes = tree().size();
    fs::remove(path("Project/A12/A12_a001.dbf"));
    // The removed table is not recreated and no nodes are added, so a job is expanded only once.
    expandNode(*catalogue_, job);
    EXPECT_EQ(tree().size(), nodes);
    EXPECT_FALSE(fs::exists(path("Project/A12/A12_a001.dbf")));
}

TEST_F(CatalogueTables, ExistingDataTablesAreKeptAndAFailedCopyIsReported) {
    // A data table that already exists is left as it is; the room template is removed so that its
    // copy fails.
    writeBytes(path("Project/A12/A12_a001.dbf"), "own table");
    fs::remove(path("Stru/_mi_stru.Cz.dbf"));
    const NodeId heating = project(loadA12(), 0);
    EXPECT_EQ(readBytes(path("Project/A12/A12_a001.dbf")), "own table");
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_EQ(ui_.messages()[0].text, cp("Chyba při kopírování ") +
                                          (root_ / "Stru/_mi_stru.Cz.dbf").string() + " do " +
                                          (root_ / "Project/A12/A12_m001.dbf").string() +
                                          cp(" !\nDůvod: soubor nebo složka neexistuje."));
    EXPECT_EQ(ui_.messages()[0].title, "DBF_UTIL chyba:");
    // The node of the failed copy is still added with code -2, but it shows MissingFile.
    EXPECT_EQ(childImages(heating)[2], Image::MissingFile);
    EXPECT_EQ(childCodes(heating)[2], -2);
}

TEST_F(CatalogueTables, DataTableFileNames) {
    const std::tuple<const char *, const char *, int, std::optional<std::string>> cases[] = {
        {"filedev", "_A1", 7, "_A1_a007.dbf"},   {"filepot", "A12", 12, "A12_p012.dbf"},
        {"filemist", "A12", 1, "A12_m001.dbf"},  {"filetel", "A12", 100, "A12_t100.dbf"},
        {"filenapoj", "A12", 3, "A12_n003.dbf"}, {"fileother", "A12", 3, std::nullopt}};
    for (const auto &[keyword, job, number, name] : cases)
        EXPECT_EQ(dataTableFileName(keyword, job, number), name) << keyword;
}

TEST_F(CatalogueTables, RewritesAreByteForByte) {
    const NodeId job = loadA12();
    ASSERT_TRUE(writeJobList(*catalogue_));
    // The job list is rewritten in the template layout kJobFields; an empty third value and an
    // omitted one give the same bytes.
    EXPECT_EQ(readBytes(path("Project/_project.dbf")), tableBytes(kJobFields, {{"A12", "Rekonstrukce"}}));

    ASSERT_TRUE(writeProjectList(*catalogue_, job));
    // Tree order; the project numbered 0 had no node and is not written back.
    EXPECT_EQ(readBytes(path("Project/A12/A12_proj.dbf")),
              tableBytes(kProjectFields, {projects_[1], projects_[0]}));

    ASSERT_TRUE(writeDocumentList(*catalogue_, job, 1, project(job, 0)));
    // The row of project 2 stays first, then project 1's rows follow in the order of its tree
    // nodes, and the row with no drawing number is written with _7.
    std::vector<std::vector<std::string>> expected = {documents_[1], documents_[3], documents_[2],
                                                      documents_[0], documents_[4], documents_[5],
                                                      documents_[6]};
    expected[1][1] = "_7";
    EXPECT_EQ(readBytes(path("Project/A12/A12_doc.dbf")), tableBytes(kDocumentFields, expected));
    EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(CatalogueTables, OlderTablesAreMovedOntoTheTemplateLayoutByName) {
    // A job list without most fields and a document list of an older layout.
    writeTable(path("Project/_project.dbf"), {{"nazev_1", 'C', 20}, {"KOD", 'C', 5}}, {{"Old job", "A12"}});
    writeTable(path("Project/A12/A12_doc.dbf"),
               {{"PROJEKT", 'C', 2}, {"STARE", 'C', 4}, {"VYKRES_C", 'C', 6}, {"NAZEV", 'C', 8}},
               {{"1", "gone", "101", "Plan"}, {"2", "gone", "201", "Other"}});
    const NodeId job = loadA12();
    // The lower-case nazev_1 still supplies the name; the trailing blank stands for the absent
    // NAZEV_2.
    EXPECT_EQ(tree().label(job), "A12  Old job ");

    ASSERT_TRUE(writeJobList(*catalogue_));
    // The list is written back in the full template layout, and only KOD and the name carry over,
    // matched by field name.
    EXPECT_EQ(readBytes(path("Project/_project.dbf")), tableBytes(kJobFields, {{"A12", "Old job"}}));
    ASSERT_TRUE(writeDocumentList(*catalogue_, job, 1, project(job, 0)));
    // STARE is dropped and project 2's row again comes first.
    EXPECT_EQ(readBytes(path("Project/A12/A12_doc.dbf")),
              tableBytes(kDocumentFields, {{"2", "201", "Other"}, {"1", "101", "Plan"}}));
}

// Limits the size of files this process may write, so that every rewrite fails
// part-way (also for root, whom folder permissions do not stop).
class FileSizeLimit {
public:
    // SIGXFSZ is ignored so that going past the limit makes the write fail instead of ending the
    // process; only the soft limit is lowered, and the old limits are kept for the destructor.
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limits saved by the constructor, so later code can write full-size files again.
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }

private:
    rlimit saved_{};
};

TEST_F(CatalogueTables, AFailedRewriteLeavesTheOldTableByteIdentical) {
    const NodeId job = loadA12();
    tree().setLabel(project(job, 0), "changed");
    const std::vector<std::pair<std::string, std::function<bool()>>> rewrites = {
        {"Project/_project.dbf", [&] { return writeJobList(*catalogue_); }},
        {"Project/A12/A12_proj.dbf", [&] { return writeProjectList(*catalogue_, job); }},
        {"Project/A12/A12_doc.dbf", [&] { return writeDocumentList(*catalogue_, job, 1, project(job, 0)); }},
    };
    for (const auto &[file, rewrite] : rewrites) {
        SCOPED_TRACE(file);
        ui_.clearRecords();
        const std::string before = readBytes(path(file));
        bool written = true;
        {
            // The limit lives only for this block, so the file is read back afterwards under the
            // restored limit.
            FileSizeLimit limit(64);
            written = rewrite();
        }
        EXPECT_FALSE(written);
        // The old table must survive byte for byte; any dBASE table with one field already needs
        // 32 + 32 + 1 header bytes, more than the 64 allowed, so every rewrite here fails.
        EXPECT_EQ(readBytes(path(file)), before);
        ASSERT_EQ(ui_.messages().size(), 1u);
        // The reason tells that the writing, not the opening, failed.
        EXPECT_EQ(ui_.messages()[0].text,
                  "\nSoubor " + path(file).string() +
                      " nelze otev\xF8\xEDt v re\x9Eimu w+b !\nZ\xE1pis se nezda\xF8il: "
                      "soubor by byl v\xECt\x9A\xED, ne\x9E syst\xE9m dovoluje.");
    }
    // Nothing but the tables is left in the job folder (no temporary files).
    for (const auto &entry : fs::directory_iterator(path("Project/A12")))
        EXPECT_EQ(entry.path().extension(), ".dbf") << entry.path();
}

TEST_F(CatalogueTables, AJobCodeThatIsNoFileNameIsRefused) {
    // A job code containing a slash is accepted into the tree but never used to build a path.
    writeJobs({{"A/B", "Bad", ""}});
    ASSERT_TRUE(fillCatalogueTree(*catalogue_));
    const NodeId job = tree().firstChild(tree().roots()[0]);
    EXPECT_TRUE(tree().children(job).empty()); // its tables are never looked for
    // Writing its project list fails with one message naming the offending characters.
    EXPECT_FALSE(writeProjectList(*catalogue_, job));
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_EQ(ui_.messages()[0].text, cp("\"A/B\" nelze použít ve jménu souboru: obsahuje znak / nebo \\ !"));
}

} // namespace
