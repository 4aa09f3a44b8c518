#include "CMarginsDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace editor {

namespace {

struct BoxInfo {
    MarginsForm::Box box;
    const char *label;
    const char *name;
    int row;
    int column;
};

} // namespace

CMarginsDlg::CMarginsDlg(EditorSettings &settings, QWidget *parent) : QDialog(parent), settings_(settings)
{
    setObjectName(QStringLiteral("marginsDialog"));
    setWindowTitle(QStringLiteral("Grido - Nastavení tisku"));
    const MarginsForm form(settings_);
    const BoxInfo infos[] = {
        {MarginsForm::Top, "Odsazení &shora", "marginTop", 0, 1},
        {MarginsForm::Left, "Odsazení z&leva", "marginLeft", 1, 0},
        {MarginsForm::Bottom, "Odsazení &zdola", "marginBottom", 2, 1},
        {MarginsForm::Right, "Odsazení zp&rava", "marginRight", 1, 2},
    };
    auto *grid = new QGridLayout;
    for (const BoxInfo &info : infos) {
        auto *combo = new QComboBox(this);
        combo->setObjectName(QString::fromLatin1(info.name));
        combo->setEditable(true);
        for (const int value : MarginsForm::choices(info.box))
            combo->addItem(QString::number(value));
        combo->setEditText(QString::fromStdString(form.text(info.box)));
        auto *label = new QLabel(QString::fromUtf8(info.label), this);
        label->setBuddy(combo);
        auto *cell = new QVBoxLayout;
        cell->addWidget(label);
        cell->addWidget(combo);
        grid->addLayout(cell, info.row, info.column, Qt::AlignCenter);
        boxes_[info.box] = combo;
    }
    // The page between the four boxes.
    auto *page = new QFrame(this);
    page->setFrameShape(QFrame::Box);
    page->setMinimumSize(90, 120);
    grid->addWidget(page, 1, 1, Qt::AlignCenter);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

void CMarginsDlg::accept()
{
    MarginsForm form(settings_);
    for (int box = 0; box < 4; ++box)
        form.setText(static_cast<MarginsForm::Box>(box), boxes_[box]->currentText().toStdString());
    form.apply(settings_);
    QDialog::accept();
}

} // namespace editor
