#pragma once

namespace manager {

using NodeId = int;
// "No node": the parent of a root, the answer for a missing child or sibling.
constexpr NodeId kNoNode = 0;

// Follows the changes of a CatalogueTree (the Qt item model adapter forwards
// them to beginInsertRows and its relatives). `parent` is kNoNode for roots;
// `row` is the position among the parent's children.
class CatalogueTreeObserver {
public:
    virtual ~CatalogueTreeObserver() = default;
    virtual void aboutToInsert(NodeId parent, int row) = 0;
    virtual void inserted(NodeId parent, int row) = 0;
    virtual void aboutToRemove(NodeId parent, int row) = 0;
    virtual void removed(NodeId parent, int row) = 0;
    // Label, image or item data of the node changed.
    virtual void dataChanged(NodeId node) = 0;
    virtual void aboutToReset() = 0;
    virtual void reset() = 0;
    virtual void selectionChanged(NodeId /*node*/) {}
    virtual void expansionChanged(NodeId /*node*/, bool /*expanded*/) {}
};

} // namespace manager
