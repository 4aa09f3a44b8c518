/*
 * Writes the job, project and document records into three line-list files for the workbook add-on.
 * recordHandoffText splits a record with a copy of its layout. It then emits the trimmed values at
 * the listed positions, after an empty first line. writeHandoff converts the line ends and writes
 * the file in one safe write. writeRecordHandoffs calls the three writers in order, stops at the
 * first failure and reports which file failed.
 */
#include "manager/handoff/RecordHandoff.h"

#include "manager/handoff/TextMode.h"
#include "platform/SafeFile.h"

namespace manager {

namespace {

// The order in which the add-on expects the fields of each record.
const std::vector<int> kJobPositions{1, 2, 5, 3, 4, 6, 7, 8, 9, 10, 11, 12};
// Entries are field numbers listed in line order: for the project, field 1 comes first, then 4,
// then 2 and 3. Reordering an entry moves a value to another line the add-on reads.
const std::vector<int> kProjectPositions{1, 4, 2, 3, 5, 6, 7, 8, 9};
const std::vector<int> kDocumentPositions{2, 3, 4, 5};

bool writeHandoff(const dbf::Dbf &dbf, const platform::Fs &fs, const std::string &tmpFolder,
                  const char *fileName, const dbf::DbfTable &layout, std::string_view record,
                  const std::vector<int> &positions) {
    const std::string text = recordHandoffText(dbf, layout, record, positions);
    return platform::writeFileSafely(platform::Fs::join(tmpFolder, fileName), toTextModeBytes(text),
                                     fs.codePage());
}

} // namespace

std::string recordHandoffText(const dbf::Dbf &dbf, const dbf::DbfTable &layout, std::string_view record,
                              const std::vector<int> &positions) {
    // The layout is copied because splitRecord fills the table it is given, so the caller's layout
    // stays unchanged between calls.
    dbf::DbfTable table = layout;
    dbf.splitRecord(record, table);
    // The leading line end makes the first value the file's second line.
    std::string text = "\n";
    for (const int position : positions) {
        std::string value = table.value(position); // empty beyond the field count
        dbf.trimRight(value);
        text += value;
        text += '\n';
    }
    return text;
}

bool writeJobHandoff(const dbf::Dbf &dbf, const platform::Fs &fs, const std::string &tmpFolder,
                     const dbf::DbfTable &jobLayout, std::string_view jobRecord) {
    return writeHandoff(dbf, fs, tmpFolder, "eqn_pr1.ini", jobLayout, jobRecord, kJobPositions);
}

bool writeProjectHandoff(const dbf::Dbf &dbf, const platform::Fs &fs, const std::string &tmpFolder,
                         const dbf::DbfTable &projectLayout, std::string_view projectRecord) {
    return writeHandoff(dbf, fs, tmpFolder, "eqn_pr2.ini", projectLayout, projectRecord, kProjectPositions);
}

bool writeDocumentHandoff(const dbf::Dbf &dbf, const platform::Fs &fs, const std::string &tmpFolder,
                          const dbf::DbfTable &documentLayout, std::string_view documentRecord) {
    return writeHandoff(dbf, fs, tmpFolder, "eqn_pr3.ini", documentLayout, documentRecord,
                        kDocumentPositions);
}

bool writeRecordHandoffs(const dbf::Dbf &dbf, const platform::Fs &fs, const std::string &tmpFolder,
                         const RecordLayouts &layouts, const DocumentContext &context,
                         std::string *failedPath) {
    // Only records the file's path; with a null failedPath the caller learns just that a write
    // failed.
    const auto failed = [&](const char *name) {
        if (failedPath) *failedPath = platform::Fs::join(tmpFolder, name);
        return false;
    };
    // Files after a failed one are not written, so they keep whatever values they held before.
    if (!writeJobHandoff(dbf, fs, tmpFolder, layouts.job, context.jobRecord)) return failed("eqn_pr1.ini");
    if (!writeProjectHandoff(dbf, fs, tmpFolder, layouts.project, context.projectRecord))
        return failed("eqn_pr2.ini");
    if (!writeDocumentHandoff(dbf, fs, tmpFolder, layouts.document, context.documentRecord))
        return failed("eqn_pr3.ini");
    return true;
}

} // namespace manager
