/*
 * Keeps the catalogue's nodes in a vector indexed by NodeId. Each node is owned through a pointer
 * slot that is emptied on removal, so ids are never reused. Child lists hold ids in display order,
 * and each list carries a flag saying whether it is still in collation order: sorted inserts then
 * use binary search, while first/last inserts and relabels clear the flag when they break that
 * order. Every structural change is announced to the observer before and after; Batch suspends
 * those announcements and replaces them with one reset. A node's row is cached as a hint and
 * rechecked on every use, and the selection and special roots are cleared when their nodes go.
 */
#include "CatalogueTree.h"

#include <algorithm>
#include <stdexcept>

namespace manager {

namespace {
// Returned by reference for unknown ids, so it must live as long as the tree is used.
const std::vector<NodeId> kNoChildren;
} // namespace

CatalogueTree::CatalogueTree(platform::CodePage cp) : collation_(cp) {
    // The empty slot at index 0 makes every real id positive and keeps kNoNode from ever naming a
    // node.
    nodes_.emplace_back(); // NodeId 0 is kNoNode
}

CatalogueTree::Node &CatalogueTree::node(NodeId id) {
    // Throws for kNoNode, a removed node or an out-of-range id. parent, children and row instead
    // answer kNoNode, an empty list or -1.
    if (!contains(id)) throw std::out_of_range("no such catalogue node");
    return *nodes_[static_cast<std::size_t>(id)];
}

const CatalogueTree::Node &CatalogueTree::node(NodeId id) const {
    if (!contains(id)) throw std::out_of_range("no such catalogue node");
    return *nodes_[static_cast<std::size_t>(id)];
}

bool CatalogueTree::contains(NodeId id) const {
    // A removed node leaves a null slot, so its id stays invalid for good.
    return id > 0 && static_cast<std::size_t>(id) < nodes_.size() && nodes_[static_cast<std::size_t>(id)];
}

std::vector<NodeId> &CatalogueTree::siblingsOf(NodeId parent) {
    return parent == kNoNode ? roots_ : node(parent).children;
}

bool &CatalogueTree::siblingsSorted(NodeId parent) {
    return parent == kNoNode ? rootsSorted_ : node(parent).childrenSorted;
}

std::size_t CatalogueTree::sortedPosition(const std::vector<NodeId> &siblings, bool sorted,
                                          const std::string &label) const {
    // The first sibling that sorts above the new label: equal labels keep
    // their order of insertion. Siblings in label order (the usual case:
    // the tables arrive sorted) are searched by halving, after a look at the
    // last one, so filling the tree in order costs one comparison a node.
    const auto above = [this](const std::string &text, NodeId sibling) {
        return collation_.less(text, node(sibling).label);
    };
    if (sorted) {
        // Take sorted siblings A, C, E. Inserting F is compared once, with E, and goes to index 3.
        // Inserting C goes through upper_bound to index 2, after the existing C.
        if (siblings.empty() || !above(label, siblings.back())) return siblings.size();
        return static_cast<std::size_t>(std::upper_bound(siblings.begin(), siblings.end(), label, above) -
                                        siblings.begin());
    }
    // An unsorted list is scanned from the front, and the label goes before the first sibling that
    // sorts above it.
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (above(label, siblings[i])) return i;
    return siblings.size();
}

NodeId CatalogueTree::insert(NodeId parent, std::string label, Image image, Position position,
                             ItemData data) {
    std::vector<NodeId> &siblings = siblingsOf(parent);
    bool &sorted = siblingsSorted(parent);
    // The position is computed before the flag may change below. An unsorted list therefore takes
    // the linear scan.
    const std::size_t at = position == Position::Sorted  ? sortedPosition(siblings, sorted, label)
                           : position == Position::First ? 0
                                                         : siblings.size();
    // A node put first or last keeps the order only where it belongs there.
    if (sorted && position == Position::First && !siblings.empty() &&
        collation_.less(node(siblings.front()).label, label))
        sorted = false;
    if (sorted && position == Position::Last && !siblings.empty() &&
        collation_.less(label, node(siblings.back()).label))
        sorted = false;

    if (observer_) observer_->aboutToInsert(parent, static_cast<int>(at));
    // The new id is the next slot index. clear empties slots without erasing them, so numbering
    // continues after it.
    const NodeId id = static_cast<NodeId>(nodes_.size());
    auto created = std::make_unique<Node>();
    created->label = std::move(label);
    created->image = image;
    created->data = std::move(data);
    created->parent = parent;
    // The insert index is the first row hint. Later inserts or removals before this node can make
    // the hint stale, and position corrects it.
    created->rowHint = at;
    nodes_.push_back(std::move(created));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), id);
    ++count_;
    if (observer_) observer_->inserted(parent, static_cast<int>(at));
    return id;
}

