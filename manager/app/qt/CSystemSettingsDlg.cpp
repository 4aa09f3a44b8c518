/*
 * Builds the system settings dialog from three group boxes. It keeps one line edit per
 * SettingsField in edits_, indexed by the field's value, plus a browse button where the model
 * names a browse kind. Changes reach the model only from user actions through textEdited, toggled
 * and clicked. showModel and browse push the model's text back with setText, which does not emit
 * textEdited. Every field must get its edit from one of the create functions before showModel runs
 * at the end of the constructor. OK stores through the model and closes even when storing fails,
 * after a warning.
 */
#include "CSystemSettingsDlg.h"

#include "manager/lang/LanguageBuild.h"
#include "platform/Profile.h"
#include "platform/Ui.h"
#include "platform/qt/CodePageValidator.h"
#include "platform/qt/QtCodePage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace manager {
namespace {

// Takes the length from the view, so the text need not be null-terminated.
QString utf8Text(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

CSystemSettingsDlg::CSystemSettingsDlg(SystemSettingsModel &model, const LanguageBuild &language,
                                       platform::Profile &profile, platform::Ui &ui, QWidget *parent)
    : QDialog(parent), model_(model), language_(language), profile_(profile), ui_(ui) {
    setWindowTitle(text(TextId::CaptionSystemSettingsDialog));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(createUserGroup());
    layout->addWidget(createCadGroup());
    layout->addWidget(createCommonGroup());

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cancelButton_ = new QPushButton(text(TextId::LabelCancel), this);
    okButton_ = new QPushButton(utf8Text(language_.utf8(TextId::LabelOk)), this);
    okButton_->setDefault(true);
    buttons->addWidget(cancelButton_);
    buttons->addWidget(okButton_);
    layout->addLayout(buttons);
    connect(okButton_, &QPushButton::clicked, this, &CSystemSettingsDlg::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &CSystemSettingsDlg::reject);
    // Runs last, because it reads every entry of edits_, which the three groups above have filled.
    showModel();
}

QString CSystemSettingsDlg::text(TextId id) const {
    return utf8Text(language_.utf8(id));
}

QGroupBox *CSystemSettingsDlg::createUserGroup() {
    auto *group = new QGroupBox(text(TextId::GroupUser), this);
    auto *grid = new QGridLayout(group);
    addRow(grid, 0, text(TextId::LabelUser), SettingsField::User, {});
    addRow(grid, 1, text(TextId::LabelProfessionCode), SettingsField::Profession, {});
    // One letter: the field need not be wider than a few of them.
    edit(SettingsField::Profession)
        ->setMaximumWidth(edit(SettingsField::Profession)->fontMetrics().horizontalAdvance("WWW") + 12);
    archiveCheck_ = new QCheckBox(text(TextId::LabelArchiveByProfession), group);
    grid->addWidget(archiveCheck_, 2, 1, 1, 2);
    // toggled also fires when showModel checks the box, which only hands the model its own value
    // back.
    connect(archiveCheck_, &QCheckBox::toggled, this, [this](bool on) { model_.setArchiveByProfession(on); });
    return group;
}

QGroupBox *CSystemSettingsDlg::createCadGroup() {
    auto *group = new QGroupBox(text(TextId::GroupCadEditor), this);
    auto *layout = new QVBoxLayout(group);
    autoCadRadio_ = new QRadioButton(group);
    intelliCadRadio_ = new QRadioButton(group);
    // The two radios exclude each other across their boxes; none is selected
    // when the stored choice is neither program.
    auto *radios = new QButtonGroup(group);
    radios->addButton(autoCadRadio_);
    radios->addButton(intelliCadRadio_);
    layout->addWidget(createCadVersionGroup(TextId::GroupAutoCad, autoCadRadio_, SettingsField::AcadProgram,
                                            SettingsField::AcadParameters, TextId::TagAcad));
    layout->addWidget(createCadVersionGroup(TextId::GroupIntelliCad, intelliCadRadio_,
                                            SettingsField::IcadProgram, SettingsField::IcadParameters,
                                            TextId::TagIcad));
    // clicked fires only on a user click, not on setChecked in showModel, so loading the dialog
    // never calls chooseCad.
    connect(autoCadRadio_, &QRadioButton::clicked, this, [this] { model_.chooseCad(CadChoice::AutoCad); });
    connect(intelliCadRadio_, &QRadioButton::clicked, this,
            [this] { model_.chooseCad(CadChoice::IntelliCad); });
    return group;
}

QGroupBox *CSystemSettingsDlg::createCadVersionGroup(TextId title, QRadioButton *radio, SettingsField program,
                                                     SettingsField parameters, TextId tag) {
    auto *group = new QGroupBox(text(title), this);
    // The radio moves from the CAD group into this box, so it sits inside its own program's frame.
    radio->setParent(group);
    radio->setAccessibleName(text(title));
    auto *grid = new QGridLayout(group);
    grid->addWidget(radio, 0, 0);
    grid->setColumnMinimumWidth(0, radio->sizeHint().width());
    auto *programLabel = new QLabel(utf8Text(language_.utf8(TextId::LabelProgram)), group);
    grid->addWidget(programLabel, 0, 1);
    grid->addWidget(createEdit(program), 0, 2);
    programLabel->setBuddy(edit(program));
    auto *browseButton = new QPushButton(text(TextId::LabelBrowse), group);
    // Only the program field gets a button; the parameters entry of browseButtons_ stays null.
    browseButtons_[std::size_t(program)] = browseButton;
    connect(browseButton, &QPushButton::clicked, this, [this, program] { browse(program); });
    grid->addWidget(browseButton, 0, 3);
    // Both CAD boxes reserve the wider tag, so their fields line up.
    auto *tagLabel = new QLabel(text(tag), group);
    tagLabel->setMinimumWidth(qMax(tagLabel->fontMetrics().horizontalAdvance(text(TextId::TagAcad)),
                                   tagLabel->fontMetrics().horizontalAdvance(text(TextId::TagIcad))));
    grid->addWidget(tagLabel, 0, 4);
    auto *parametersLabel = new QLabel(utf8Text(language_.utf8(TextId::LabelParameters)), group);
    grid->addWidget(parametersLabel, 1, 1);
    grid->addWidget(createEdit(parameters), 1, 2);
    parametersLabel->setBuddy(edit(parameters));
    // The edit column takes all extra width.
    grid->setColumnStretch(2, 1);
    return group;
}

QGroupBox *CSystemSettingsDlg::createCommonGroup() {
    auto *group = new QGroupBox(text(TextId::GroupCommon), this);
    auto *grid = new QGridLayout(group);
    // Each row holds a label text, a field and the tag shown after the field. An empty tag, as in
    // the last row, adds no tag label in addRow.
    const struct {
        TextId label;
        SettingsField field;
        const char *tag;
    } rows[] = {
        {TextId::LabelDatabaseEditor, SettingsField::DatabaseEditor, "DBE"},
        {TextId::LabelTextProcessor, SettingsField::TextProcessor, "DOCEDIT"},
        {TextId::LabelLumraProgram, SettingsField::LumraProgram, "Lumra"},
        {TextId::LabelTarvikProgram, SettingsField::TarvikProgram, "Tarvik"},
        {TextId::LabelSystemFolder, SettingsField::SystemFolder, "SYSTEM"},
        {TextId::LabelWorkingFolder, SettingsField::WorkingFolder, "WORKING"},
        {TextId::LabelProjectFolder, SettingsField::ProjectFolder, "PROJECT"},
        {TextId::LabelDataFolder, SettingsField::DataFolder, "DATA"},
        {TextId::LabelArchiveFolder, SettingsField::ArchiveFolder, "ARCHIV"},
        {TextId::LabelTmpFolder, SettingsField::TmpFolder, "TMP"},
        {TextId::LabelCompanyJobList, SettingsField::CompanyJobList, ""},
    };
    int row = 0;
    for (const auto &r : rows)
        addRow(grid, row++, text(r.label), r.field, QString::fromLatin1(r.tag));
    grid->setColumnStretch(1, 1);
    return group;
}

QLineEdit *CSystemSettingsDlg::createEdit(SettingsField field) {
    auto *lineEdit = new QLineEdit(this);
    // Named after the field's number: a field of value 3 gives "field3".
    lineEdit->setObjectName(QStringLiteral("field%1").arg(int(field)));
    lineEdit->setMaxLength(int(SystemSettingsModel::maxLength(field)));
    // Accepts only text the language's code page can hold; the edit owns the validator.
    lineEdit->setValidator(new platform::CodePageValidator(language_.codePage(), lineEdit));
    // A field that cannot be edited still gets its edit and its text from showModel.
    lineEdit->setEnabled(SystemSettingsModel::isEditable(field));
    lineEdit->setMinimumWidth(280);
    // Overrides the 280 px just set, leaving the maximum width from createUserGroup in charge.
    if (field == SettingsField::Profession) lineEdit->setMinimumWidth(0);
    edits_[std::size_t(field)] = lineEdit;
    connect(lineEdit, &QLineEdit::textEdited, this, [this, field](const QString &value) {
        // Each user edit goes to the model at once, converted to the language's code page.
        model_.setText(field, platform::fromQString(value, language_.codePage()));
    });
    return lineEdit;
}

void CSystemSettingsDlg::addRow(QGridLayout *grid, int row, const QString &label, SettingsField field,
                                const QString &tag) {
    // The group box that holds the grid, so labels and buttons become its children.
    QWidget *owner = grid->parentWidget();
    auto *labelWidget = new QLabel(label, owner);
    grid->addWidget(labelWidget, row, 0);
    QLineEdit *lineEdit = createEdit(field);
    labelWidget->setBuddy(lineEdit);
    grid->addWidget(lineEdit, row, 1);
    // Fields without a browse kind keep a null browseButton entry.
    if (SystemSettingsModel::browseKind(field) != BrowseKind::None) {
        auto *button = new QPushButton(text(TextId::LabelBrowse), owner);
        browseButtons_[std::size_t(field)] = button;
        connect(button, &QPushButton::clicked, this, [this, field] { browse(field); });
        grid->addWidget(button, row, 2);
    }
    if (!tag.isEmpty()) grid->addWidget(new QLabel(tag, owner), row, 3);
}

void CSystemSettingsDlg::browse(SettingsField field) {
    std::optional<std::string> chosen;
    // Read before a picker opens. The folder and job-list pickers and the Program kind start from
    // it; ProgramFromEmpty does not.
    const std::string current = model_.text(field);
    switch (SystemSettingsModel::browseKind(field)) {
    case BrowseKind::None:
        return;
    case BrowseKind::Folder:
        // Every Folder field must have a title, since the result is dereferenced without a check.
        chosen = ui_.pickFolder(language_.text(*SystemSettingsModel::folderBrowseTitle(field)), current);
        break;
    case BrowseKind::JobList:
        chosen = ui_.openFileName(
            {std::string(), language_.text(TextId::JobListFileFilter), current, std::string()});
        break;
    case BrowseKind::Program:
    case BrowseKind::ProgramFromEmpty: {
        const std::string &filter = language_.text(TextId::ProgramFileFilter);
        // Program opens at the current value; ProgramFromEmpty always opens with an empty start
        // path.
        const bool fromCurrent = SystemSettingsModel::browseKind(field) == BrowseKind::Program;
        chosen =
            ui_.openFileName({std::string(), filter, fromCurrent ? current : std::string(), std::string()});
        break;
    }
    }
    if (!chosen) return; // a cancelled browse leaves the field as it was
    // The model decides what it stores from the chosen path.
    model_.applyBrowseResult(field, *chosen);
    // Shows the model's stored text, not the raw choice. setText does not emit textEdited, so
    // nothing loops back into the model.
    edit(field)->setText(platform::toQString(model_.text(field), language_.codePage()));
}

void CSystemSettingsDlg::showModel() {
    // Walks every field by number, converting each model text from the code page.
    for (std::size_t i = 0; i < kSettingsFieldCount; ++i)
        edits_[i]->setText(platform::toQString(model_.text(SettingsField(i)), language_.codePage()));
    archiveCheck_->setChecked(model_.archiveByProfession());
    autoCadRadio_->setChecked(model_.cadChoice() == CadChoice::AutoCad);
    intelliCadRadio_->setChecked(model_.cadChoice() == CadChoice::IntelliCad);
}

void CSystemSettingsDlg::accept() {
    // The new settings hold for this run either way; the user must know when
    // the next start will not see them.
    if (!model_.accept(profile_)) {
        // The profile's location goes into the message so the user knows which store could not be
        // written.
        const QString where = platform::toQString(profile_.location(), language_.codePage());
        const QString message = text(TextId::SettingsWriteFailed).arg(where);
        ui_.showMessage(language_.errorTitle(), platform::fromQString(message, language_.codePage()),
                        platform::MessageIcon::Exclamation);
    }
    // Closes in every case; a failed store only adds the warning.
    QDialog::accept();
}

} // namespace manager
