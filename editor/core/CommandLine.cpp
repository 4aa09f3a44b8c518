/*
 * Parses the program's arguments and runs the modes that need no window: help, version, CSV export
 * and CSV import. Code-page options are removed from the arguments first, wherever they stand, so
 * the mode is whatever argument comes first after them. runCommandLine dispatches on that argument
 * and sets handled only when it ran a mode or rejected the options. The export and import helpers
 * convert their paths from UTF-8 to Windows-1250 before any file work and report through a
 * ConsoleUi on the error stream.
 */
#include "CommandLine.h"

#include "ConsoleUi.h"
#include "TableCsvExport.h"
#include "TableCsvImport.h"

#include "platform/CodePage.h"
#include "platform/Fs.h"

#include <filesystem>
#include <optional>

#ifndef GRIDO_VERSION
// Used when the build defines no version.
#define GRIDO_VERSION "unknown"
#endif

namespace editor {

namespace {

constexpr platform::CodePage kCodePage = platform::CodePage::Windows1250;

// Exit statuses: 1 when the work was refused or failed, 2 for a malformed command line; 0 is
// success.
constexpr int kRefused = 1;
constexpr int kWrongUsage = 2;

constexpr const char *kProgram = "Grido";

constexpr const char *kHelp =
    "Usage: Grido [CODE PAGE OPTIONS] [TABLE]\n"
    "       Grido [CODE PAGE OPTIONS] --to-csv TABLE [OUTPUT]\n"
    "       Grido [CODE PAGE OPTIONS] --from-csv CSV TABLE\n"
    "       Grido --help | --version\n"
    "\n"
    "Without a mode Grido opens the table (a dBASE III file) in its window.\n"
    "\n"
    "  --code-page NAME         the code page of the tables' texts, whatever their\n"
    "                           headers name: windows-1250 (Central European) or\n"
    "                           windows-1252 (Western European).\n"
    "  --default-code-page NAME the code page of tables whose header names none\n"
    "                           (windows-1250 unless given). A header that names\n"
    "                           its code page (byte 29) is read in it.\n"
    "                           Texts are never converted in the table itself: the\n"
    "                           code page says which letters its bytes are.\n"
    "  --to-csv TABLE [OUTPUT]  writes the table as CSV in UTF-8: a line of field\n"
    "                           names, then one line per record; texts as the\n"
    "                           editor shows them, numbers without the blanks that\n"
    "                           align them (a spreadsheet reads them as numbers);\n"
    "                           lines end with CR LF. Without OUTPUT, or with \"-\",\n"
    "                           the CSV goes to standard output.\n"
    "  --from-csv CSV TABLE     replaces the records of TABLE, keeping its fields,\n"
    "                           by the rows of CSV (UTF-8, comma separated, first\n"
    "                           line the column names, matched to field names\n"
    "                           without regard to case). Fields without a column\n"
    "                           get empty values; an empty number stays blank;\n"
    "                           numbers are rounded to the field's decimals.\n"
    "                           Nothing is written when a value does not fit the\n"
    "                           table: the reason names its line and column.\n"
    "                           Refused while the table is open in an editor.\n"
    "  --help                   shows this text.\n"
    "  --version                shows the version.\n"
    "\n"
    "Exit status: 0 done, 1 refused or failed, 2 wrong command line.\n";

constexpr std::string_view kCodePageOption = "--code-page";
constexpr std::string_view kDefaultCodePageOption = "--default-code-page";

// Returns the path in the code page, or nothing after reporting that some character has no
// equivalent there; the caller then refuses with status 1.
std::optional<std::string> codePagePath(const std::string &utf8, std::ostream &err) {
    if (!platform::isRepresentable(utf8, kCodePage)) {
        err << kProgram << ": the path " << utf8 << " cannot be written in "
            << platform::codePageName(kCodePage) << '\n';
        return std::nullopt;
    }
    return platform::toCodePage(utf8, kCodePage);
}

int wrongUsage(std::ostream &err, const std::string &why) {
    err << kProgram << ": " << why << "\nTry 'Grido --help'.\n";
    return kWrongUsage;
}

// Uses the error_code overload of std::filesystem::equivalent, which returns false instead of
// throwing when a path does not exist, so an output file that is not there yet counts as
// different.
bool sameFile(const std::string &first, const std::string &second) {
    const platform::Fs fs(kCodePage);
    std::error_code error;
    return std::filesystem::equivalent(fs.nativePath(first), fs.nativePath(second), error);
}

int toCsv(const std::vector<std::string> &args, const TableCodePage &codePages, std::ostream &out,
          std::ostream &err) {
    // args[0] is the mode itself, so the table is args[1] and the optional output is args[2].
    if (args.size() < 2 || args.size() > 3)
        return wrongUsage(err, "--to-csv takes a table and an optional output file");
    const std::optional<std::string> table = codePagePath(args[1], err);
    if (!table) return kRefused;
    ConsoleUi ui(err, kCodePage);
    TableCsvExport exporter(ui, kCodePage);
    exporter.setCodePages(codePages);
    // "-" names standard output, as for most command-line tools.
    if (args.size() == 2 || args[2] == "-") {
        if (!exporter.write(*table, out)) {
            err << kProgram << ": the CSV text could not be written completely\n";
            return kRefused;
        }
        return 0;
    }
    const std::optional<std::string> output = codePagePath(args[2], err);
    if (!output) return kRefused;
    // Refused so that the export cannot overwrite the table it is reading.
    if (sameFile(*table, *output)) {
        err << kProgram << ": the output file " << args[2] << " is the table itself\n";
        return kRefused;
    }
    if (!exporter.writeFile(*table, *output)) {
        err << kProgram << ": the CSV file " << args[2] << " was not written\n";
        return kRefused;
    }
    return 0;
}

int fromCsv(const std::vector<std::string> &args, const TableCodePage &codePages, std::ostream &err) {
    if (args.size() != 3) return wrongUsage(err, "--from-csv takes a CSV file and a table");
    const std::optional<std::string> csv = codePagePath(args[1], err);
    // The table path is converted only when the CSV path was, so at most one unrepresentable-path
    // message is printed.
    const std::optional<std::string> table = csv ? codePagePath(args[2], err) : std::nullopt;
    if (!csv || !table) return kRefused;
    ConsoleUi ui(err, kCodePage);
    TableCsvImport importer(ui, kCodePage);
    importer.setCodePages(codePages);
    if (!importer.run(*csv, *table)) {
        // tableWritten tells whether the importer had already written the table when it failed,
        // which changes the wording of the report.
        err << kProgram << ": " << args[2] << (importer.tableWritten() ? " imported, but " : " not changed: ")
            << importer.message() << '\n';
        return kRefused;
    }
    return 0;
}

} // namespace

bool takeCodePageOptions(std::vector<std::string> &args, TableCodePage &codePages, std::string &error) {
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &argument = args[i];
        std::string_view option;
        // Matches the bare option or the option followed by '='; neither name followed by '=' is a
        // prefix of the other, so at most one matches.
        for (const std::string_view name : {kCodePageOption, kDefaultCodePageOption}) {
            if (argument == name || argument.rfind(std::string(name) + "=", 0) == 0) option = name;
        }
        if (option.empty()) {
            rest.push_back(argument);
            continue;
        }
        std::string value;
        // For "--code-page=windows-1252" the value is the text after the '='; for the bare option
        // the next argument is consumed as the value, even if it starts with dashes.
        if (argument.size() > option.size())
            value = argument.substr(option.size() + 1);
        else if (i + 1 < args.size())
            value = args[++i];
        else {
            error = std::string(option) + " needs a code page";
            return false;
        }
        const std::optional<platform::CodePage> cp = TableCodePage::fromName(value);
        if (!cp) {
            error = "unknown code page \"" + value + "\" (windows-1250 or windows-1252)";
            return false;
        }
        // --code-page sets the optional chosen page, while --default-code-page sets only the
        // fallback.
        if (option == kCodePageOption)
            codePages.chosen = cp;
        else
            codePages.fallback = *cp;
    }
    // Reached only when every option parsed; on an error, args are left as given.
    args = std::move(rest);
    return true;
}

