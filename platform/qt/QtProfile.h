#pragma once

#include "platform/CodePage.h"
#include "platform/Profile.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// The project manager's settings file, on Linux
// "$XDG_CONFIG_HOME/Kolbin 92/TresslaRuvane.conf": the place where Qt's native
// settings of the organisation "Kolbin 92" and the application
// "TresslaRuvane" live, so QSettings::setPath moves it as it moves them.
//
// The file is meant to be edited by hand, so it is read and written by our
// own rules rather than Qt's (which reads an unquoted comma as a list and
// eats backslashes and quotes):
// - "[section]" lines; "key=value" lines, where the key is the text before
//   the first '=' without the blanks around it and the value is everything
//   after that '=' up to the line end, exactly as typed: blanks, commas,
//   backslashes and quotes included;
// - section and key names are compared without regard to letter case, and
//   where a key occurs twice the first counts;
// - every other line (comments, blank lines) is kept as it is when a value
//   is written; a written value replaces the value part of its line, or is
//   added after the last entry of its section;
// - the file is UTF-8; one that is not valid UTF-8 (saved by an editor in
//   the program's code page) is read in the code page.
// Texts are converted between the program's code page and Unicode here.
class QtProfile : public Profile {
public:
    // The settings file of the organisation and application (see above).
    explicit QtProfile(CodePage cp, const QString &organisation = QStringLiteral("Kolbin 92"),
                       const QString &application = QStringLiteral("TresslaRuvane"));
    // A settings file at a path of its own.
    static QtProfile atPath(CodePage cp, QString path);

    const QString &filePath() const { return path_; }

    // Missing key: nullopt; a key present with an empty value: "".
    std::optional<std::string> readText(const std::string &section, const std::string &key) const override;
    // Missing key or a value that is not a whole number (blanks around it
    // allowed): nullopt.
    std::optional<int> readInt(const std::string &section, const std::string &key) const override;
    // True when the value reached the file (written completely, then put in
    // place of the old one). A value with a line break cannot be stored and
    // changes nothing.
    bool writeText(const std::string &section, const std::string &key, const std::string &value) override;
    bool writeInt(const std::string &section, const std::string &key, int value) override;
    // The file's path in the program's code page.
    std::string location() const override;
    // Between the two, writes change the file's text in memory only; the
    // file is written once, by endBatch().
    void beginBatch() override;
    bool endBatch() override;

private:
    QtProfile(CodePage cp, QString path, bool) : cp_(cp), path_(std::move(path)) {}

    QStringList readLines(bool *crlf = nullptr) const;
    bool store(const QString &section, const QString &key, const QString &value);
    bool writeLines(const QStringList &lines, bool crlf) const;

    struct Batch {
        QStringList lines;
        bool crlf = false;
    };

    CodePage cp_;
    QString path_;
    std::optional<Batch> batch_;
};

} // namespace platform
