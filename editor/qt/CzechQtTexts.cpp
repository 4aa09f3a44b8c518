/*
 * Answers Qt's lookups of "Cancel" and "&Cancel" with the catalogue's UTF-8 Cancel text. Every
 * other text gets an empty answer, which leaves it to Qt's translation.
 */
#include "CzechQtTexts.h"

#include "editor/core/EditorTexts.h"

#include <cstring>

namespace editor {

QString CzechQtTexts::translate(const char *, const char *sourceText, const char *, int) const {
    if (sourceText && (std::strcmp(sourceText, "Cancel") == 0 || std::strcmp(sourceText, "&Cancel") == 0))
        return QString::fromUtf8(texts::kCancelButton.data(),
                                 static_cast<qsizetype>(texts::kCancelButton.size()));
    return {};
}

} // namespace editor
