/*
 * Holds the system settings dialog's state apart from its widgets. The constructor copies each
 * Settings string into a text per field, cuts each to the field's length, and reads the archive
 * switch and the CAD choice from the Settings it holds by reference. Edits and browse results
 * change only those texts until accept() copies all of them back, stores the archive switch as 1
 * or 0, writes the settings through the profile and derives the structure folder. chooseCad
 * differs: it writes the flavour into the settings at once. settingFor is the one map from a field
 * to its Settings member, used for both reading and writing.
 */
#include "SystemSettingsModel.h"

#include <utility>

namespace manager {
namespace {

// The flavour strings kept in the settings. chooseCad writes one of them, and choiceOf compares
// against them exactly, so a value that differs only in letter case reads as None.
const char *const kAutoCad = "AUTOCAD";
const char *const kIntelliCad = "INTELLICAD";

// The stored choice, compared exactly: an empty one counts as AutoCAD.
CadChoice choiceOf(const std::string &flavour) {
    if (flavour.empty() || flavour == kAutoCad) return CadChoice::AutoCad;
    if (flavour == kIntelliCad) return CadChoice::IntelliCad;
    // Any other stored text leaves no radio selected. It stays in the settings until chooseCad
    // replaces it.
    return CadChoice::None;
}

} // namespace

SystemSettingsModel::SystemSettingsModel(Settings &settings) : settings_(settings) {
    // Fields follow the enum's order, so texts_[i] belongs to the field with value i. The loop
    // stops before Count, the one field for which settingFor returns null.
    for (std::size_t i = 0; i < kSettingsFieldCount; ++i) {
        const auto field = static_cast<SettingsField>(i);
        // This goes through setText, so a stored value longer than its field shows cut. For
        // example, a stored profession "AB" shows as "A", and accept() later writes back the cut
        // text.
        setText(field, *settingFor(field));
    }
    // Only exactly 1 turns the switch on. accept() writes back 1 or 0, so a stored 2 becomes 0
    // after OK.
    archiveByProfession_ = settings_.arProfese == 1;
    cadChoice_ = choiceOf(settings_.cadFlavour);
}

// Returns a pointer into the referenced settings, so the constructor and accept() read and write
// through the same mapping. It returns null only for Count.
std::string *SystemSettingsModel::settingFor(SettingsField field) {
    switch (field) {
    case SettingsField::User:
        return &settings_.user;
    case SettingsField::Profession:
        return &settings_.profese;
    case SettingsField::AcadProgram:
        return &settings_.pathAcad;
    case SettingsField::AcadParameters:
        return &settings_.acadCfg;
    case SettingsField::IcadProgram:
        return &settings_.pathIcad;
    case SettingsField::IcadParameters:
        return &settings_.icadCfg;
    case SettingsField::DatabaseEditor:
        return &settings_.databaseEditor;
    case SettingsField::TextProcessor:
        return &settings_.pathDocedit;
    case SettingsField::LumraProgram:
        return &settings_.excel;
    case SettingsField::TarvikProgram:
        return &settings_.pathCalc;
    case SettingsField::SystemFolder:
        return &settings_.pathMain;
    case SettingsField::WorkingFolder:
        return &settings_.pathWorking;
    case SettingsField::ProjectFolder:
        return &settings_.pathProject;
    case SettingsField::DataFolder:
        return &settings_.pathData;
    case SettingsField::ArchiveFolder:
        return &settings_.pathArchiv;
    case SettingsField::TmpFolder:
        return &settings_.pathTmp;
    case SettingsField::CompanyJobList:
        return &settings_.pathProjectf;
    case SettingsField::Count:
        break;
    }
    return nullptr;
}

std::size_t SystemSettingsModel::maxLength(SettingsField field) {
    // The profession holds a single character. Every other field allows kMaxText characters.
    return field == SettingsField::Profession ? 1 : kMaxText;
}

void SystemSettingsModel::setText(SettingsField field, std::string text) {
    // Only overlong text changes. For example, a 300-character path keeps its first 256
    // characters.
    if (text.size() > maxLength(field)) text.resize(maxLength(field));
    texts_[index(field)] = std::move(text);
}

void SystemSettingsModel::chooseCad(CadChoice choice) {
    // None cannot be chosen by the user. It leaves both the selection and the stored flavour
    // unchanged.
    if (choice == CadChoice::None) return;
    cadChoice_ = choice;
    // This changes only the in-memory settings. In this model, only accept() calls writeSettings.
    settings_.cadFlavour = choice == CadChoice::AutoCad ? kAutoCad : kIntelliCad;
}

BrowseKind SystemSettingsModel::browseKind(SettingsField field) {
    switch (field) {
    case SettingsField::AcadProgram:
    case SettingsField::IcadProgram:
    case SettingsField::DatabaseEditor:
    case SettingsField::TextProcessor:
        return BrowseKind::Program;
    case SettingsField::LumraProgram:
    case SettingsField::TarvikProgram:
        return BrowseKind::ProgramFromEmpty;
    case SettingsField::CompanyJobList:
        return BrowseKind::JobList;
    default:
        break;
    }
    // The remaining fields fall through to the folder check. A field gets Folder exactly when
    // folderBrowseTitle has a title for it; User, Profession and the two parameter fields get
    // None.
    return folderBrowseTitle(field) ? BrowseKind::Folder : BrowseKind::None;
}

std::optional<TextId> SystemSettingsModel::folderBrowseTitle(SettingsField field) {
    switch (field) {
    case SettingsField::SystemFolder:
        return TextId::BrowseSystemFolderTitle;
    case SettingsField::WorkingFolder:
        return TextId::BrowseWorkingFolderTitle;
    case SettingsField::ProjectFolder:
        return TextId::BrowseProjectFolderTitle;
    case SettingsField::DataFolder:
        return TextId::BrowseDataFolderTitle;
    case SettingsField::ArchiveFolder:
        return TextId::BrowseArchiveFolderTitle;
    case SettingsField::TmpFolder:
        return TextId::BrowseTmpFolderTitle;
    default:
        return std::nullopt;
    }
}

void SystemSettingsModel::applyBrowseResult(SettingsField field, const std::string &chosenPath) {
    // For example, a chosen folder "/data/" is stored as "/data", while a program or table path is
    // stored as chosen. Both then pass through setText's length cut.
    if (browseKind(field) == BrowseKind::Folder)
        setText(field, withoutTrailingSeparator(chosenPath));
    else
        setText(field, chosenPath);
}

bool SystemSettingsModel::accept(platform::Profile &profile, char separator) {
    // Every text is copied back, including the non-editable User field, which still holds the text
    // read at construction.
    for (std::size_t i = 0; i < kSettingsFieldCount; ++i) {
        const auto field = static_cast<SettingsField>(i);
        *settingFor(field) = texts_[i];
    }
    settings_.arProfese = archiveByProfession_ ? 1 : 0;
    // The structure folder is derived after the write, even when the write failed, so the
    // in-memory settings follow the new system folder either way.
    const bool written = writeSettings(profile, settings_);
    deriveStructureFolder(settings_, separator);
    return written;
}

std::string withoutTrailingSeparator(std::string folder) {
    // Strips both '/' and '\\' and stops at one character. For example, "C:\\dir\\\\" becomes
    // "C:\\dir", "///" becomes "/", and an empty string stays empty.
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\'))
        folder.pop_back();
    return folder;
}

} // namespace manager
