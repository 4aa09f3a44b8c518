#pragma once

#include "manager/context/Settings.h"
#include "manager/lang/TextId.h"
#include "platform/Profile.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace manager {

// The edit fields of the system settings dialog, in the order they are shown.
enum class SettingsField {
    User,
    Profession,
    AcadProgram,
    AcadParameters,
    IcadProgram,
    IcadParameters,
    DatabaseEditor,
    TextProcessor,
    LumraProgram,
    TarvikProgram,
    SystemFolder,
    WorkingFolder,
    ProjectFolder,
    DataFolder,
    ArchiveFolder,
    TmpFolder,
    CompanyJobList,
    Count
};
inline constexpr std::size_t kSettingsFieldCount = static_cast<std::size_t>(SettingsField::Count);

// Which of the two CAD programs the radio buttons show; None when the stored
// choice is neither (no radio selected).
enum class CadChoice { AutoCad, IntelliCad, None };

// What a field's "Browse" button asks for.
enum class BrowseKind {
    None,             // no button
    Program,          // a program, the field's text as the initial file
    ProgramFromEmpty, // a program, no initial file
    JobList,          // a dBASE table, the field's text as the initial file
    Folder            // a folder, the field's text as the initial folder
};

// The system settings dialog without its widgets: the field texts, the
// archive-by-profession switch and the CAD choice over the program's live
// settings. The CAD choice reaches the settings at once (it stays even when
// the dialog is cancelled); everything else only on accept().
class SystemSettingsModel {
public:
    // Texts longer than this are cut (the dialog reads at most 256 characters).
    static constexpr std::size_t kMaxText = 256;

    explicit SystemSettingsModel(Settings &settings);

    const std::string &text(SettingsField field) const { return texts_[index(field)]; }
    // Stores the text cut to the field's length.
    void setText(SettingsField field, std::string text);
    static std::size_t maxLength(SettingsField field);
    // The user name is shown, not edited.
    static bool isEditable(SettingsField field) { return field != SettingsField::User; }

    bool archiveByProfession() const { return archiveByProfession_; }
    void setArchiveByProfession(bool on) { archiveByProfession_ = on; }

    CadChoice cadChoice() const { return cadChoice_; }
    // A radio button click: selects it and sets the program's CAD flavour now.
    void chooseCad(CadChoice choice);

    static BrowseKind browseKind(SettingsField field);
    // The title of a folder field's browse dialog; nullopt for other fields.
    static std::optional<TextId> folderBrowseTitle(SettingsField field);
    // Puts what a browse dialog returned into the field: a program or table
    // path as chosen, a folder without its trailing separator.
    void applyBrowseResult(SettingsField field, const std::string &chosenPath);

    // OK: copies every field into the settings, writes them to the store in
    // the dialog's order and moves the structure folder under the (new)
    // system folder. Nothing is validated. False when the store refused a value.
    bool accept(platform::Profile &profile, char separator = '/');

private:
    static std::size_t index(SettingsField field) { return static_cast<std::size_t>(field); }
    std::string *settingFor(SettingsField field);

    Settings &settings_;
    std::array<std::string, kSettingsFieldCount> texts_;
    bool archiveByProfession_ = false;
    CadChoice cadChoice_ = CadChoice::None;
};

// "/a/b/" -> "/a/b"; a lone separator (the file system's root) stays.
std::string withoutTrailingSeparator(std::string folder);

} // namespace manager
