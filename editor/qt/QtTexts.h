#pragma once

#include <QString>
#include <QStringList>

#include <string_view>

namespace editor {

// A text of the editor's catalogue (editor/lang/GridoTexts.h) for a widget,
// its "%s" placeholders filled in order with `args`.
QString qtText(std::string_view utf8, const QStringList &args = {});

} // namespace editor
