/*
 * Lays out the job dialog over a JobDialogModel. The edits are bound through the store lambda,
 * while the editable stage combo box is wired by hand. The third button fills the model from the
 * company job list, after which showModel puts the model's values back into the edits and the
 * combo. A refused OK returns the focus to the code edit.
 */
#include "CJobDlg.h"

#include "manager/lang/LanguageBuild.h"
#include "platform/qt/CodePageValidator.h"
#include "platform/qt/QtCodePage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace manager {

using F = CatalogueField;

CJobDlg::CJobDlg(JobDialogModel &model, CatalogueDialogs &dialogs, const LanguageBuild &language,
                 platform::Ui &ui, QWidget *parent)
    : CCatalogueDlg(
          language, ui, TextId::CaptionJobDialog,
          [this](F field, const std::string &text) { model_.setText(field, text); }, parent),
      model_(model), dialogs_(dialogs) {
    // The controls are made in reading order, which is also the tab order.
    auto *grid = new QGridLayout;
    const DialogFields &fields = model_.fields();
    addRow(grid, 0, 0, TextId::LabelJobCode, edits_.create(fields, F::Kod, this));
    addRow(grid, 0, 2, TextId::LabelJobNumber, edits_.create(fields, F::Cislo, this));
    addRow(grid, 1, 0, TextId::LabelName, edits_.create(fields, F::Nazev1, this), 3);
    // The second name line has no label of its own. It sits under Nazev1 in the field columns.
    grid->addWidget(edits_.create(fields, F::Nazev2, this), 2, 1, 1, 3);
    addRow(grid, 3, 0, TextId::LabelClient, edits_.create(fields, F::Investor, this), 3);
    addRow(grid, 4, 0, TextId::LabelDistrict, edits_.create(fields, F::Okres, this));
    addRow(grid, 4, 2, TextId::LabelMunicipality, edits_.create(fields, F::Obec, this));
    addRow(grid, 5, 0, TextId::LabelContractNumber, edits_.create(fields, F::ZakCislo, this));
    addRow(grid, 5, 2, TextId::LabelArchiveNumber, edits_.create(fields, F::ArchCislo, this));
    addRow(grid, 6, 0, TextId::LabelChiefDesignEngineer, edits_.create(fields, F::OdpProj, this));
    addRow(grid, 6, 2, TextId::LabelDesignStage, createStageCombo());
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(7, 1); // spare height goes below the rows

    // finishLayout creates the third button after the grid, putting it last in the tab order. Its
    // pointer is kept so its click can be connected.
    selectButton_ = finishLayout(grid, 248, 146, TextId::LabelSelect);
    connect(selectButton_, &QPushButton::clicked, this, &CJobDlg::selectFromCompanyList);
}

QComboBox *CJobDlg::createStageCombo() {
    stage_ = new QComboBox(this);
    stage_->setObjectName(QStringLiteral("STUPEN"));
    stage_->setEditable(true);
    // Typing adds nothing to the list: the text is only the field's value.
    stage_->setInsertPolicy(QComboBox::NoInsert);
    QStringList items;
    for (const std::string &item : JobDialogModel::stageItems())
        items << widgetText(language_, item);
    // Sorted by the locale's collation, so the shown order depends on the user's locale, not on
    // the order of stageItems.
    std::sort(items.begin(), items.end(),
              [](const QString &a, const QString &b) { return QString::localeAwareCompare(a, b) < 0; });
    stage_->addItems(items);
    // A limit of 0 or less leaves the text length unlimited.
    const int limit = model_.fields().limit(F::Stupen);
    if (limit > 0) stage_->lineEdit()->setMaxLength(limit);
    // The validator is parented to the combo, which then owns it.
    stage_->setValidator(new platform::CodePageValidator(language_.codePage(), stage_));
    // Set after the items are added, so the combo shows the model's stage rather than the first
    // sorted item.
    stage_->setEditText(widgetText(language_, model_.text(F::Stupen)));
    // Connected after the initial text is set, so setting that text does not send it back. Later
    // changes, typed or picked, reach the model in the language's code page.
    connect(stage_, &QComboBox::editTextChanged, this, [this](const QString &text) {
        model_.setText(F::Stupen, platform::fromQString(text, language_.codePage()));
    });
    return stage_;
}

void CJobDlg::selectFromCompanyList() {
    // The controls are refreshed only after a successful fill. Otherwise they keep what the user
    // typed.
    if (model_.selectFromCompanyList(dialogs_)) showModel();
}

void CJobDlg::showModel() {
    edits_.show(model_.fields());
    const QString stage = widgetText(language_, model_.text(F::Stupen));
    // Compared first, so an unchanged stage is not written into the combo again or sent back to
    // the model.
    if (stage_->currentText() != stage) stage_->setEditText(stage);
}

void CJobDlg::refused() {
    edit(F::Kod)->setFocus();
}

} // namespace manager
