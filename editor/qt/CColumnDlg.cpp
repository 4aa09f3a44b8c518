#include "CColumnDlg.h"

#include "CodePageValidator.h"

#include "editor/core/ColumnDialogModel.h"
#include "editor/core/ColumnTexts.h"
#include "editor/core/EditorTexts.h"
#include "platform/qt/QtCodePage.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace editor {

namespace {

QString utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel *labelFor(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

CColumnDlg::CColumnDlg(ColumnDialogModel &model, platform::CodePage cp, QWidget *parent)
    : QDialog(parent), model_(model), cp_(cp)
{
    setObjectName(QStringLiteral("columnDialog"));
    setWindowTitle(utf8(texts::kColumnDialogTitle));

    nameBox_ = new QLineEdit(this);
    nameBox_->setObjectName(QStringLiteral("nameBox"));
    nameBox_->setMaxLength(static_cast<int>(ColumnDialogModel::kMaxNameBox));
    nameBox_->setValidator(new CodePageValidator(cp_, nameBox_));
    lengthBox_ = new QLineEdit(this);
    lengthBox_->setObjectName(QStringLiteral("lengthBox"));
    typeBox_ = new QComboBox(this);
    typeBox_->setObjectName(QStringLiteral("typeBox"));
    for (const std::string &entry : ColumnDialogModel::typeEntries())
        typeBox_->addItem(utf8(entry));
    decimalsBox_ = new QLineEdit(this);
    decimalsBox_->setObjectName(QStringLiteral("decimalsBox"));

    auto *form = new QFormLayout;
    form->addRow(labelFor(QStringLiteral("&Název"), nameBox_, this), nameBox_);
    form->addRow(labelFor(QStringLiteral("Šíř&ka"), lengthBox_, this), lengthBox_);
    form->addRow(labelFor(QStringLiteral("&Druh"), typeBox_, this), typeBox_);
    form->addRow(labelFor(QStringLiteral("&Des. místa"), decimalsBox_, this), decimalsBox_);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CColumnDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(typeBox_, &QComboBox::activated, this, &CColumnDlg::onTypeChosen);
    showModel();
    nameBox_->setFocus();
    nameBox_->selectAll();
}

void CColumnDlg::showModel()
{
    nameBox_->setText(platform::toQString(model_.name(), cp_));
    lengthBox_->setText(QString::fromStdString(model_.lengthText()));
    typeBox_->setCurrentIndex(model_.typeIndex());
    decimalsBox_->setText(QString::fromStdString(model_.decimalsText()));
    decimalsBox_->setEnabled(model_.decimalsEnabled());
}

void CColumnDlg::storeBoxes()
{
    model_.setName(platform::fromQString(nameBox_->text(), cp_));
    model_.setLengthText(lengthBox_->text().toStdString());
    model_.setDecimalsText(decimalsBox_->text().toStdString());
}

void CColumnDlg::onTypeChosen(int index)
{
    storeBoxes();
    model_.chooseType(index);
    showModel();
}

void CColumnDlg::accept()
{
    storeBoxes();
    const std::optional<std::string> message = model_.validate();
    if (!message) {
        QDialog::accept();
        return;
    }
    // Messages are the editor's texts, in its own code page, not the table's.
    constexpr platform::CodePage textsCp = platform::CodePage::Windows1250;
    QMessageBox box(QMessageBox::Warning, platform::toQString(texts::text(texts::kErrorTitle), textsCp),
                    platform::toQString(*message, textsCp), QMessageBox::Ok, this);
    box.exec();
}

} // namespace editor
