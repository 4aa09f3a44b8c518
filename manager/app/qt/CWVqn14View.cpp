/*
 * Shows the catalogue's tree in a headerless tree view and keeps the widget and the tree in step
 * both ways. User actions such as expanding, collapsing and moving the current row are passed to
 * the catalogue. Changes from the catalogue arrive through the model's nodeSelected and
 * nodeExpansionChanged signals and are mirrored into the widget. syncing_ is set while either side
 * applies the other's change, so the echoed signals are ignored instead of looping. Selection,
 * double-click opens and context-menu requests leave the view as signals carrying node ids.
 */
#include "CWVqn14View.h"

#include "CatalogueTreeModel.h"
#include "manager/catalogue/Catalogue.h"
#include "manager/catalogue/CatalogueFilling.h"

#include <QContextMenuEvent>
#include <QEventLoop>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QThread>

namespace manager {

CWVqn14View::CWVqn14View(Catalogue &catalogue, QWidget *parent)
    : QTreeView(parent), catalogue_(catalogue),
      model_(new CatalogueTreeModel(catalogue.tree(), catalogue.context().codePage(), this)) {
    setModel(model_);
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setIconSize(QSize(16, 16));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    // Labels are never cut: a long one makes the tree scroll sideways.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    connect(this, &QTreeView::expanded, this, &CWVqn14View::onExpanded);
    connect(this, &QTreeView::collapsed, this, &CWVqn14View::onCollapsed);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { onCurrentChanged(current); });
    connect(model_, &CatalogueTreeModel::nodeSelected, this, &CWVqn14View::followTreeSelection);
    connect(model_, &CatalogueTreeModel::nodeExpansionChanged, this, &CWVqn14View::followTreeExpansion);
}

void CWVqn14View::initialUpdate() {
    // The job list is read on a thread of its own while the window goes on
    // painting itself (input waits); then the tree takes all jobs at once.
    DeferredMessages messages;
    std::optional<JobListSnapshot> jobList;
    // The lambda writes jobList and messages by reference; both live on this stack until wait
    // returns.
    QThread *reader = QThread::create([&] { jobList = readJobList(catalogue_, messages); });
    QEventLoop loop;
    connect(reader, &QThread::finished, &loop, &QEventLoop::quit);
    reader->start();
    // Painting and timers go on; key and mouse input is held back until the loop quits.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // finished can arrive before the thread has fully ended; wait returns only once it has, before
    // the delete.
    reader->wait();
    delete reader;
    // Messages gathered on the reader thread are shown only now, on this thread.
    messages.replay(catalogue_.context().ui());
    fillCatalogueTree(catalogue_, std::move(jobList));
}

NodeId CWVqn14View::selectedNode() const {
    return catalogue_.tree().selected();
}

void CWVqn14View::selectNode(NodeId node) {
    catalogue_.tree().select(node);
}

QPoint CWVqn14View::labelCorner(NodeId node) const {
    const QModelIndex index = model_->indexOf(node);
    const QRect cell = visualRect(index);
    // A node with no cell in the view falls back to the viewport's top-left corner.
    if (!cell.isValid()) return viewport()->mapToGlobal(QPoint(0, 0));
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // The label's own width, capped at the cell: a 90 px label in a 300 px cell gives cell.left()
    // + 90.
    const int labelWidth = qMin(itemDelegateForIndex(index)->sizeHint(option, index).width(), cell.width());
    return viewport()->mapToGlobal(QPoint(cell.left() + labelWidth, cell.bottom()));
}

void CWVqn14View::onExpanded(const QModelIndex &index) {
    if (syncing_) return;
    const NodeId node = model_->nodeAt(index);
    if (node == kNoNode) return;
    {
        // Guarded so that expansion signals the tree sends while expandNode works are not mirrored
        // back.
        QScopedValueRollback<bool> guard(syncing_, true);
        expandNode(catalogue_, node);
    }
    // Replacing the placeholder may leave the widget's node folded.
    const QModelIndex again = model_->indexOf(node);
    if (again.isValid() && !isExpanded(again)) {
        QScopedValueRollback<bool> guard(syncing_, true);
        expand(again);
    }
}

void CWVqn14View::onCollapsed(const QModelIndex &index) {
    if (syncing_) return;
    const NodeId node = model_->nodeAt(index);
    if (node == kNoNode) return;
    QScopedValueRollback<bool> guard(syncing_, true);
    catalogue_.tree().setExpanded(node, false);
}

void CWVqn14View::onCurrentChanged(const QModelIndex &current) {
    // When the change came from followTreeSelection, the tree already holds this selection.
    if (!syncing_) {
        QScopedValueRollback<bool> guard(syncing_, true);
        catalogue_.tree().select(model_->nodeAt(current));
    }
    emit selectedNodeChanged(catalogue_.tree().selected());
}

void CWVqn14View::followTreeSelection(const QModelIndex &index) {
    if (syncing_) return;
    QScopedValueRollback<bool> guard(syncing_, true);
    if (index.isValid()) {
        setCurrentIndex(index);
        scrollTo(index);
    } else {
        // An invalid index means the tree selects nothing, so the row selection is cleared too.
        selectionModel()->clear();
    }
    emit selectedNodeChanged(catalogue_.tree().selected());
}

void CWVqn14View::followTreeExpansion(const QModelIndex &index, bool expanded) {
    if (syncing_) return;
    QScopedValueRollback<bool> guard(syncing_, true);
    setExpanded(index, expanded);
}

void CWVqn14View::mouseDoubleClickEvent(QMouseEvent *event) {
    // The base handler runs first, so its own double-click behaviour still happens.
    QTreeView::mouseDoubleClickEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid()) emit openRequested(model_->nodeAt(index));
}

void CWVqn14View::contextMenuEvent(QContextMenuEvent *event) {
    // The node under the mouse; from the keyboard (or beside every node) the selected one.
    QModelIndex index;
    // Only a mouse request uses the position; a keyboard request leaves index invalid.
    if (event->reason() == QContextMenuEvent::Mouse)
        index = indexAt(viewport()->mapFromGlobal(event->globalPos()));
    NodeId node = index.isValid() ? model_->nodeAt(index) : selectedNode();
    if (node == kNoNode) return;
    // Selecting first makes the tree's selection match the node the menu will act on.
    selectNode(node);
    emit contextMenuRequested(node, labelCorner(node));
}

} // namespace manager
