#include "EditorSettings.h"

#include "platform/Fs.h"
#include "platform/IniFile.h"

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

bool EditorSettings::writeMargins(const std::string &windowsFolder, platform::CodePage cp) const
{
    const platform::Fs fs(cp);
    const std::string path = platform::Fs::join(windowsFolder, kFileName);
    bool written = true;
    for (const MarginKey &margin : kMarginKeys)
        written = platform::IniFile::writeValue(fs, path, kSection, margin.key, std::to_string(this->*margin.member)) && written;
    return written;
}

} // namespace editor
