#include "GridItemDelegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>

namespace editor {

QString GridItemDelegate::elided(const QString &text, const QFontMetrics &metrics, int width) {
    if (metrics.horizontalAdvance(text) <= width) return text;
    static const QString points = QStringLiteral("...");
    // The longest prefix that fits with the points; widths only grow with
    // the prefix, so the search halves the range each step.
    qsizetype fits = 0;
    qsizetype tooLong = text.size();
    while (tooLong - fits > 1) {
        const qsizetype middle = (fits + tooLong) / 2;
        if (metrics.horizontalAdvance(text.left(middle) + points) <= width)
            fits = middle;
        else
            tooLong = middle;
    }
    return text.left(fits) + points;
}

void GridItemDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!option->features.testFlag(QStyleOptionViewItem::HasDisplay)) return;
    // The style would end a cut text with its own ellipsis character.
    option->textElideMode = Qt::ElideNone;
    const QStyle *style = option->widget ? option->widget->style() : QApplication::style();
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, option, option->widget);
    // The style keeps this margin on both sides of the text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option->widget) + 1;
    option->text = elided(option->text, option->fontMetrics, textRect.width() - 2 * margin);
}

} // namespace editor
