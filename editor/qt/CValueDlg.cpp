#include "CValueDlg.h"

#include "QtTexts.h"

#include "editor/core/ValueDialogModel.h"
#include "editor/lang/GridoTexts.h"
#include "platform/qt/CodePageValidator.h"
#include "platform/qt/QtCodePage.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>
#include <utility>

namespace editor {

namespace {

// The column box tells when its drop-down list closes: choosing in the
// list leads on to the value. Arrow keys on the closed box step through
// the columns and keep the focus there.
class ColumnBox : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> onListClosed;

    void showPopup() override {
        listOpen_ = true;
        QComboBox::showPopup();
    }
    // Qt also hides the popup when the box itself is hidden, e.g. while the
    // dialog is destroyed: only a list the user opened counts as closed.
    void hidePopup() override {
        QComboBox::hidePopup();
        if (std::exchange(listOpen_, false) && onListClosed) onListClosed();
    }

private:
    bool listOpen_ = false;
};

} // namespace

CValueDlg::CValueDlg(ValueDialogModel &model, QWidget *parent) : QDialog(parent), model_(model) {
    setObjectName(QStringLiteral("valueDialog"));
    setWindowTitle(qtText(texts::kValueDialogTitle));
    const platform::CodePage cp = model_.codePage();

    auto *columnBox = new ColumnBox(this);
    columnBox_ = columnBox;
    columnBox_->setObjectName(QStringLiteral("columnBox"));
    for (const std::string &name : model_.columnNames())
        columnBox_->addItem(platform::toQString(name, cp));
    columnBox_->setCurrentIndex(model_.selectedIndex());
    columnBox_->setMinimumContentsLength(12);

    valueBox_ = new QLineEdit(this);
    valueBox_->setObjectName(QStringLiteral("valueBox"));
    valueBox_->setMaxLength(static_cast<int>(ValueDialogModel::kMaxValue));
    valueBox_->setValidator(new platform::CodePageValidator(cp, valueBox_));
    valueBox_->setText(platform::toQString(model_.value(), cp));
    valueBox_->setEnabled(!model_.columnOnly());
    valueBox_->setMinimumWidth(220);

    auto *form = new QFormLayout;
    auto *columnLabel = new QLabel(qtText(texts::kValueColumnLabel), this);
    columnLabel->setBuddy(columnBox_);
    auto *valueLabel = new QLabel(qtText(texts::kValueLabel), this);
    valueLabel->setBuddy(valueBox_);
    form->addRow(columnLabel, columnBox_);
    form->addRow(valueLabel, valueBox_);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(qtText(texts::kCancelButton));
    connect(buttons, &QDialogButtonBox::accepted, this, &CValueDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // The value box, not the dialog, is captured: the list can close while
    // the dialog is being destroyed and is no longer a CValueDlg.
    columnBox->onListClosed = [valueBox = QPointer<QLineEdit>(valueBox_)] {
        if (valueBox && valueBox->isEnabled()) valueBox->setFocus();
    };
    if (model_.columnOnly())
        columnBox_->setFocus();
    else
        valueBox_->setFocus();
}

void CValueDlg::accept() {
    model_.select(columnBox_->currentIndex());
    model_.setValue(platform::fromQString(valueBox_->text(), model_.codePage()));
    if (model_.canAccept()) QDialog::accept();
}

} // namespace editor
