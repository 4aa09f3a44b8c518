/*
 * Shows a resizable dialog with a single-selection list of a table's rows and OK/Cancel buttons.
 * The constructor asks the model to load and fills the list only if that succeeds. On accept, the
 * selected row's position (or none) goes to the model before the dialog closes. The list takes all
 * spare height.
 */
#include "CRowPickerDlg.h"

#include "CatalogueFieldEdits.h"
#include "manager/lang/LanguageBuild.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace manager {

CRowPickerDlg::CRowPickerDlg(RowPickerModel &model, const LanguageBuild &language, QWidget *parent)
    : QDialog(parent), model_(model), language_(language) {
    setWindowTitle(QStringLiteral("Dialog"));
    setSizeGripEnabled(true);
    list_ = new QTreeWidget(this);
    list_->setRootIsDecorated(false);
    list_->setItemsExpandable(false);
    list_->setUniformRowHeights(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setAllColumnsShowFocus(true);
    list_->header()->setStretchLastSection(false);
    // Double-clicking a row goes through the overridden accept, so the row is reported exactly as
    // with OK.
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(okButtonText(language_), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(widgetText(language_, TextId::LabelCancel), QDialogButtonBox::RejectRole);
    // Connected to CRowPickerDlg::accept so the OK button also records the selection in the model.
    connect(buttons, &QDialogButtonBox::accepted, this, &CRowPickerDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CRowPickerDlg::reject);

    // The list follows the dialog's size.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addWidget(buttons);

    // A list that cannot be read shows no columns at all (a new list widget
    // has one, headed "1").
    list_->setColumnCount(0);
    if (model_.load()) fillList();
    resize(dialogUnitSize(*this, 298, 126));
}

void CRowPickerDlg::fillList() {
    const auto &columns = model_.columns();
    QStringList headings;
    for (const RowPickerColumn &column : columns)
        headings << widgetText(language_, column.heading);
    list_->setHeaderLabels(headings);
    // A width in characters times the font's character height: generous, so
    // a whole value shows.
    const int characterHeight = list_->fontMetrics().height();
    for (int i = 0; i < int(columns.size()); ++i) {
        // The width is counted in characters and multiplied by the line height, so a column of
        // width 10 at a 16-pixel font gets 160 pixels.
        list_->setColumnWidth(i, columns[std::size_t(i)].width * characterHeight);
        list_->headerItem()->setTextAlignment(i, columns[std::size_t(i)].rightAligned ? Qt::AlignRight
                                                                                      : Qt::AlignLeft);
    }
    // Only the first column is checked: a zero width there hides it instead of showing an empty
    // strip.
    if (!columns.empty() && columns.front().width == 0) list_->setColumnHidden(0, true);
    for (const auto &row : model_.rows()) {
        auto *item = new QTreeWidgetItem(list_);
        // Extra cells beyond the headings are dropped, and a short row leaves its last cells
        // blank.
        for (int i = 0; i < int(row.size()) && i < int(columns.size()); ++i) {
            item->setText(i, widgetText(language_, row[std::size_t(i)]));
            if (columns[std::size_t(i)].rightAligned)
                item->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
}

void CRowPickerDlg::accept() {
    QTreeWidgetItem *current = list_->currentItem();
    // An item can stay current after its selection is cleared, so only a current item that is also
    // selected counts; otherwise the model receives nullopt.
    const bool selected = current && current->isSelected();
    // Rows are added as top-level items in model order, so the item's index is the row's position;
    // picking the third row passes 2.
    model_.select(selected ? std::optional<int>(list_->indexOfTopLevelItem(current)) : std::nullopt);
    // The model is updated before the base accept closes the dialog, so the choice is already
    // stored when the dialog returns.
    QDialog::accept();
}

} // namespace manager