std::size_t CatalogueTree::position(NodeId id) const {
    const Node &n = node(id);
    const std::vector<NodeId> &list = children(n.parent);
    // The hint is used only when it still points at this node. Otherwise position searches the
    // list and stores the index it finds; rowHint is updated even through a const tree.
    if (n.rowHint < list.size() && list[n.rowHint] == id) return n.rowHint;
    const auto it = std::find(list.begin(), list.end(), id);
    n.rowHint = static_cast<std::size_t>(it - list.begin());
    return n.rowHint;
}

CatalogueTree::Batch::Batch(CatalogueTree &tree) : tree_(tree), observer_(tree.observer_) {
    // The observer is told of a reset and then detached, so changes made during the batch send
    // nothing. The destructor reattaches it and signals the reset.
    if (observer_) observer_->aboutToReset();
    tree_.observer_ = nullptr;
}

CatalogueTree::Batch::~Batch() {
    tree_.observer_ = observer_;
    if (observer_) observer_->reset();
}

void CatalogueTree::forget(NodeId id) {
    // Descendants are forgotten depth first. Only the removed node itself is unlinked from its
    // sibling list, which remove does before calling this.
    for (NodeId child : node(id).children)
        forget(child);
    if (selected_ == id) selected_ = kNoNode;
    for (NodeId &special : specialRoots_)
        if (special == id) special = kNoNode;
    nodes_[static_cast<std::size_t>(id)].reset();
    --count_;
}

void CatalogueTree::remove(NodeId id) {
    if (!contains(id)) return;
    const NodeId parentId = node(id).parent;
    std::vector<NodeId> &siblings = siblingsOf(parentId);
    const auto it = siblings.begin() + static_cast<std::ptrdiff_t>(position(id));
    const int at = static_cast<int>(it - siblings.begin());
    if (observer_) observer_->aboutToRemove(parentId, at);
    siblings.erase(it);
    // The selection is compared before and after, because forget clears it without notice when the
    // selected node or any descendant goes.
    const NodeId selectedBefore = selected_;
    forget(id);
    if (observer_) observer_->removed(parentId, at);
    if (observer_ && selected_ != selectedBefore) observer_->selectionChanged(selected_);
}

void CatalogueTree::clear() {
    if (observer_) observer_->aboutToReset();
    // Handles are never reused: the numbering goes on after empty slots.
    for (auto &slot : nodes_)
        slot.reset();
    roots_.clear();
    rootsSorted_ = true;
    count_ = 0;
    selected_ = kNoNode;
    for (NodeId &special : specialRoots_)
        special = kNoNode;
    if (observer_) observer_->reset();
}

NodeId CatalogueTree::parent(NodeId id) const {
    return contains(id) ? node(id).parent : kNoNode;
}

const std::vector<NodeId> &CatalogueTree::children(NodeId id) const {
    if (id == kNoNode) return roots_;
    // An unknown id gets the shared empty list instead of an exception.
    return contains(id) ? node(id).children : kNoChildren;
}

NodeId CatalogueTree::firstChild(NodeId id) const {
    const auto &list = children(id);
    return list.empty() ? kNoNode : list.front();
}

NodeId CatalogueTree::nextSibling(NodeId id) const {
    if (!contains(id)) return kNoNode;
    const auto &list = children(node(id).parent);
    const std::size_t at = position(id);
    return at + 1 >= list.size() ? kNoNode : list[at + 1];
}

int CatalogueTree::row(NodeId id) const {
    if (!contains(id)) return -1;
    const std::size_t at = position(id);
    return at >= children(node(id).parent).size() ? -1 : static_cast<int>(at);
}

