#pragma once

#include "platform/CodePage.h"

#include <QString>
#include <string>
#include <string_view>

namespace platform {

// Code-page bytes to and from Qt's strings: the boundary between the core's
// texts and the widgets, settings and process arguments.
inline QString toQString(std::string_view bytes, CodePage cp) {
    const std::string utf8 = toUtf8(bytes, cp);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string fromQString(const QString &text, CodePage cp) {
    const QByteArray utf8 = text.toUtf8();
    return toCodePage(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), cp);
}

} // namespace platform
