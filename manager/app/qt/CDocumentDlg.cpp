/*
 * Lays out the document dialog and keeps it in step with its DocumentDialogModel. Each edit writes
 * to the model through the store lambda. Choosing a kind lets the model change the fields, after
 * which every edit is shown again from the model.
 */
#include "CDocumentDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

namespace manager {

using F = CatalogueField;

CDocumentDlg::CDocumentDlg(DocumentDialogModel &model, const LanguageBuild &language, platform::Ui &ui,
                           QWidget *parent)
    : CCatalogueDlg(
          language, ui, TextId::CaptionDocumentDialog,
          [this](F field, const std::string &text) { model_.setText(field, text); }, parent),
      model_(model) {
    // The controls are made in reading order, which is also the tab order.
    auto *grid = new QGridLayout;
    const DialogFields &fields = model_.fields();
    QStringList kinds;
    for (const DocumentDialogModel::KindItem &item : model_.kindItems())
        kinds << widgetText(language_, item.text);
    // Items keep the order of kindItems, so the combo's index is the value chooseKind passes to
    // the model. With no selected kind, index -1 leaves the combo showing nothing.
    kind_ = createKindCombo(QStringLiteral("DRUH_VYKR"), kinds, model_.selectedKind().value_or(-1));
    // activated is emitted for a choice made by the user, not for the setCurrentIndex call made
    // while building the combo.
    connect(kind_, &QComboBox::activated, this, &CDocumentDlg::chooseKind);
    addRow(grid, 0, 0, TextId::LabelDocumentKind, kind_, 3);
    addRow(grid, 1, 0, TextId::LabelName, edits_.create(fields, F::Nazev, this), 3);
    addRow(grid, 2, 0, TextId::LabelDocumentNumber, edits_.create(fields, F::VykresC, this));
    addRow(grid, 2, 2, TextId::LabelFloor, edits_.create(fields, F::Cislo, this));
    addRow(grid, 3, 0, TextId::LabelNote, edits_.create(fields, F::Poznamka, this), 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(4, 1); // spare height goes below the rows
    finishLayout(grid, 252, 81);
}

void CDocumentDlg::chooseKind(int item) {
    // Read before the model acts, so the focus moves only when choosing the kind filled a name
    // that was empty, and not when the user had already typed one.
    const bool nameWasEmpty = model_.text(F::Nazev).empty();
    model_.chooseKind(item);
    // Every edit is shown again, because the model may have changed any of them.
    edits_.show(model_.fields());
    if (nameWasEmpty && !model_.text(F::Nazev).empty()) edit(F::Nazev)->setFocus();
}

} // namespace manager
