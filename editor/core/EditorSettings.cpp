#include "EditorSettings.h"

#include "EditorTexts.h"

#include "platform/Fs.h"
#include "platform/IniFile.h"
#include "platform/Ui.h"

namespace editor {

namespace {

struct MarginKey {
    const char *key;
    int EditorSettings::*member;
};

constexpr MarginKey kMarginKeys[] = {
    {"PointsLeft", &EditorSettings::pointsLeft},
    {"PointsUp", &EditorSettings::pointsUp},
    {"PointsRight", &EditorSettings::pointsRight},
    {"PointsBottom", &EditorSettings::pointsBottom},
};

} // namespace

EditorSettings EditorSettings::read(const std::string &windowsFolder, platform::CodePage cp)
{
    const platform::Fs fs(cp);
    const std::string path = platform::Fs::join(windowsFolder, kFileName);
    EditorSettings settings;
    for (const MarginKey &margin : kMarginKeys)
        settings.*margin.member = platform::IniFile::readInt(fs, path, kSection, margin.key).value_or(kDefaultMargin);
    settings.fileHelp = platform::IniFile::readValue(fs, path, kSection, "FileHelp").value_or("");
    settings.fileData = platform::IniFile::readValue(fs, path, kSection, "FileData").value_or("");
    return settings;
}

bool EditorSettings::writeMargins(const std::string &windowsFolder, platform::CodePage cp, int *error) const
{
    const platform::Fs fs(cp);
    const std::string path = platform::Fs::join(windowsFolder, kFileName);
    platform::IniFile::KeyValues values;
    for (const MarginKey &margin : kMarginKeys)
        values.emplace_back(margin.key, std::to_string(this->*margin.member));
    return platform::IniFile::writeValues(fs, path, kSection, values, error);
}

bool EditorSettings::saveMargins(const std::string &windowsFolder, platform::CodePage cp, platform::Ui &ui) const
{
    int error = 0;
    if (writeMargins(windowsFolder, cp, &error))
        return true;
    const std::string message = texts::text(texts::kSettingsNotSaved, {platform::Fs::join(windowsFolder, kFileName)});
    ui.showMessage(std::string(texts::kErrorTitle), error != 0 ? texts::withReason(message, error) : message);
    return false;
}

} // namespace editor
