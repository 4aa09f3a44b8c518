/*
 * Builds the calculation program's header file. palkoHeaderPath derives the header's path from the
 * document's path. palkoHeaderText reads fields of the already split job and project records into
 * lines. writePalkoHeader joins the two, converts the text to text-mode bytes and writes it in one
 * safe write, showing an error naming the path if that fails.
 */
#include "manager/handoff/PalkoHeader.h"

#include "manager/handoff/TextMode.h"
#include "manager/lang/TextFormat.h"
#include "platform/SafeFile.h"

namespace manager {

namespace {

// The job block takes seven lines and the project block follows these twelve, so changing this
// count moves PROJEKTANT and KONTROLA to other line numbers.
constexpr int kBlankLinesInMiddle = 12;

std::string line(const dbf::Dbf &dbf, const dbf::DbfTable &table, const char *field) {
    std::string value = table.value(table.fieldNumber(field));
    dbf.trimRight(value);
    return value + '\n';
}

} // namespace

std::string palkoHeaderPath(const std::string &documentPath) {
    // Only the last '/' counts, so an extension is looked for in the final name alone.
    const std::size_t nameStart =
        documentPath.rfind('/') == std::string::npos ? 0 : documentPath.rfind('/') + 1;
    const std::size_t dot = documentPath.rfind('.');
    // A dot before the name start belongs to a folder: "/a.b/doc" gives "/a.b/doc.had", while
    // "/a/doc.rtf" gives "/a/doc.had".
    const bool hasExtension = dot != std::string::npos && dot >= nameStart;
    return (hasExtension ? documentPath.substr(0, dot) : documentPath) + ".had";
}

std::string palkoHeaderText(const dbf::Dbf &dbf, const dbf::DbfTable &job, const dbf::DbfTable &project) {
    std::string text;
    text += line(dbf, job, "NAZEV_1");
    text += line(dbf, job, "NAZEV_2");
    text += line(dbf, project, "NAZEV_1");
    text += line(dbf, project, "NAZEV_2");
    text += line(dbf, job, "INVESTOR");
    text += line(dbf, job, "ZAK_CISLO");
    text += line(dbf, job, "ARCH_CISLO");
    text += std::string(kBlankLinesInMiddle, '\n');
    text += line(dbf, project, "PROJEKTANT");
    text += line(dbf, project, "KONTROLA");
    text += '\n';
    return text;
}

bool writePalkoHeader(const ManagerContext &context, const std::string &documentPath,
                      const dbf::DbfTable &job, const dbf::DbfTable &project) {
    const std::string path = palkoHeaderPath(documentPath);
    const std::string bytes = toTextModeBytes(palkoHeaderText(context.dbf(), job, project));
    if (platform::writeFileSafely(path, bytes, context.fs().codePage())) return true;
    context.showError(TextId::FileOpenFailed, {path});
    return false;
}

} // namespace manager
