/*
 * Gives the job, project and document dialogs their shared frame: a caption, labelled rows in a
 * grid, a button column, and an OK that asks the subclass's model before closing. A subclass
 * creates its controls in its constructor and calls finishLayout last. On a refused OK, accept()
 * shows the model's message and keeps the dialog open instead of closing it.
 */
#include "CCatalogueDlg.h"

#include "manager/lang/LanguageBuild.h"
#include "platform/Ui.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace manager {

// edits_ receives the store, so each edit that edits_ creates later reports its text to the model
// through it.
CCatalogueDlg::CCatalogueDlg(const LanguageBuild &language, platform::Ui &ui, TextId caption,
                             CatalogueFieldEdits::Store store, QWidget *parent)
    : QDialog(parent), language_(language), ui_(ui), edits_(language, std::move(store)) {
    setWindowTitle(widgetText(language_, caption));
}

QLabel *CCatalogueDlg::addLabel(QGridLayout *grid, int row, int column, TextId label, QWidget *field) {
    auto *labelWidget = new QLabel(widgetText(language_, label), this);
    // The buddy lets the label's mnemonic move the focus to the control.
    labelWidget->setBuddy(field);
    grid->addWidget(labelWidget, row, column);
    return labelWidget;
}

void CCatalogueDlg::addRow(QGridLayout *grid, int row, int column, TextId label, QWidget *field, int span) {
    addLabel(grid, row, column, label, field);
    // The control sits in the column to the right of its label. The subclasses put labels in
    // columns 0 and 2, so a span of 3 reaches the last column.
    grid->addWidget(field, row, column + 1, 1, span);
}

QComboBox *CCatalogueDlg::createKindCombo(const QString &objectName, const QStringList &items, int current) {
    auto *combo = new QComboBox(this);
    combo->setObjectName(objectName);
    combo->addItems(items);
    combo->setCurrentIndex(current);
    return combo;
}

QPushButton *CCatalogueDlg::finishLayout(QGridLayout *grid, int width, int height,
                                         std::optional<TextId> thirdButton) {
    auto *buttons = new QVBoxLayout;
    okButton_ = new QPushButton(okButtonText(language_), this);
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(widgetText(language_, TextId::LabelCancel), this);
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    QPushButton *third = nullptr;
    if (thirdButton) {
        third = new QPushButton(widgetText(language_, *thirdButton), this);
        // The gap before the third button is half the OK button's preferred height.
        buttons->addSpacing(okButton_->sizeHint().height() / 2);
        buttons->addWidget(third);
    }
    buttons->addStretch(1);
    // Wired to the overridden accept(), so OK always goes through acceptModel.
    connect(okButton_, &QPushButton::clicked, this, &CCatalogueDlg::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &CCatalogueDlg::reject);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);
    resizeToDialogUnits(*this, width, height);
    return third;
}

void CCatalogueDlg::accept() {
    // The dialog closes through QDialog::accept only when the model answers nullopt. Otherwise the
    // message is shown, the subclass's refused() runs, and the dialog stays open.
    if (const auto message = acceptModel()) {
        ui_.showMessage(language_.errorTitle(), *message, platform::MessageIcon::Exclamation);
        refused();
        return;
    }
    QDialog::accept();
}

} // namespace manager
