/*
 * Checks LabelCollation, the Czech ordering used for labels, and CatalogueTree. CatalogueTree
 * holds the catalogue's nodes under integer handles, each with a label, an image, an item code and
 * an optional record. It keeps sorted siblings in order and reports changes to one observer
 * through paired before-and-after calls. nodeLevel is checked as a function of where a node sits
 * below the roots, including those set with setRoot. Labels are compared in Windows-1250, so text
 * written here in UTF-8 goes through cp first.
 */
#include "manager/catalogue/CatalogueTree.h"
#include "manager/catalogue/LabelCollation.h"

#include "platform/CodePage.h"

#include <gtest/gtest.h>

using namespace manager;

namespace {

std::string cp(std::string_view utf8) {
    return platform::toCodePage(utf8, platform::CodePage::Windows1250);
}

TEST(LabelCollation, OrdersCzechLabels) {
    const LabelCollation collation(platform::CodePage::Windows1250);
    struct Case {
        const char *lower, *higher;
    };
    const Case cases[] = {
        {"abc", "ABD"},               // letter case ignored
        {"Bod", "čad"},               // č after every c word ...
        {"cz", "ča"},                 // ... and after c
        {"čz", "d"},    {"áb", "ac"}, // á sorts with a
        {"ez", "ěz1"},                // accent decides only between equal words
        {"rz", "řa"},   {"sz", "ša"},  {"zz", "ža"},
        {"ůa", "ub"},   {"cha", "hz"}, // ch is c followed by h, not a letter after h
        {" 1", "1"},                   // blanks before digits
        {"9", "A"},                    // digits before letters
        {"A", "AB"},                   // a beginning sorts first
        {"a", "A"},                    // equal words: lower case first
    };
    // Each pair is checked both ways, so compare must be negative in one order and positive in the
    // other.
    for (const Case &c : cases) {
        EXPECT_LT(collation.compare(cp(c.lower), cp(c.higher)), 0) << c.lower << " < " << c.higher;
        EXPECT_GT(collation.compare(cp(c.higher), cp(c.lower)), 0) << c.higher << " > " << c.lower;
    }
    // Equal text, accents included, compares as 0.
    EXPECT_EQ(collation.compare(cp("Žďár"), cp("Žďár")), 0);
}

// Records every notification as a short text.
struct RecordingObserver : CatalogueTreeObserver {
    std::vector<std::string> events;
    void aboutToInsert(NodeId p, int r) override {
        events.push_back("+?" + std::to_string(p) + ":" + std::to_string(r));
    }
    void inserted(NodeId p, int r) override {
        events.push_back("+" + std::to_string(p) + ":" + std::to_string(r));
    }
    void aboutToRemove(NodeId p, int r) override {
        events.push_back("-?" + std::to_string(p) + ":" + std::to_string(r));
    }
    void removed(NodeId p, int r) override {
        events.push_back("-" + std::to_string(p) + ":" + std::to_string(r));
    }
    void dataChanged(NodeId n) override { events.push_back("~" + std::to_string(n)); }
    void aboutToReset() override { events.push_back("reset?"); }
    void reset() override { events.push_back("reset"); }
};

TEST(CatalogueTree, SortedInsertionPutsEqualLabelsAfterEachOtherAndKeepsLastNodesWhereTheyAre) {
    CatalogueTree tree(platform::CodePage::Windows1250);
    // Position::Last appends, while Position::Sorted places a node among its siblings by
    // collation.
    const NodeId root = tree.insert(kNoNode, "root", Image::Roots, CatalogueTree::Position::Last);
    tree.insert(root, "B", Image::Job, CatalogueTree::Position::Sorted);
    // It is inserted before A, the second B and C, yet it ends last.
    tree.insert(root, "zz table", Image::Job, CatalogueTree::Position::Last);
    tree.insert(root, "A", Image::Job, CatalogueTree::Position::Sorted);
    const NodeId secondB = tree.insert(root, "B", Image::Job, CatalogueTree::Position::Sorted);
    tree.insert(root, "C", Image::Job, CatalogueTree::Position::Sorted);
    std::vector<std::string> labels;
    for (NodeId child : tree.children(root))
        labels.push_back(tree.label(child));
    EXPECT_EQ(labels, (std::vector<std::string>{"A", "B", "B", "C", "zz table"}));
    // An equal label goes after the existing one, so the second B sits at row 2 and is followed by
    // C.
    EXPECT_EQ(tree.row(secondB), 2);
    EXPECT_EQ(tree.nextSibling(secondB), tree.children(root)[3]);
}

TEST(CatalogueTree, RemovingANodeRemovesItsSubtreeAndOtherHandlesStayValid) {
    CatalogueTree tree(platform::CodePage::Windows1250);
    RecordingObserver observer;
    tree.setObserver(&observer);
    const NodeId root = tree.insert(kNoNode, "root", Image::Roots, CatalogueTree::Position::Last);
    const NodeId job =
        tree.insert(root, "job", Image::Job, CatalogueTree::Position::Last, ItemData::ofRecord(" rec"));
    const NodeId project = tree.insert(job, "project", Image::Project, CatalogueTree::Position::Last);
    const NodeId document = tree.insert(project, "document", Image::Document, CatalogueTree::Position::Last);
    const NodeId other = tree.insert(root, "other", Image::Job, CatalogueTree::Position::Last);
    tree.select(document);
    observer.events.clear();

    tree.remove(job);
    // Removing a subtree sends one pair of notifications for the removed row only, not one per
    // descendant.
    EXPECT_EQ(observer.events, (std::vector<std::string>{"-?" + std::to_string(root) + ":0",
                                                         "-" + std::to_string(root) + ":0"}));
    EXPECT_FALSE(tree.contains(job));
    EXPECT_FALSE(tree.contains(project));
    EXPECT_FALSE(tree.contains(document));
    // The selection was inside the removed subtree, so it is cleared.
    EXPECT_EQ(tree.selected(), kNoNode);
    EXPECT_EQ(tree.label(other), "other");
    EXPECT_EQ(tree.row(other), 0);
    // The root and other are all that remain.
    EXPECT_EQ(tree.size(), 2u);
    // Handles are never reused.
    EXPECT_GT(tree.insert(root, "new", Image::Job, CatalogueTree::Position::Last), other);
}

TEST(CatalogueTree, ItemDataIsARecordOrAMarker) {
    CatalogueTree tree(platform::CodePage::Windows1250);
    RecordingObserver observer;
    tree.setObserver(&observer);
    const NodeId job = tree.insert(kNoNode, "job", Image::Job, CatalogueTree::Position::Last,
                                   ItemData::ofRecord(std::string(" A\0B", 4)));
    ASSERT_NE(tree.record(job), nullptr);
    EXPECT_EQ(tree.record(job)->size(), 4u); // held by length, zero bytes included
    EXPECT_EQ(tree.itemCode(job), ItemCode::Record);
    tree.releaseRecord(job);
    EXPECT_EQ(tree.record(job), nullptr);
    // Releasing the record drops it and resets the item code to 0.
    EXPECT_EQ(tree.itemCode(job), 0);
    tree.setItemCode(job, ItemCode::FixedNode);
    tree.setLabel(job, "x");
    tree.setImage(job, Image::MissingFile);
    // These assertions pin ItemCode::FixedNode to -999 and Image::MissingFile to 6.
    EXPECT_EQ(tree.itemCode(job), -999);
    EXPECT_EQ(static_cast<int>(tree.image(job)), 6);
    // Four data changes are recorded for the job, as many as the four calls that changed it; the
    // insert reported itself with +? and + instead.
    EXPECT_EQ(std::count(observer.events.begin(), observer.events.end(), "~" + std::to_string(job)), 4);
}

TEST(NodeLevel, CountsFromTheRoots) {
    CatalogueTree tree(platform::CodePage::Windows1250);
    // No node at all counts as level 0.
    EXPECT_EQ(static_cast<int>(nodeLevel(tree, kNoNode)), 0);
    const NodeId jobs = tree.insert(kNoNode, "jobs", Image::Roots, CatalogueTree::Position::Last);
    const NodeId job = tree.insert(jobs, "job", Image::Job, CatalogueTree::Position::Last);
    const NodeId project = tree.insert(job, "project", Image::Project, CatalogueTree::Position::Last);
    const NodeId document = tree.insert(project, "document", Image::Document, CatalogueTree::Position::Last);
    const NodeId level5 = tree.insert(document, "5", Image::Document, CatalogueTree::Position::Last);
    const NodeId level6 = tree.insert(level5, "6", Image::Document, CatalogueTree::Position::Last);
    const NodeId system = tree.insert(kNoNode, "system", Image::Roots, CatalogueTree::Position::Last);
    tree.setRoot(RootKind::SystemDatabase, system);
    const NodeId group = tree.insert(system, "group", Image::Project, CatalogueTree::Position::Last);
    const NodeId table = tree.insert(group, "table", Image::Drawing, CatalogueTree::Position::Last);
    const NodeId legends = tree.insert(kNoNode, "legends", Image::Roots, CatalogueTree::Position::Last);
    tree.setRoot(RootKind::PrototypeLegends, legends);
    const NodeId legend = tree.insert(legends, "legend", Image::DeviceLegend, CatalogueTree::Position::Last);
    const NodeId stray = tree.insert(kNoNode, "stray", Image::Job, CatalogueTree::Position::Last);
    const NodeId strayChild = tree.insert(stray, "child", Image::Job, CatalogueTree::Position::Last);

    // Under the jobs root, levels count 1 to 5 and deeper nodes give 0. Roots themselves give 0,
    // children of the system database root -1 and children of the prototype legends root -2. The
    // stray root and its child give 0, while the jobs root, though never passed to setRoot, counts
    // its children from 1.
    const std::pair<NodeId, int> cases[] = {
        {jobs, 1},   {job, 2},    {project, 3}, {document, 4}, {level5, 5}, {level6, 0},     {system, 0},
        {group, -1}, {table, -1}, {legends, 0}, {legend, -2},  {stray, 0},  {strayChild, 0},
    };
    for (const auto &[node, level] : cases)
        EXPECT_EQ(static_cast<int>(nodeLevel(tree, node)), level) << tree.label(node);
}

} // namespace
