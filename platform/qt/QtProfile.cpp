/*
 * Reads and writes a hand-editable INI file as a list of text lines. Every read loads the file
 * again, find() locates a key's line and the end of its section, and store() edits the line list
 * before writing it back whole. Between beginBatch() and endBatch() the list lives in batch_,
 * store() only edits it there, and endBatch() writes it once. Files are decoded as UTF-8 or,
 * failing that, in the code page. They are always written as UTF-8, keeping the line-end style
 * that was found.
 */
#include "QtProfile.h"

#include "QtCodePage.h"

#include "platform/Fs.h"
#include "platform/SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>

namespace platform {
namespace {

// The name of a "[section]" line; a null string for other lines.
QString sectionOf(const QString &line) {
    const QString trimmed = line.trimmed();
    // Example: "  [ Main ]  " gives "Main"; the blanks inside the brackets are trimmed as well as
    // those outside.
    if (trimmed.size() < 2 || !trimmed.startsWith('[') || !trimmed.endsWith(']')) return {};
    return trimmed.mid(1, trimmed.size() - 2).trimmed();
}

// Splits a "key=value" line; false for comments and lines without a key.
bool splitEntry(const QString &line, QString *key, qsizetype *valueStart) {
    const QString trimmed = line.trimmed();
    // A '[' line that sectionOf rejected (such as "[abc") is not an entry either, nor is a comment
    // line, even when it holds a '='.
    if (trimmed.startsWith(';') || trimmed.startsWith('#') || trimmed.startsWith('[')) return false;
    // The key ends at the first '=' of the untrimmed line, so valueStart indexes the line as
    // stored and the value keeps its leading blanks: in "  Key = a=b" the key is "Key" and the
    // value " a=b".
    const qsizetype equals = line.indexOf('=');
    if (equals < 0) return false;
    *key = line.left(equals).trimmed();
    *valueStart = equals + 1;
    return !key->isEmpty();
}

bool sameName(const QString &a, const QString &b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Where a key stands: the line of its entry, or -1; and the line after the
// last entry of its section (-1 when the section is missing).
struct Place {
    qsizetype entry = -1;
    qsizetype sectionEnd = -1;
    qsizetype valueStart = 0;
};

// Works in one pass over the lines. A header turns inSection on only when its name matches, and
// the next header after a matching section stops the scan. sectionEnd starts just after that
// header and moves past each entry, so comments and blank lines trailing the section stay after
// the insertion point.
Place find(const QStringList &lines, const QString &section, const QString &key) {
    Place place;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString name = sectionOf(lines[i]);
        if (!name.isNull()) {
            // Only the first section of a name counts, as for keys.
            if (inSection) break;
            inSection = sameName(name, section) && place.sectionEnd < 0;
            if (inSection) place.sectionEnd = i + 1;
            continue;
        }
        if (!inSection) continue;
        QString entryKey;
        qsizetype valueStart = 0;
        if (!splitEntry(lines[i], &entryKey, &valueStart)) continue;
        // Example: for lines "[A]", "x=1", "; note", "[B]" and key A/y, sectionEnd is 1 at the
        // header and 2 after "x=1". The comment leaves it there and "[B]" stops the scan, so a new
        // "y=" line goes in at index 2, before the comment.
        place.sectionEnd = i + 1;
        // Only the first matching key is taken; later duplicates are still scanned, but only to
        // push sectionEnd further.
        if (place.entry < 0 && sameName(entryKey, key)) {
            place.entry = i;
            place.valueStart = valueStart;
        }
    }
    return place;
}

} // namespace

QtProfile::QtProfile(CodePage cp, const QString &organisation, const QString &application)
    : cp_(cp),
      path_(QSettings(QSettings::NativeFormat, QSettings::UserScope, organisation, application).fileName()) {}

QtProfile QtProfile::atPath(CodePage cp, QString path) {
    return QtProfile(cp, std::move(path), true);
}

QStringList QtProfile::readLines(bool *crlf) const {
    QFile file(path_);
    // A missing or unreadable file reads as no lines, so reads give nullopt and the first write
    // creates the file.
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray bytes = file.readAll();
    // The UTF-8 byte order mark is dropped so that it does not become part of the first line's
    // text.
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    // One invalid UTF-8 sequence anywhere makes the whole file be decoded again in the code page;
    // decoding is never mixed line by line.
    if (utf8.hasError())
        text = toQString(std::string_view(bytes.constData(), std::size_t(bytes.size())), cp_);
    // Only whether any CRLF appears is noted, so a file with mixed line ends is written back with
    // CRLF throughout.
    if (crlf) *crlf = text.contains(QLatin1String("\r\n"));
    QStringList lines = text.split('\n');
    // The line end of the last line leaves an empty piece behind it.
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    for (QString &line : lines)
        if (line.endsWith('\r')) line.chop(1);
    return lines;
}

std::optional<std::string> QtProfile::readText(const std::string &section, const std::string &key) const {
    const QStringList lines = readLines();
    const Place place = find(lines, toQString(section, cp_), toQString(key, cp_));
    if (place.entry < 0) return std::nullopt;
    // The value is everything from valueStart to the end of the line, blanks included.
    return fromQString(lines[place.entry].mid(place.valueStart), cp_);
}

std::optional<int> QtProfile::readInt(const std::string &section, const std::string &key) const {
    const std::optional<std::string> text = readText(section, key);
    if (!text) return std::nullopt;
    bool ok = false;
    // Reading the code-page bytes as Latin-1 is enough here, because toInt succeeds only on ASCII
    // digits with an optional sign; a number beyond the range of int also gives nullopt.
    const int value = QString::fromLatin1(text->c_str()).trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return value;
}

bool QtProfile::store(const QString &section, const QString &key, const QString &value) {
    // Refused before anything is read or written. A line break would split the entry into two
    // lines, and a '=' in the key would move where the key ends on the next read. A blank key
    // could never be found again.
    if (value.contains('\n') || value.contains('\r') || key.contains('=') || key.trimmed().isEmpty())
        return false;
    bool crlf = false;
    // In a batch, the edit goes to the copy held in batch_ and keeps that copy's line-end style;
    // the file is not touched.
    QStringList lines = batch_ ? batch_->lines : readLines(&crlf);
    if (batch_) crlf = batch_->crlf;
    const Place place = find(lines, section, key);
    if (place.entry >= 0) {
        // Only the value part changes; the key as it stands in the file, with its letter case and
        // its blanks before '=', is kept.
        lines[place.entry] = lines[place.entry].left(place.valueStart) + value;
    } else if (place.sectionEnd >= 0) {
        lines.insert(place.sectionEnd, key + '=' + value);
    } else {
        // A missing section is appended at the end of the file, together with its entry.
        lines << '[' + section + ']' << key + '=' + value;
    }
    if (batch_) {
        batch_->lines = lines;
        return true;
    }
    return writeLines(lines, crlf);
}

// Through the safe-write helper: a failed write leaves the file as it was.
bool QtProfile::writeLines(const QStringList &lines, bool crlf) const {
    // The folder is created first so that the first write of a new settings file can succeed;
    // paths go to the file system in their native encoding through QFile::encodeName.
    if (!Fs::createNativeFolder(QFile::encodeName(QFileInfo(path_).absolutePath()).toStdString()))
        return false;
    const QString lineEnd = crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    // Every line ends with the chosen line end, the last one included.
    const QByteArray bytes = (lines.join(lineEnd) + lineEnd).toUtf8();
    SafeFile file(std::filesystem::path(QFile::encodeName(path_).toStdString()));
    // commit() is called only after the whole text was written.
    return file.write(std::string_view(bytes.constData(), std::size_t(bytes.size()))) && file.commit();
}

void QtProfile::beginBatch() {
    Batch batch;
    // The file is read once here and store() then works on this copy, so endBatch() writes this
    // copy over whatever the file holds by then.
    batch.lines = readLines(&batch.crlf);
    batch_ = std::move(batch);
}

bool QtProfile::endBatch() {
    if (!batch_) return true;
    // batch_ is cleared before writing, so even a failed write ends the batch and its changes are
    // lost; endBatch() without beginBatch() returns true.
    const Batch batch = std::move(*batch_);
    batch_.reset();
    return writeLines(batch.lines, batch.crlf);
}

bool QtProfile::writeText(const std::string &section, const std::string &key, const std::string &value) {
    return store(toQString(section, cp_), toQString(key, cp_), toQString(value, cp_));
}

std::string QtProfile::location() const {
    return fromQString(path_, cp_);
}

bool QtProfile::writeInt(const std::string &section, const std::string &key, int value) {
    return store(toQString(section, cp_), toQString(key, cp_), QString::number(value));
}

} // namespace platform
