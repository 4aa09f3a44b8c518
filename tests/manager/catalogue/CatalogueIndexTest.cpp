/*
 * Tests a search index built from the catalogue tables rather than from the tree, so it also finds
 * projects and documents of jobs that were never expanded. The fixture writes three jobs: A12 has
 * two projects and three documents, B07 has one project with one document, and C01 is left empty.
 * Each search first updates the index from the catalogue, so tables rewritten between searches are
 * picked up. A hit's text joins the job, project and document labels with "  /  ". revealSearchHit
 * expands the tree down to the hit and returns its node, or kNoNode when its record is gone.
 */
#include "OperationsFixture.h"

#include "manager/catalogue/CatalogueIndex.h"
#include "manager/catalogue/SearchHitSelection.h"

namespace catalogue_test {
namespace {

using manager::CatalogueIndex;
using manager::CatalogueIndexSetup;
using manager::SearchHit;
using Kind = SearchHit::Kind;

class CatalogueSearch : public OperationsFixture {
protected:
    void SetUp() override {
        OperationsFixture::SetUp();
        writeJobs({{"A12", "Rekonstrukce", "kotelny"}, {"B07", cp("Škola")}, {"C01", "Empty"}});
        writeJobTables(
            "A12",
            {{"1", cp("Ústřední vytápění"), "", cp("1 Ústřední vytápění")}, {"2", "Kanalizace", "", "2"}},
            {{"1", "101", "Plan 1NP", "", "1", ""},
             {"2", "201", cp("Půdorys"), "", "1", ""},
             {"1", "", cp("Bez čísla"), "7", "2", ""}});
        writeJobTables("B07", {{"1", "Only", "", "2"}}, {{"1", "11", "Hidden drawing", "", "1", "note"}});
        start();
    }
    // The index is updated before every search. When `total` is given, it receives the count of
    // all hits, which can exceed `limit`.
    std::vector<std::string> texts(const std::string &query, std::size_t limit = 100,
                                   std::size_t *total = nullptr) {
        index_.update(CatalogueIndexSetup::of(*catalogue_));
        std::vector<std::string> found;
        for (const SearchHit &hit : index_.search(cp(query), limit, total))
            found.push_back(hit.text);
        return found;
    }
    // Fails the check unless exactly one hit comes back, and returns an empty SearchHit when there
    // is none.
    SearchHit only(const std::string &query) {
        index_.update(CatalogueIndexSetup::of(*catalogue_));
        const auto hits = index_.search(cp(query), 10);
        EXPECT_EQ(hits.size(), 1u) << query;
        return hits.empty() ? SearchHit{} : hits.front();
    }
    CatalogueIndex index_;
};

TEST_F(CatalogueSearch, FindsJobsProjectsAndDocumentsOfUnexpandedJobs) {
    // Matching ignores case, and a query's words match separately. "HIDDEN Note" finds the
    // document whose note is "note", while "plan 2NP" finds nothing although "plan" occurs, so
    // every word must match. A blank query finds nothing. A document without a number appears as
    // A12I_7.Doc.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"hidden", {"B07  /  1) Only  /  B07I11.Dwg  Hidden drawing - note"}},
        {"HIDDEN Note", {"B07  /  1) Only  /  B07I11.Dwg  Hidden drawing - note"}},
        {"škola", {cp("B07  Škola")}},
        {"kotelny", {"A12  Rekonstrukce kotelny"}},
        {"vytápění", {cp("A12  /  1) Ústřední vytápění")}},
        {"a12i101", {"A12  /  1) " + cp("Ústřední vytápění") + "  /  A12I101.Dwg  Plan 1NP"}},
        {"plan 1np", {"A12  /  1) " + cp("Ústřední vytápění") + "  /  A12I101.Dwg  Plan 1NP"}},
        {"_7", {"A12  /  1) " + cp("Ústřední vytápění") + "  /  A12I_7.Doc  " + cp("Bez čísla")}},
        {"plan 2NP", {}},
        {"   ", {}},
    };
    for (const auto &[query, expected] : cases)
        EXPECT_EQ(texts(query), expected) << query;
    // Nothing was loaded into the tree by searching.
    EXPECT_EQ(childLabels(job("B07")), (std::vector<std::string>{cp("Seznam projektů")}));
}

TEST_F(CatalogueSearch, CountsEveryHitButListsOnlyTheLimit) {
    std::size_t total = 0;
    EXPECT_EQ(texts("a12", 2, &total).size(), 2u);
    EXPECT_EQ(total, 4u); // the job and its three documents; the projects' labels do not name it
}

// Revealing a document expands both its job and its project, which B07 was not before.
TEST_F(CatalogueSearch, AHitIsShownInTheTreeWithItsJobExpanded) {
    const SearchHit document = only("hidden");
    EXPECT_EQ(document.kind, Kind::Document);
    const NodeId node = manager::revealSearchHit(*catalogue_, document);
    ASSERT_NE(node, manager::kNoNode);
    EXPECT_EQ(tree().label(node), "B07I11.Dwg  Hidden drawing - note");
    EXPECT_TRUE(tree().isExpanded(job("B07")));
    EXPECT_TRUE(tree().isExpanded(tree().parent(node)));

    const SearchHit project = only("kanalizace");
    EXPECT_EQ(project.kind, Kind::Project);
    EXPECT_EQ(manager::revealSearchHit(*catalogue_, project), this->project("A12", 2));
    const SearchHit noNumber = only("_7");
    EXPECT_EQ(tree().label(manager::revealSearchHit(*catalogue_, noNumber)),
              "A12I_7.Doc  " + cp("Bez čísla"));
}

TEST_F(CatalogueSearch, FollowsTablesChangedElsewhereAndTheTreeFollowsToShowTheHit) {
    EXPECT_TRUE(texts("sklep").empty());
    // Another workstation adds a job and a drawing to the unexpanded job B07.
    writeJobs({{"A12", "Rekonstrukce", "kotelny"}, {"B07", cp("Škola")}, {"C01", "Empty"}, {"D04", "Sklep"}});
    writeJobTables("D04", {}, {});
    writeJobTables("B07", {{"1", "Only", "", "2"}},
                   {{"1", "11", "Hidden drawing", "", "1", "note"}, {"1", "12", "Sklep", "", "1", ""}});
    EXPECT_EQ(texts("sklep"),
              (std::vector<std::string>{"B07  /  1) Only  /  B07I12.Dwg  Sklep", "D04  Sklep"}));
    // The tree has not seen D04 yet; showing the hit makes it follow.
    const auto hits = index_.search("sklep", 10);
    // The B07 hit is listed before D04's, so hits[1] is the new job, which the tree has not loaded
    // yet.
    const NodeId d04 = manager::revealSearchHit(*catalogue_, hits[1]);
    ASSERT_NE(d04, manager::kNoNode);
    EXPECT_EQ(tree().label(d04), "D04  Sklep ");
    // A hit whose record went meanwhile is not found.
    writeJobTables("B07", {{"1", "Only", "", "2"}}, {});
    EXPECT_EQ(manager::revealSearchHit(*catalogue_, hits[0]), manager::kNoNode);
}

} // namespace
} // namespace catalogue_test