void CatalogueTree::changed(NodeId id) {
    if (observer_) observer_->dataChanged(id);
}

const std::string &CatalogueTree::label(NodeId id) const {
    return node(id).label;
}

void CatalogueTree::setLabel(NodeId id, std::string label) {
    Node &n = node(id);
    n.label = std::move(label);
    // A relabelled node stays where it is; its siblings may be out of order now.
    bool &sorted = siblingsSorted(n.parent);
    if (sorted) {
        const std::vector<NodeId> &list = children(n.parent);
        const std::size_t at = position(id);
        // Only the two neighbours are compared. Relabelling B to D between A and E keeps the list
        // sorted; relabelling it to F does not. Only clear, for the roots, ever sets a flag back
        // to true.
        if ((at > 0 && collation_.less(n.label, node(list[at - 1]).label)) ||
            (at + 1 < list.size() && collation_.less(node(list[at + 1]).label, n.label)))
            sorted = false;
    }
    changed(id);
}

Image CatalogueTree::image(NodeId id) const {
    return node(id).image;
}

void CatalogueTree::setImage(NodeId id, Image image) {
    node(id).image = image;
    changed(id);
}

const ItemData &CatalogueTree::itemData(NodeId id) const {
    return node(id).data;
}

int CatalogueTree::itemCode(NodeId id) const {
    return node(id).data.code;
}

void CatalogueTree::setItemCode(NodeId id, int code) {
    // Any record the node held is replaced by a marker with this code.
    node(id).data = ItemData::marker(code);
    changed(id);
}

const std::string *CatalogueTree::record(NodeId id) const {
    const auto &data = node(id).data;
    return data.record ? &*data.record : nullptr;
}

void CatalogueTree::setRecord(NodeId id, std::string text) {
    node(id).data = ItemData::ofRecord(std::move(text));
    changed(id);
}

void CatalogueTree::releaseRecord(NodeId id) {
    Node &n = node(id);
    // A node without a record keeps its data, and no change is announced.
    if (!n.data.record) return;
    n.data = ItemData::marker(ItemCode::None);
    changed(id);
}

void CatalogueTree::select(NodeId id) {
    // An unknown id selects nothing, but the observer is still notified.
    selected_ = contains(id) ? id : kNoNode;
    if (observer_) observer_->selectionChanged(selected_);
}

bool CatalogueTree::isExpanded(NodeId id) const {
    return contains(id) && node(id).expanded;
}

void CatalogueTree::setExpanded(NodeId id, bool expanded) {
    Node &n = node(id);
    // Setting the current state again sends no notification.
    if (n.expanded == expanded) return;
    n.expanded = expanded;
    if (observer_) observer_->expansionChanged(id, expanded);
}

void CatalogueTree::setRoot(RootKind kind, NodeId id) {
    specialRoots_[static_cast<int>(kind)] = id;
}

NodeId CatalogueTree::root(RootKind kind) const {
    return specialRoots_[static_cast<int>(kind)];
}

NodeLevel nodeLevel(const CatalogueTree &tree, NodeId node) {
    if (!tree.contains(node)) return NodeLevel::None;
    // Climbs from the node towards the jobs root, counting steps: the root itself is JobsRoot and
    // each level below adds one. A node having the system database root or the prototype legends
    // root as the parent at any step is classed by that root. A node under another root, or more
    // than BelowDocument deep, is None.
    const NodeId jobsRoot = tree.firstRoot();
    int depth = static_cast<int>(NodeLevel::JobsRoot);
    NodeId current = node;
    while (true) {
        if (current == jobsRoot) return static_cast<NodeLevel>(depth);
        const NodeId parent = tree.parent(current);
        if (parent == kNoNode) return NodeLevel::None;
        if (parent == tree.root(RootKind::SystemDatabase)) return NodeLevel::SystemTable;
        if (parent == tree.root(RootKind::PrototypeLegends)) return NodeLevel::LegendTemplate;
        if (++depth > static_cast<int>(NodeLevel::BelowDocument)) return NodeLevel::None;
        current = parent;
    }
}

} // namespace manager
