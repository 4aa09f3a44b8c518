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
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace editor {

namespace {

// The column box tells when its drop-down list closes: choosing in the
// list leads on to the value. Arrow keys on the closed box step through
// the columns and keep the focus there.
class ColumnBox : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> onListClosed;

    void hidePopup() override {
        QComboBox::hidePopup();
        if (onListClosed) onListClosed();
    }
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

    columnBox->onListClosed = [this] {
        if (valueBox_->isEnabled())
            valueBox_->setFocus();
    };
    if (model_.columnOnly())
        columnBox_->setFocus();
    else
        valueBox_->setFocus();
}

void CValueDlg::accept()
{
    model_.select(columnBox_->currentIndex());
    model_.setValue(platform::fromQString(valueBox_->text(), model_.codePage()));
    if (model_.canAccept())
        QDialog::accept();
}

} // namespace editor
