#include "CDocumentDlg.h"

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

CDocumentDlg::CDocumentDlg(DocumentDialogModel &model, const LanguageBuild &language, platform::Ui &ui,
                           QWidget *parent)
    : QDialog(parent), model_(model), language_(language), ui_(ui),
      edits_(language, [this](F field, const std::string &text) { model_.setText(field, text); }) {
    setWindowTitle(widgetText(language_, TextId::CaptionDocumentDialog));
    // The controls are made in reading order, which is also the tab order.
    auto *grid = new QGridLayout;
    const DialogFields &fields = model_.fields();
    addLabel(grid, 0, 0, TextId::LabelDocumentKind, createKindCombo());
    grid->addWidget(kind_, 0, 1, 1, 3);
    QLineEdit *name = edits_.create(fields, F::Nazev, this);
    addLabel(grid, 1, 0, TextId::LabelName, name);
    grid->addWidget(name, 1, 1, 1, 3);
    QLineEdit *number = edits_.create(fields, F::VykresC, this);
    addLabel(grid, 2, 0, TextId::LabelDocumentNumber, number);
    grid->addWidget(number, 2, 1);
    QLineEdit *floor = edits_.create(fields, F::Cislo, this);
    addLabel(grid, 2, 2, TextId::LabelFloor, floor);
    grid->addWidget(floor, 2, 3);
    QLineEdit *note = edits_.create(fields, F::Poznamka, this);
    addLabel(grid, 3, 0, TextId::LabelNote, note);
    grid->addWidget(note, 3, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(4, 1); // spare height goes below the rows

    auto *buttons = new QVBoxLayout;
    okButton_ = new QPushButton(okButtonText(language_), this);
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(widgetText(language_, TextId::LabelCancel), this);
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    buttons->addStretch(1);
    connect(okButton_, &QPushButton::clicked, this, &CDocumentDlg::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &CDocumentDlg::reject);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);
    resizeToDialogUnits(*this, 252, 81);
}

void CDocumentDlg::addLabel(QGridLayout *grid, int row, int column, TextId label, QWidget *field) {
    auto *labelWidget = new QLabel(widgetText(language_, label), this);
    labelWidget->setBuddy(field);
    grid->addWidget(labelWidget, row, column);
}

QComboBox *CDocumentDlg::createKindCombo() {
    kind_ = new QComboBox(this);
    kind_->setObjectName(QStringLiteral("DRUH_VYKR"));
    for (const DocumentDialogModel::KindItem &item : model_.kindItems()) kind_->addItem(widgetText(language_, item.text));
    kind_->setCurrentIndex(model_.selectedKind().value_or(-1));
    connect(kind_, &QComboBox::activated, this, &CDocumentDlg::chooseKind);
    return kind_;
}

void CDocumentDlg::chooseKind(int item) {
    const bool nameWasEmpty = model_.text(F::Nazev).empty();
    model_.chooseKind(item);
    edits_.show(model_.fields());
    if (nameWasEmpty && !model_.text(F::Nazev).empty()) edit(F::Nazev)->setFocus();
}

void CDocumentDlg::accept() {
    if (const auto message = model_.accept()) {
        ui_.showMessage(language_.errorTitle(), *message, platform::MessageIcon::Exclamation);
        return;
    }
    QDialog::accept();
}

} // namespace manager
