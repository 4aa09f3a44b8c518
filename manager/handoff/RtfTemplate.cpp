/*
 * Produces a report from its Rich Text prototype, reading the prototype in pieces. Text between
 * '%' signs is copied, and "&name" tokens are replaced with trimmed record fields found through
 * kKeywords. The result is written with CR LF line ends in one safe write. The "&seznam_dok" token
 * is filled by documentList, which reads the document list table record by record and keeps the
 * current project's documents of a non-zero kind. fillRtfTemplate returns false without writing
 * when the prototype or the list cannot be read, and shows an error only when writing the target
 * fails.
 */
#include "manager/handoff/RtfTemplate.h"

#include "manager/handoff/TextMode.h"
#include "manager/lang/SystemReason.h"
#include "manager/lang/TextFormat.h"
#include "platform/SafeFile.h"
#include "platform/TextCase.h"

#include <cstdlib>
#include <optional>

namespace manager {

namespace {

// Pieces are parsed independently, so a "%&name%" token is replaced only when it lies within one
// piece.
constexpr std::size_t kRtfPieceLength = 255;

struct RtfKeyword {
    const char *name;
    // A member pointer, so one table entry picks the job, project or document layout from
    // whichever RtfRecords is passed in.
    const dbf::DbfTable RtfRecords::*record;
    const char *field;
};

const RtfKeyword kKeywords[] = {
    {"akce1", &RtfRecords::job, "NAZEV_1"},        {"akce2", &RtfRecords::job, "NAZEV_2"},
    {"projekt1", &RtfRecords::project, "NAZEV_1"}, {"projekt2", &RtfRecords::project, "NAZEV_2"},
    {"a_c", &RtfRecords::job, "ARCH_CISLO"},       {"v_c", &RtfRecords::document, "VYKRES_C"},
    {"z_c", &RtfRecords::job, "ZAK_CISLO"},        {"investor", &RtfRecords::job, "INVESTOR"},
    {"nazev", &RtfRecords::document, "NAZEV"},     {"vyprac", &RtfRecords::project, "PROJEKTANT"},
    {"kontrol", &RtfRecords::project, "KONTROLA"},
};

std::string fieldValue(const ManagerContext &context, const dbf::DbfTable &table, const char *field) {
    std::string value = table.value(table.fieldNumber(field));
    context.dbf().trimRight(value);
    return value;
}

// atoi gives 0 for empty or non-numeric text, so a blank DRUH_VYKR counts as kind 0 and is
// skipped.
int integerOf(const std::string &text) {
    return std::atoi(text.c_str());
}

// "\windows", a line end and one entry per document of the project whose
// kind is not 0, in file order; nullopt when the list cannot be read.
std::optional<std::string> documentList(const ManagerContext &context, const std::string &listPath,
                                        const RtfRecords &records) {
    platform::Fs::UniqueFile file = context.fs().openForReading(listPath);
    if (!file) return std::nullopt;
    dbf::DbfTable table;
    if (!context.dbf().readHeader(listPath, file.get(), table)) return std::nullopt;

    // The project numbers are compared as integers, so leading blanks or zeros in CISLO and
    // PROJEKT do not matter.
    const int project = integerOf(fieldValue(context, records.project, "CISLO"));
    std::string list = "\\windows\n";
    int number = 0;
    std::string record;
    for (std::uint32_t i = 0; i < table.recordCount; ++i) {
        const std::size_t length = static_cast<std::size_t>(table.recordLength);
        // A short read ends the list early with the entries gathered so far, instead of failing.
        if (dbf::Dbf::readBlock(record, length, file.get()) < length) break;
        context.dbf().splitRecord(record, table);
        if (integerOf(fieldValue(context, table, "PROJEKT")) != project) continue;
        if (integerOf(fieldValue(context, table, "DRUH_VYKR")) == 0) continue;
        // "%4.4s" keeps at most four characters of VYKRES_C. number counts only the listed
        // documents, so the numbering has no gaps.
        list += formatText("\\par %d.\\tab %s \\tab %4.4s", {++number, fieldValue(context, table, "NAZEV"),
                                                             fieldValue(context, table, "VYKRES_C")});
    }
    return list;
}

} // namespace

bool fillRtfTemplate(const ManagerContext &context, const std::string &prototypePath,
                     const std::string &targetPath, const std::string &documentListPath,
                     const RtfRecords &records) {
    const std::optional<std::string> prototype = context.fs().readFile(prototypePath);
    if (!prototype) return false;
    const platform::CodePage cp = context.fs().codePage();

    std::string out;
    for (const std::string &piece : readTextPieces(*prototype, kRtfPieceLength)) {
        std::size_t start = 0;
        // Using <= lets start reach piece.size(), which gives one last empty token and ends the
        // loop, so a '%' at the piece's end adds nothing.
        while (start <= piece.size()) {
            std::size_t end = piece.find('%', start);
            if (end == std::string::npos) end = piece.size();
            const std::string_view token = std::string_view(piece).substr(start, end - start);
            start = end + 1;
            // Empty tokens come from "%%" or from a '%' at either end of a piece, so every '%'
            // simply disappears.
            if (token.empty()) continue;
            if (token.front() != '&') {
                out.append(token);
                continue;
            }
            const std::string name = platform::foldCase(token.substr(1), cp);
            if (name == "seznam_dok") {
                std::optional<std::string> list = documentList(context, documentListPath, records);
                if (!list) return false;
                out += *list;
                break; // the rest of the piece is dropped
            }
            for (const RtfKeyword &keyword : kKeywords) {
                // A name that matches no entry adds nothing, so the token is dropped.
                if (name == keyword.name) out += fieldValue(context, records.*keyword.record, keyword.field);
            }
        }
    }
    int error = 0;
    // Nothing is written until every piece has been handled, so a list that cannot be read leaves
    // no partial report.
    if (platform::writeFileSafely(targetPath, toTextModeBytes(out), cp, &error)) return true;
    // The report could not be written (a full disk): told with the reason.
    context.showError(
        withReason(context.language(), context.text(TextId::FileOpenFailedInMode, {targetPath, "w"}), error),
        platform::MessageIcon::Stop);
    return false;
}

} // namespace manager
