#include "QtTexts.h"

namespace editor {

QString qtText(std::string_view utf8, const QStringList &args) {
    const QString pattern = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    if (args.isEmpty()) return pattern;
    // One pass, so an argument that holds "%s" itself stays as it is.
    QString text;
    qsizetype next = 0;
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        if (pattern[at] == u'%' && at + 1 < pattern.size() && pattern[at + 1] == u's') {
            if (next < args.size()) text += args[next];
            ++next;
            ++at;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

} // namespace editor