WindowArguments windowArguments(std::vector<std::string> args) {
    WindowArguments arguments;
    std::string error;
    // A bad option here falls back to the default code pages, since runCommandLine reports the
    // same error with handled set.
    if (!takeCodePageOptions(args, arguments.codePages, error)) arguments.codePages = TableCodePage();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &argument = args[i];
        // Empty arguments and switches are skipped, so the first argument that does not start with
        // '-' is taken as the path.
        if (argument.empty() || argument.front() == '-') continue;
        if (argument.front() != '"') {
            arguments.tablePath = argument;
            break;
        }
        // A quoted path cut at its blanks: join the pieces up to the closing quote.
        std::string path = argument.substr(1);
        // For the pieces "C:\My and Tables\a.dbf" the path grows to C:\My Tables\a.dbf" and the
        // quote is then dropped; an unclosed quote takes every remaining argument.
        for (std::size_t j = i + 1; (path.empty() || path.back() != '"') && j < args.size(); ++j)
            path += ' ' + args[j];
        if (!path.empty() && path.back() == '"') path.pop_back();
        arguments.tablePath = path;
        break;
    }
    return arguments;
}

int runCommandLine(const std::vector<std::string> &givenArgs, std::ostream &out, std::ostream &err,
                   bool &handled) {
    handled = false;
    std::vector<std::string> args = givenArgs;
    TableCodePage codePages;
    std::string error;
    if (!takeCodePageOptions(args, codePages, error)) {
        handled = true;
        return wrongUsage(err, error);
    }
    // With no arguments left, the window starts with no table named.
    if (args.empty()) return 0;
    const std::string &mode = args.front();
    if (mode == "--help") {
        handled = true;
        out << kHelp;
        return 0;
    }
    if (mode == "--version") {
        handled = true;
        out << kProgram << ' ' << GRIDO_VERSION << '\n';
        return 0;
    }
    if (mode == "--to-csv") {
        handled = true;
        return toCsv(args, codePages, out, err);
    }
    if (mode == "--from-csv") {
        handled = true;
        return fromCsv(args, codePages, err);
    }
    // Any other first argument is left to the window, which takes it as the table path.
    return 0;
}

} // namespace editor
