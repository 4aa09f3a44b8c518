/*
 * Builds the editor's dialect once, on first call, from the library's editor dialect with the
 * editor's error title.
 */
#include "TableDialect.h"

#include "editor/lang/GridoTexts.h"

namespace editor {

const dbf::DbfDialect &tableDialect() {
    static const dbf::DbfDialect dialect = [] {
        dbf::DbfDialect editor = dbf::DbfDialect::editor();
        editor.errorTitle = texts::text(texts::kErrorTitle);
        return editor;
    }();
    return dialect;
}

} // namespace editor
