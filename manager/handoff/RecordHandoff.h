#pragma once

#include "manager/handoff/DocumentContext.h"

#include "dbf/dbf_table.h"
#include "platform/Fs.h"

#include <string>
#include <string_view>
#include <vector>

namespace manager {

// The record hand-off files "eqn_pr1.ini" (job), "eqn_pr2.ini" (project) and
// "eqn_pr3.ini" (document) in the temporary folder. Despite the extension
// they are line lists: an empty first line, then one field value per line
// (trailing blanks removed) in a fixed order of field positions, CR LF line
// ends, the record's bytes as they are.
//
// A position beyond the table's field count writes an empty line, so every
// later value stays on the line number the add-on expects.
//
// Each call replaces the file's previous contents; false when the file could
// not be written (the caller goes on without a message).

// The file's text (with LF line ends) for a record split with `layout`.
std::string recordHandoffText(const dbf::Dbf &dbf, const dbf::DbfTable &layout, std::string_view record,
                              const std::vector<int> &positions);

bool writeJobHandoff(const dbf::Dbf &dbf, const platform::Fs &fs, const std::string &tmpFolder,
                     const dbf::DbfTable &jobLayout, std::string_view jobRecord);
bool writeProjectHandoff(const dbf::Dbf &dbf, const platform::Fs &fs, const std::string &tmpFolder,
                         const dbf::DbfTable &projectLayout, std::string_view projectRecord);
bool writeDocumentHandoff(const dbf::Dbf &dbf, const platform::Fs &fs, const std::string &tmpFolder,
                          const dbf::DbfTable &documentLayout, std::string_view documentRecord);

// The three files in the order job, project, document; true when all were
// written. The first that fails ends it, its path in `failedPath` and the
// reason in errno.
bool writeRecordHandoffs(const dbf::Dbf &dbf, const platform::Fs &fs, const std::string &tmpFolder,
                         const RecordLayouts &layouts, const DocumentContext &context,
                         std::string *failedPath = nullptr);

} // namespace manager
