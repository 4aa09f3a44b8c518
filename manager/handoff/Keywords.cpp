/*
 * Resolves template keywords to texts for the hand-off files. Each function first folds the
 * keyword's case with the code page, so matching against the lower-case names ignores case. A
 * keyword a function does not know gives nullopt. resolvePathKeyword yields folders,
 * resolveDocumentKeyword yields values of the opened document, and both fall back to the three
 * settings keywords; dataTableName names the project's tables for resolveDocumentKeyword.
 */
#include "manager/handoff/Keywords.h"

#include "manager/catalogue/DataTables.h"

#include "manager/lang/TextFormat.h"
#include "platform/Fs.h"
#include "platform/TextCase.h"

#include <array>

namespace manager {

namespace {

using platform::Fs;

struct TableNameForm {
    std::string_view keyword;
    // Example with job code "ABC" and project 7: "fileproj" gives ABC_proj.dbf and "filepos" gives
    // ABC_i007.dbf, the number padded to three digits.
    std::string_view form; // job code, project number (when the form has a number)
};

// The table names that are keywords besides the project's data tables, whose
// names the catalogue builds (dataTableFileName).
constexpr std::array kTableNameForms{
    TableNameForm{"fileproj", "%s_proj.dbf"},
    TableNameForm{"filepos", "%s_i%03d.dbf"},
};

// The settings that are keywords of both tables.
std::optional<std::string> settingKeyword(const std::string &key, const Settings &settings) {
    if (key == "verzegrafiky") return settings.cadFlavour;
    if (key == "jazykovaverze") return settings.languageCode;
    if (key == "jazykovaverzedetailne") return settings.detailedLanguage;
    return std::nullopt;
}

} // namespace

std::optional<std::string> resolvePathKeyword(std::string_view keyword, const Settings &settings,
                                              std::string_view jobCode, platform::CodePage cp) {
    const std::string key = platform::foldCase(keyword, cp);
    const std::string &system = settings.pathMain;
    // Three keywords give the system folder itself. The five subfolders are joined using the
    // folded key, so "VPROG" gives <pathMain>/vprog.
    if (key == "main" || key == "eqn" || key == "vqn") return system;
    if (key == "drawings") return Fs::join(settings.pathWorking, std::string(jobCode));
    if (key == "project") return settings.pathProject;
    if (key == "stru") return settings.structureFolder;
    if (key == "data") return settings.pathData;
    if (key == "tmp") return settings.pathTmp;
    if (key == "all" || key == "vprog" || key == "vzna" || key == "vele" || key == "vro") {
        return Fs::join(system, key);
    }
    // The settings keywords are tried last, so a folder keyword with the same name would take
    // precedence.
    return settingKeyword(key, settings);
}

std::optional<std::string> dataTableName(std::string_view keyword, std::string_view jobCode,
                                         int projectNumber, platform::CodePage cp) {
    const std::string key = platform::foldCase(keyword, cp);
    for (const TableNameForm &form : kTableNameForms) {
        // The two fixed forms are tried before the catalogue's data table names, so they win if
        // dataTableFileName also knew these keywords.
        if (key == form.keyword) return formatText(form.form, {jobCode, projectNumber});
    }
    return dataTableFileName(key, jobCode, projectNumber);
}

std::optional<DocumentKeywordValue> resolveDocumentKeyword(std::string_view keyword, const Settings &settings,
                                                           const DocumentContext &context,
                                                           platform::CodePage cp) {
    const std::string key = platform::foldCase(keyword, cp);
    // same gives both parts the same text. Table keywords differ: the first part is the full path
    // under <pathProject>/<jobCode> and the second is the bare file name.
    const auto same = [](std::string text) { return DocumentKeywordValue{text, text}; };
    const std::string letter(1, settings.professionLetter());

    if (key == "kodakce") return same(context.jobCode);
    if (key == "cisloproj") return same(formatText("%d", {context.projectNumber}));
    if (auto name = dataTableName(key, context.jobCode, context.projectNumber, cp)) {
        const std::string jobFolder = Fs::join(settings.pathProject, context.jobCode);
        return DocumentKeywordValue{Fs::join(jobFolder, *name), *name};
    }
    // With job "ABC", letter "X" and drawing "0101", FILEDRAW gives ABCX0101. FILEBAK with
    // document number "12" gives ABCX_12.
    if (key == "filedraw") return same(context.jobCode + letter + context.drawingNumber);
    if (key == "filebak") return same(context.jobCode + letter + "_" + context.documentNumber);
    if (auto value = settingKeyword(key, settings)) return same(*value);
    return std::nullopt;
}

} // namespace manager
