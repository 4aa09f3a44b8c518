/*
 * Reads and writes the editor's entries in the ini file in the Windows folder. The four margins go
 * through one table of ini key and member pointer, so read and writeMargins walk the same keys in
 * the same order. The two file paths are only read, never written back. saveMargins wraps
 * writeMargins and turns a failure into an error message naming the file, adding the reason when a
 * nonzero error code came back.
 */
#include "EditorSettings.h"

#include "editor/lang/GridoTexts.h"

#include "platform/Fs.h"
#include "platform/GridoIni.h"
#include "platform/IniFile.h"
#include "platform/Ui.h"

namespace editor {

namespace {

using platform::GridoIni;

// Pairs an ini key with the EditorSettings field it fills, so a single loop can read or write
// every margin.
struct MarginKey {
    const char *key;
    int EditorSettings::*member;
};

// A margin added here is handled by both read and writeMargins with no other change.
constexpr MarginKey kMarginKeys[] = {
    {GridoIni::kPointsLeft, &EditorSettings::pointsLeft},
    {GridoIni::kPointsUp, &EditorSettings::pointsUp},
    {GridoIni::kPointsRight, &EditorSettings::pointsRight},
    {GridoIni::kPointsBottom, &EditorSettings::pointsBottom},
};

} // namespace

EditorSettings EditorSettings::read(const std::string &windowsFolder, platform::CodePage cp) {
    const platform::Fs fs(cp);
    const std::string path = platform::Fs::join(windowsFolder, GridoIni::kFileName);
    EditorSettings settings;
    // Each margin falls back to kDefaultMargin on its own, so a file holding only the left margin
    // keeps that value and gives 50 for the other three.
    for (const MarginKey &margin : kMarginKeys)
        settings.*margin.member =
            platform::IniFile::readInt(fs, path, GridoIni::kSection, margin.key).value_or(kDefaultMargin);
    // A missing path key gives an empty string, which leaves that feature off.
    settings.fileHelp =
        platform::IniFile::readValue(fs, path, GridoIni::kSection, GridoIni::kFileHelp).value_or("");
    settings.fileData =
        platform::IniFile::readValue(fs, path, GridoIni::kSection, GridoIni::kFileData).value_or("");
    return settings;
}

bool EditorSettings::writeMargins(const std::string &windowsFolder, platform::CodePage cp, int *error) const {
    const platform::Fs fs(cp);
    const std::string path = platform::Fs::join(windowsFolder, GridoIni::kFileName);
    platform::IniFile::KeyValues values;
    for (const MarginKey &margin : kMarginKeys)
        values.emplace_back(margin.key, std::to_string(this->*margin.member));
    return platform::IniFile::writeValues(fs, path, GridoIni::kSection, values, error);
}

bool EditorSettings::saveMargins(const std::string &windowsFolder, platform::CodePage cp,
                                 platform::Ui &ui) const {
    // Starts at 0 so that a failure reporting no reason shows the message without one.
    int error = 0;
    if (writeMargins(windowsFolder, cp, &error)) return true;
    const std::string message =
        texts::text(texts::kSettingsNotSaved, {platform::Fs::join(windowsFolder, GridoIni::kFileName)});
    ui.showMessage(std::string(texts::kErrorTitle), error != 0 ? texts::withReason(message, error) : message);
    return false;
}

} // namespace editor
