#pragma once

#include "dbf/DbfDialect.h"

namespace editor {

// The DBF library's limits and texts for the editor's tables (4096/128/64),
// its error boxes titled with the editor's own title.
const dbf::DbfDialect &tableDialect();

} // namespace editor
