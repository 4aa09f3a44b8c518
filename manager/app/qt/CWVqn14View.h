#pragma once

#include "manager/catalogue/CatalogueTree.h"

#include <QTreeView>

namespace manager {

class Catalogue;
class CatalogueTreeModel;

// The view of the project manager: the catalogue tree filling the window.
// It keeps the catalogue tree's selection and expansion in step with the
// widget, loads a job's contents when the job is first expanded, and reports
// double clicks and right clicks to the frame, which runs the commands.
class CWVqn14View : public QTreeView {
    Q_OBJECT
public:
    CWVqn14View(Catalogue &catalogue, QWidget *parent = nullptr);

    // Fills the tree from the catalogue tables (once, when the window is made).
    void initialUpdate();

    CatalogueTreeModel *catalogueModel() const { return model_; }
    NodeId selectedNode() const;
    void selectNode(NodeId node);
    // The lower right corner of a node's label (picture and text), in screen
    // coordinates: where the context menu opens.
    QPoint labelCorner(NodeId node) const;

signals:
    void selectedNodeChanged(manager::NodeId node);
    // Double click on a node: the frame opens the node's document.
    void openRequested(manager::NodeId node);
    // Right click: the node is selected already; `at` is the label's corner.
    void contextMenuRequested(manager::NodeId node, const QPoint &at);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void onExpanded(const QModelIndex &index);
    void onCollapsed(const QModelIndex &index);
    void onCurrentChanged(const QModelIndex &current);
    void followTreeSelection(const QModelIndex &index);
    void followTreeExpansion(const QModelIndex &index, bool expanded);

    Catalogue &catalogue_;
    CatalogueTreeModel *model_ = nullptr;
    bool syncing_ = false; // a change that came from the tree is being shown
};

} // namespace manager
