/*
 * Presents the catalogue tree to Qt views by storing each node's NodeId as the index's internal
 * id, so index(), parent() and data() ask the tree directly. As the tree's observer, the model
 * turns each notification into the matching begin/end call or signal. It also forwards the
 * selection and expansion changes the tree made by itself.
 */
#include "CatalogueTreeModel.h"

#include "CatalogueImages.h"
#include "platform/qt/QtCodePage.h"

namespace manager {

CatalogueTreeModel::CatalogueTreeModel(CatalogueTree &tree, platform::CodePage codePage, QObject *parent)
    : QAbstractItemModel(parent), tree_(tree), codePage_(codePage), images_(catalogueImages()) {
    // Registering here and unregistering in the destructor keeps the tree from calling a destroyed
    // model.
    tree_.setObserver(this);
}

CatalogueTreeModel::~CatalogueTreeModel() {
    tree_.setObserver(nullptr);
}

NodeId CatalogueTreeModel::nodeAt(const QModelIndex &index) const {
    if (!index.isValid()) return kNoNode;
    return static_cast<NodeId>(index.internalId());
}

QModelIndex CatalogueTreeModel::indexOf(NodeId node) const {
    // A node the tree no longer holds gives an invalid index, as kNoNode does; for the parent of a
    // top-level node, that invalid index stands for the root.
    if (node == kNoNode || !tree_.contains(node)) return {};
    return createIndex(tree_.row(node), 0, quintptr(node));
}

QModelIndex CatalogueTreeModel::index(int row, int column, const QModelIndex &parent) const {
    if (column != 0 || row < 0) return {};
    // An invalid parent becomes kNoNode, whose children are asked for as the top level.
    const std::vector<NodeId> &children = tree_.children(nodeAt(parent));
    if (row >= int(children.size())) return {};
    return createIndex(row, 0, quintptr(children[std::size_t(row)]));
}

QModelIndex CatalogueTreeModel::parent(const QModelIndex &child) const {
    const NodeId node = nodeAt(child);
    if (node == kNoNode) return {};
    return indexOf(tree_.parent(node));
}

int CatalogueTreeModel::rowCount(const QModelIndex &parent) const {
    // Only column 0 has children, as Qt expects of a tree model.
    if (parent.column() > 0) return 0;
    return int(tree_.children(nodeAt(parent)).size());
}

int CatalogueTreeModel::columnCount(const QModelIndex &) const {
    return 1;
}

QVariant CatalogueTreeModel::data(const QModelIndex &index, int role) const {
    const NodeId node = nodeAt(index);
    if (node == kNoNode) return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return platform::toQString(tree_.label(node), codePage_);
    case Qt::DecorationRole: {
        const int image = static_cast<int>(tree_.image(node));
        // The picture is picked by the Image value's position in images_; a value outside that
        // range shows no picture.
        if (image >= 0 && image < images_.size()) return images_[image];
        return {};
    }
    default:
        return {};
    }
}

Qt::ItemFlags CatalogueTreeModel::flags(const QModelIndex &index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void CatalogueTreeModel::aboutToInsert(NodeId parent, int row) {
    // Qt needs the begin call before the tree changes and the end call after, so the tree must
    // call aboutToInsert and inserted around each insertion.
    beginInsertRows(indexOf(parent), row, row);
}

void CatalogueTreeModel::inserted(NodeId, int) {
    endInsertRows();
}

void CatalogueTreeModel::aboutToRemove(NodeId parent, int row) {
    beginRemoveRows(indexOf(parent), row, row);
}

void CatalogueTreeModel::removed(NodeId, int) {
    endRemoveRows();
}

void CatalogueTreeModel::dataChanged(NodeId node) {
    const QModelIndex index = indexOf(node);
    // Using the same index for both corners repaints just this node.
    if (index.isValid()) emit QAbstractItemModel::dataChanged(index, index);
}

void CatalogueTreeModel::aboutToReset() {
    beginResetModel();
}

void CatalogueTreeModel::reset() {
    endResetModel();
}

void CatalogueTreeModel::selectionChanged(NodeId node) {
    emit nodeSelected(indexOf(node));
}

void CatalogueTreeModel::expansionChanged(NodeId node, bool expanded) {
    const QModelIndex index = indexOf(node);
    if (index.isValid()) emit nodeExpansionChanged(index, expanded);
}

} // namespace manager
