#include "EditorSettings.h"

#include "platform/Fs.h"
#include "platform/GridoIni.h"
#include "platform/IniFile.h"

namespace editor {

namespace {

using platform::GridoIni;

struct MarginKey {
    const char *key;
    int EditorSettings::*member;
};

constexpr MarginKey kMarginKeys[] = {
    {GridoIni::kPointsLeft, &EditorSettings::pointsLeft},
    {GridoIni::kPointsUp, &EditorSettings::pointsUp},
    {GridoIni::kPointsRight, &EditorSettings::pointsRight},
    {GridoIni::kPointsBottom, &EditorSettings::pointsBottom},
};

} // namespace

EditorSettings EditorSettings::read(const std::string &windowsFolder, platform::CodePage cp)
{
    const platform::Fs fs(cp);
    const std::string path = platform::Fs::join(windowsFolder, GridoIni::kFileName);
    EditorSettings settings;
    for (const MarginKey &margin : kMarginKeys)
        settings.*margin.member =
            platform::IniFile::readInt(fs, path, GridoIni::kSection, margin.key).value_or(kDefaultMargin);
    settings.fileHelp =
        platform::IniFile::readValue(fs, path, GridoIni::kSection, GridoIni::kFileHelp).value_or("");
    settings.fileData =
        platform::IniFile::readValue(fs, path, GridoIni::kSection, GridoIni::kFileData).value_or("");
    return settings;
}

bool EditorSettings::writeMargins(const std::string &windowsFolder, platform::CodePage cp) const
{
    const platform::Fs fs(cp);
    const std::string path = platform::Fs::join(windowsFolder, GridoIni::kFileName);
    bool written = true;
    for (const MarginKey &margin : kMarginKeys)
        written = platform::IniFile::writeValue(fs, path, GridoIni::kSection, margin.key,
                                                std::to_string(this->*margin.member)) &&
                  written;
    return written;
}

} // namespace editor
