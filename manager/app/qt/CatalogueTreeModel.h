#pragma once

#include "manager/catalogue/CatalogueTree.h"
#include "platform/CodePage.h"

#include <QAbstractItemModel>
#include <QPixmap>
#include <QVector>

namespace manager {

// The catalogue tree as a Qt item model: one column, the node's label
// (converted from the code page) and its picture. It owns nothing: it follows
// the tree's change notifications, so every insertion, removal and change made
// by the operations reaches the view. Item ids are the tree's NodeIds.
class CatalogueTreeModel : public QAbstractItemModel, private CatalogueTreeObserver {
    Q_OBJECT
public:
    CatalogueTreeModel(CatalogueTree &tree, platform::CodePage codePage, QObject *parent = nullptr);
    ~CatalogueTreeModel() override;

    CatalogueTree &tree() const { return tree_; }
    NodeId nodeAt(const QModelIndex &index) const;
    QModelIndex indexOf(NodeId node) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    // The tree selected or expanded a node by itself (an operation did it).
    void nodeSelected(const QModelIndex &index);
    void nodeExpansionChanged(const QModelIndex &index, bool expanded);

private:
    void aboutToInsert(NodeId parent, int row) override;
    void inserted(NodeId parent, int row) override;
    void aboutToRemove(NodeId parent, int row) override;
    void removed(NodeId parent, int row) override;
    void dataChanged(NodeId node) override;
    void aboutToReset() override;
    void reset() override;
    void selectionChanged(NodeId node) override;
    void expansionChanged(NodeId node, bool expanded) override;

    CatalogueTree &tree_;
    platform::CodePage codePage_;
    QVector<QPixmap> images_;
};

} // namespace manager
