/*
 * A dialog that edits four page margins through a MarginsForm. Each margin gets an editable combo
 * box that holds the form's current text and offers the form's choices. The boxes sit on a
 * three-by-three grid around a framed box that stands for the page. Nothing reaches the form until
 * OK, when accept writes the text of every box back; Cancel leaves the form unchanged.
 */
#include "CMarginsDlg.h"

#include "QtTexts.h"

#include "editor/lang/GridoTexts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace editor {

namespace {

// One margin's box id, label, object name and grid cell. Top (0,1), left (1,0), bottom (2,1) and
// right (1,2) leave the centre (1,1) free for the page frame.
struct BoxInfo {
    MarginsForm::Box box;
    std::string_view label;
    const char *name;
    int row;
    int column;
};

} // namespace

CMarginsDlg::CMarginsDlg(MarginsForm &form, QWidget *parent) : QDialog(parent), form_(form) {
    setObjectName(QStringLiteral("marginsDialog"));
    setWindowTitle(qtText(texts::kMarginsTitle));
    const BoxInfo infos[] = {
        {MarginsForm::Top, texts::kMarginTopLabel, "marginTop", 0, 1},
        {MarginsForm::Left, texts::kMarginLeftLabel, "marginLeft", 1, 0},
        {MarginsForm::Bottom, texts::kMarginBottomLabel, "marginBottom", 2, 1},
        {MarginsForm::Right, texts::kMarginRightLabel, "marginRight", 1, 2},
    };
    auto *grid = new QGridLayout;
    for (const BoxInfo &info : infos) {
        auto *combo = new QComboBox(this);
        combo->setObjectName(QString::fromLatin1(info.name));
        combo->setEditable(true);
        for (const int value : MarginsForm::choices(info.box))
            combo->addItem(QString::number(value));
        // This must come after the items are added: adding the first item to an empty combo makes
        // it current, which would otherwise replace the form's text, even when that text is not
        // one of the choices.
        combo->setEditText(QString::fromStdString(form_.text(info.box)));
        auto *label = new QLabel(qtText(info.label), this);
        label->setBuddy(combo);
        auto *cell = new QVBoxLayout;
        cell->addWidget(label);
        cell->addWidget(combo);
        grid->addLayout(cell, info.row, info.column, Qt::AlignCenter);
        // boxes_ is indexed by the Box value, and accept relies on this when it walks indices 0 to
        // 3.
        boxes_[info.box] = combo;
    }
    // The page between the four boxes.
    auto *page = new QFrame(this);
    page->setFrameShape(QFrame::Box);
    page->setMinimumSize(90, 120);
    grid->addWidget(page, 1, 1, Qt::AlignCenter);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(qtText(texts::kCancelButton));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

void CMarginsDlg::accept() {
    // The cast relies on the four Box values being 0 to 3, the same indices the constructor
    // filled. The form receives the text exactly as typed or picked.
    for (int box = 0; box < 4; ++box)
        form_.setText(static_cast<MarginsForm::Box>(box), boxes_[box]->currentText().toStdString());
    QDialog::accept();
}

} // namespace editor
