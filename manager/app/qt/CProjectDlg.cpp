/*
 * Lays out the project dialog as a grid of labelled edits plus a kind combo, all built from the
 * ProjectDialogModel's fields. Each edit comes from edits_, and typed text reaches the model
 * through the callback handed to CCatalogueDlg, which calls model_.setText. When the user picks a
 * kind, the model may rewrite fields, so every edit is redrawn from the model afterwards.
 */
#include "CProjectDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

namespace manager {

using F = CatalogueField;

CProjectDlg::CProjectDlg(ProjectDialogModel &model, const LanguageBuild &language, platform::Ui &ui,
                         QWidget *parent)
    : CCatalogueDlg(
          language, ui, TextId::CaptionProjectDialog,
          [this](F field, const std::string &text) { model_.setText(field, text); }, parent),
      model_(model) {
    // The controls are made in reading order, which is also the tab order.
    auto *grid = new QGridLayout;
    const DialogFields &fields = model_.fields();
    addRow(grid, 0, 0, TextId::LabelProjectNumber, edits_.create(fields, F::Cislo, this));
    QStringList kinds;
    for (const std::string &item : model_.kindItems())
        kinds << widgetText(language_, item);
    // The combo opens on the model's selected kind; with no kind selected, -1 is passed instead.
    kind_ = createKindCombo(QStringLiteral("DRUH"), kinds, model_.selectedKind().value_or(-1));
    // activated fires only on a user choice, not when the index is set in code, so building the
    // combo does not run chooseKind.
    connect(kind_, &QComboBox::activated, this, &CProjectDlg::chooseKind);
    addRow(grid, 1, 0, TextId::LabelProjectKind, kind_);
    addRow(grid, 2, 0, TextId::LabelName, edits_.create(fields, F::Nazev1, this));
    // The second name line has no label of its own; it sits in the edit column of row 3, right
    // under the first name.
    grid->addWidget(edits_.create(fields, F::Nazev2, this), 3, 1);
    addRow(grid, 4, 0, TextId::LabelPreparedBy, edits_.create(fields, F::Projektant, this));
    addRow(grid, 5, 0, TextId::LabelCheckedBy, edits_.create(fields, F::Kontrola, this));
    addRow(grid, 6, 0, TextId::LabelChiefProcessDesigner, edits_.create(fields, F::Vpt, this));
    addRow(grid, 7, 0, TextId::LabelChiefSpecialist, edits_.create(fields, F::OdpPProf, this));
    addRow(grid, 8, 0, TextId::LabelArchitect, edits_.create(fields, F::Architekt, this));
    addRow(grid, 9, 0, TextId::LabelHeadOfDesignTeam, edits_.create(fields, F::Vps, this));
    addRow(grid, 10, 0, TextId::LabelNote, edits_.create(fields, F::Poznamka, this));
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(11, 1); // spare height goes below the rows
    // Room for a name of some 40 characters beside the longest label.
    grid->setColumnMinimumWidth(1, fontMetrics().averageCharWidth() * 40);
    // The project number is short: its edit need not span the dialog.
    edit(F::Cislo)->setMaximumWidth(
        edit(F::Cislo)->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    finishLayout(grid, 288, 175);
}

void CProjectDlg::chooseKind(int item) {
    // The name is checked before the model applies the kind, so the focus moves only when this
    // choice filled an empty name; a name the user already typed keeps the focus where it was.
    const bool nameWasEmpty = model_.text(F::Nazev1).empty();
    model_.chooseKind(item);
    // Choosing a kind can change any field, not just the name, so all edits are refreshed from the
    // model's fields.
    edits_.show(model_.fields());
    if (nameWasEmpty && !model_.text(F::Nazev1).empty()) edit(F::Nazev1)->setFocus();
}

} // namespace manager
