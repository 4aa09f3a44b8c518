#pragma once

#include "CatalogueFieldEdits.h"

#include <QDialog>

#include <optional>
#include <string>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class Ui;
}

namespace manager {

class LanguageBuild;

// What the job, project and document dialogs share: the edits bound to the
// dialog's model, the button column beside the grid of controls (OK, Cancel
// and an optional third button), and OK, which asks the model first: while
// the model answers with a message, the message is shown and the dialog
// stays open.
class CCatalogueDlg : public QDialog {
    Q_OBJECT
public:
    QLineEdit *edit(CatalogueField field) const { return edits_.edit(field); }
    QPushButton *okButton() const { return okButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }

    void accept() override;

protected:
    // `store` hands every edit to the model.
    CCatalogueDlg(const LanguageBuild &language, platform::Ui &ui, TextId caption,
                  CatalogueFieldEdits::Store store, QWidget *parent);

    // The model's OK: nullopt when the dialog may close, else the message.
    virtual std::optional<std::string> acceptModel() = 0;
    // Called after a refused OK, once its message has been shown.
    virtual void refused() {}

    // A label with the control as its buddy at (row, column) of the grid.
    QLabel *addLabel(QGridLayout *grid, int row, int column, TextId label, QWidget *field);
    // The label and, beside it, the control spanning `span` columns.
    void addRow(QGridLayout *grid, int row, int column, TextId label, QWidget *field, int span = 1);
    // A combo box of kinds (not editable), showing `current` (-1: none).
    QComboBox *createKindCombo(const QString &objectName, const QStringList &items, int current);
    // Puts the grid beside the button column and gives the dialog its
    // designed size in dialog units. The buttons are made last, so they
    // come last in the tab order. `thirdButton` adds a button below OK and
    // Cancel after a gap; it is returned (null without one).
    QPushButton *finishLayout(QGridLayout *grid, int width, int height,
                              std::optional<TextId> thirdButton = {});

    const LanguageBuild &language_;
    platform::Ui &ui_;
    CatalogueFieldEdits edits_;

private:
    QPushButton *okButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
};

} // namespace manager
