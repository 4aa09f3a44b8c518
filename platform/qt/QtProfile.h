#pragma once

#include "platform/CodePage.h"
#include "platform/Profile.h"

#include <QString>

namespace platform {

// The project manager's settings in QSettings' native format under the
// organisation "Kolbin 92" and the application "TresslaRuvane" (on Linux
// "$XDG_CONFIG_HOME/Kolbin 92/TresslaRuvane.conf"). A section is a settings
// group; every value is stored as text, integers in decimal, so the file
// stays readable and editable. Texts are converted between the program's
// code page and Unicode here.
class QtProfile : public Profile {
public:
    explicit QtProfile(CodePage cp, QString organisation = QStringLiteral("Kolbin 92"),
                       QString application = QStringLiteral("TresslaRuvane"));

    // Missing key: nullopt; a key present with an empty value: "".
    std::optional<std::string> readText(const std::string &section, const std::string &key) const override;
    // Missing key or a value that is not a whole number: nullopt.
    std::optional<int> readInt(const std::string &section, const std::string &key) const override;
    // True when the value reached the settings file.
    bool writeText(const std::string &section, const std::string &key, const std::string &value) override;
    bool writeInt(const std::string &section, const std::string &key, int value) override;

private:
    QString settingsKey(const std::string &section, const std::string &key) const;
    bool store(const QString &key, const QString &value);

    CodePage cp_;
    QString organisation_;
    QString application_;
};

} // namespace platform
