#pragma once

#include "manager/catalogue/CatalogueImage.h"
#include "manager/catalogue/CatalogueTreeObserver.h"
#include "manager/catalogue/LabelCollation.h"
#include "manager/catalogue/NodeLevel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace manager {

// What a node carries besides its label and image: either the record text it
// owns (jobs, projects, documents) or a marker (ItemCode).
struct ItemData {
    int code = ItemCode::None;
    std::optional<std::string> record; // raw record text, deletion flag first

    static ItemData marker(int code) { return ItemData{code, std::nullopt}; }
    static ItemData ofRecord(std::string text) { return ItemData{ItemCode::Record, std::move(text)}; }
};

// The three roots that node levels are counted from.
enum class RootKind { Jobs, SystemDatabase, PrototypeLegends };

// The catalogue tree: jobs with their projects and documents, the system
// tables and the legend templates. Plain C++; the Qt view shows it through
// an item model that follows the observer notifications.
//
// Nodes are named by NodeId handles that stay valid until the node is
// removed and are never reused, so a view can keep them.
class CatalogueTree {
public:
    enum class Position { First, Last, Sorted };

    explicit CatalogueTree(platform::CodePage cp);
    CatalogueTree(const CatalogueTree &) = delete;
    CatalogueTree &operator=(const CatalogueTree &) = delete;

    void setObserver(CatalogueTreeObserver *observer) { observer_ = observer; }

    // Many changes told to the observer as one reset (filling the tree at
    // start-up): from construction to destruction the observer hears only
    // aboutToReset() first and reset() last. Nothing may ask the observer's
    // side in between (no message box, no event processing).
    class Batch {
    public:
        explicit Batch(CatalogueTree &tree);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        CatalogueTree &tree_;
        CatalogueTreeObserver *observer_;
    };
    const LabelCollation &collation() const { return collation_; }

    // Inserts a node under `parent` (kNoNode: a root) at the start, at the
    // end or at its sorted place by label (after the siblings that do not
    // sort above it).
    NodeId insert(NodeId parent, std::string label, Image image, Position position, ItemData data = {});
    // Removes the node with all its descendants.
    void remove(NodeId node);
    // Removes every node.
    void clear();

    bool contains(NodeId node) const;
    NodeId parent(NodeId node) const;
    const std::vector<NodeId> &children(NodeId node) const; // kNoNode: the roots
    const std::vector<NodeId> &roots() const { return roots_; }
    NodeId firstRoot() const { return roots_.empty() ? kNoNode : roots_.front(); }
    NodeId firstChild(NodeId node) const;
    NodeId nextSibling(NodeId node) const;
    int row(NodeId node) const; // position among its siblings; -1 when unknown
    std::size_t size() const { return count_; }

    const std::string &label(NodeId node) const;
    void setLabel(NodeId node, std::string label);
    Image image(NodeId node) const;
    void setImage(NodeId node, Image image);

    const ItemData &itemData(NodeId node) const;
    // The marker, or ItemCode::Record for a node that owns a record text.
    int itemCode(NodeId node) const;
    void setItemCode(NodeId node, int code);
    // The node's record text, or null when it has none.
    const std::string *record(NodeId node) const;
    void setRecord(NodeId node, std::string text);
    // Frees the record text; the node keeps item data 0.
    void releaseRecord(NodeId node);

    NodeId selected() const { return selected_; }
    void select(NodeId node);
    bool isExpanded(NodeId node) const;
    void setExpanded(NodeId node, bool expanded);

    void setRoot(RootKind kind, NodeId node);
    NodeId root(RootKind kind) const;

private:
    struct Node {
        std::string label;
        Image image = Image::Job;
        ItemData data;
        NodeId parent = kNoNode;
        std::vector<NodeId> children;
        bool expanded = false;
        // Whether the children are in label order, so a sorted insertion
        // can find its place by halving instead of scanning.
        bool childrenSorted = true;
        // Where the node stood among its siblings when last looked up.
        mutable std::size_t rowHint = 0;
    };

    Node &node(NodeId id);
    const Node &node(NodeId id) const;
    std::vector<NodeId> &siblingsOf(NodeId parent);
    bool &siblingsSorted(NodeId parent);
    std::size_t sortedPosition(const std::vector<NodeId> &siblings, bool sorted,
                               const std::string &label) const;
    std::size_t position(NodeId id) const; // among its siblings; siblings.size() when not found
    void forget(NodeId id);
    void changed(NodeId id);

    LabelCollation collation_;
    std::vector<std::unique_ptr<Node>> nodes_; // index = NodeId; nodes_[0] unused
    std::vector<NodeId> roots_;
    bool rootsSorted_ = true;
    std::size_t count_ = 0;
    NodeId selected_ = kNoNode;
    NodeId specialRoots_[3] = {kNoNode, kNoNode, kNoNode};
    CatalogueTreeObserver *observer_ = nullptr;
};

// The kind of node, counted from the roots (see NodeLevel): the jobs root,
// a job, a child of a job, a child of a project, one deeper; below the system
// database root or the prototype legends root; None for no node, those two
// roots, anything deeper and detached nodes.
NodeLevel nodeLevel(const CatalogueTree &tree, NodeId node);

} // namespace manager
