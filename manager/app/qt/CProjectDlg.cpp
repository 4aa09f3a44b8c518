#include "CProjectDlg.h"

#include "manager/lang/LanguageBuild.h"
#include "platform/Ui.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace manager {

using F = CatalogueField;

CProjectDlg::CProjectDlg(ProjectDialogModel &model, const LanguageBuild &language, platform::Ui &ui, QWidget *parent)
    : QDialog(parent), model_(model), language_(language), ui_(ui),
      edits_(language, [this](F field, const std::string &text) { model_.setText(field, text); }) {
    setWindowTitle(widgetText(language_, TextId::CaptionProjectDialog));
    // The controls are made in reading order, which is also the tab order.
    auto *grid = new QGridLayout;
    const DialogFields &fields = model_.fields();
    addRow(grid, 0, TextId::LabelProjectNumber, edits_.create(fields, F::Cislo, this));
    addRow(grid, 1, TextId::LabelProjectKind, createKindCombo());
    addRow(grid, 2, TextId::LabelName, edits_.create(fields, F::Nazev1, this));
    grid->addWidget(edits_.create(fields, F::Nazev2, this), 3, 1);
    addRow(grid, 4, TextId::LabelPreparedBy, edits_.create(fields, F::Projektant, this));
    addRow(grid, 5, TextId::LabelCheckedBy, edits_.create(fields, F::Kontrola, this));
    addRow(grid, 6, TextId::LabelChiefProcessDesigner, edits_.create(fields, F::Vpt, this));
    addRow(grid, 7, TextId::LabelChiefSpecialist, edits_.create(fields, F::OdpPProf, this));
    addRow(grid, 8, TextId::LabelArchitect, edits_.create(fields, F::Architekt, this));
    addRow(grid, 9, TextId::LabelHeadOfDesignTeam, edits_.create(fields, F::Vps, this));
    addRow(grid, 10, TextId::LabelNote, edits_.create(fields, F::Poznamka, this));
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(11, 1); // spare height goes below the rows
    // Room for a name of some 40 characters beside the longest label.
    grid->setColumnMinimumWidth(1, fontMetrics().averageCharWidth() * 40);
    // The project number is short: its edit need not span the dialog.
    edit(F::Cislo)->setMaximumWidth(edit(F::Cislo)->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));

    auto *buttons = new QVBoxLayout;
    okButton_ = new QPushButton(okButtonText(language_), this);
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(widgetText(language_, TextId::LabelCancel), this);
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    buttons->addStretch(1);
    connect(okButton_, &QPushButton::clicked, this, &CProjectDlg::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &CProjectDlg::reject);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);
    resizeToDialogUnits(*this, 288, 175);
}

void CProjectDlg::addRow(QGridLayout *grid, int row, TextId label, QWidget *field) {
    auto *labelWidget = new QLabel(widgetText(language_, label), this);
    labelWidget->setBuddy(field);
    grid->addWidget(labelWidget, row, 0);
    grid->addWidget(field, row, 1);
}

QComboBox *CProjectDlg::createKindCombo() {
    kind_ = new QComboBox(this);
    kind_->setObjectName(QStringLiteral("DRUH"));
    for (const std::string &item : model_.kindItems()) kind_->addItem(widgetText(language_, item));
    kind_->setCurrentIndex(model_.selectedKind().value_or(-1));
    connect(kind_, &QComboBox::activated, this, &CProjectDlg::chooseKind);
    return kind_;
}

void CProjectDlg::chooseKind(int item) {
    const bool nameWasEmpty = model_.text(F::Nazev1).empty();
    model_.chooseKind(item);
    edits_.show(model_.fields());
    if (nameWasEmpty && !model_.text(F::Nazev1).empty()) edit(F::Nazev1)->setFocus();
}

void CProjectDlg::accept() {
    if (const auto message = model_.accept()) {
        ui_.showMessage(language_.errorTitle(), *message, platform::MessageIcon::Exclamation);
        return;
    }
    QDialog::accept();
}

} // namespace manager
