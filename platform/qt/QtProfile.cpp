#include "QtProfile.h"

#include "QtCodePage.h"

#include <QSettings>

namespace platform {

QtProfile::QtProfile(CodePage cp, QString organisation, QString application)
    : cp_(cp), organisation_(std::move(organisation)), application_(std::move(application)) {}

QString QtProfile::settingsKey(const std::string &section, const std::string &key) const {
    return toQString(section, cp_) + QLatin1Char('/') + toQString(key, cp_);
}

// A QSettings object per call: the values written by one call are on disk
// before the next one reads, and no object outlives a change of the
// settings path (tests point it at a temporary folder).
std::optional<std::string> QtProfile::readText(const std::string &section, const std::string &key) const {
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, organisation_, application_);
    const QString name = settingsKey(section, key);
    if (!settings.contains(name)) return std::nullopt;
    return fromQString(settings.value(name).toString(), cp_);
}

std::optional<int> QtProfile::readInt(const std::string &section, const std::string &key) const {
    const std::optional<std::string> text = readText(section, key);
    if (!text) return std::nullopt;
    bool ok = false;
    const int value = QString::fromLatin1(text->c_str()).trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return value;
}

bool QtProfile::store(const QString &key, const QString &value) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, organisation_, application_);
    settings.setValue(key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool QtProfile::writeText(const std::string &section, const std::string &key, const std::string &value) {
    return store(settingsKey(section, key), toQString(value, cp_));
}

bool QtProfile::writeInt(const std::string &section, const std::string &key, int value) {
    return store(settingsKey(section, key), QString::number(value));
}

} // namespace platform
