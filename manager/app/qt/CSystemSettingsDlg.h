#pragma once

#include "manager/app/SystemSettingsModel.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class Profile;
class Ui;
} // namespace platform

namespace manager {

class LanguageBuild;

// The system settings dialog: shows a SystemSettingsModel and passes every
// edit, click and browse result to it. OK asks the model to store the
// settings; Storno closes without storing (the CAD choice has taken effect
// already, as the model decides).
class CSystemSettingsDlg : public QDialog {
    Q_OBJECT
public:
    CSystemSettingsDlg(SystemSettingsModel &model, const LanguageBuild &language, platform::Profile &profile,
                       platform::Ui &ui, QWidget *parent = nullptr);

    QLineEdit *edit(SettingsField field) const { return edits_[std::size_t(field)]; }
    QPushButton *browseButton(SettingsField field) const { return browseButtons_[std::size_t(field)]; }
    QRadioButton *autoCadRadio() const { return autoCadRadio_; }
    QRadioButton *intelliCadRadio() const { return intelliCadRadio_; }
    QCheckBox *archiveByProfession() const { return archiveCheck_; }
    QPushButton *okButton() const { return okButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }

    void accept() override;

private:
    QString text(TextId id) const;
    QGroupBox *createUserGroup();
    QGroupBox *createCadGroup();
    QGroupBox *createCadVersionGroup(TextId title, QRadioButton *radio, SettingsField program,
                                     SettingsField parameters, TextId tag);
    QGroupBox *createCommonGroup();
    QLineEdit *createEdit(SettingsField field);
    // One row of a grid: label, edit, browse button (when the field has one), tag.
    void addRow(QGridLayout *grid, int row, const QString &label, SettingsField field, const QString &tag);
    void browse(SettingsField field);
    void showModel();

    SystemSettingsModel &model_;
    const LanguageBuild &language_;
    platform::Profile &profile_;
    platform::Ui &ui_;
    std::array<QLineEdit *, kSettingsFieldCount> edits_{};
    std::array<QPushButton *, kSettingsFieldCount> browseButtons_{};
    QRadioButton *autoCadRadio_ = nullptr;
    QRadioButton *intelliCadRadio_ = nullptr;
    QCheckBox *archiveCheck_ = nullptr;
    QPushButton *okButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
};

} // namespace manager
