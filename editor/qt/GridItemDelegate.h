#pragma once

#include <QStyledItemDelegate>

namespace editor {

// Draws the grid's cells. A text wider than its cell is cut and ended with
// "..." (three points, as the table's other programs show it): as many
// leading characters as fit together with the points.
class GridItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The leading characters of `text` that fit into `width` pixels together
    // with "...", followed by "..."; the text itself when it fits whole.
    static QString elided(const QString &text, const QFontMetrics &metrics, int width);

    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

} // namespace editor
