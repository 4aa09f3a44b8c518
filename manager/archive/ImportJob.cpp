#include "ImportJob.h"

#include "manager/archive/FileTransfer.h"
#include "manager/archive/OldConfiguration.h"
#include "manager/archive/ProjectListUpgrade.h"
#include "manager/catalogue/CatalogueNames.h"
#include "manager/catalogue/CatalogueOperations.h"
#include "manager/catalogue/CatalogueTables.h"
#include "manager/catalogue/FileNameCheck.h"
#include "manager/catalogue/OperationSupport.h"
#include "manager/catalogue/RowPickerModel.h"
#include "manager/lang/SystemReason.h"
#include "manager/lang/TextFormat.h"

#include "platform/TextCase.h"
#include "platform/TextTrim.h"

#include <array>
#include <cerrno>
#include <cstdio>

namespace manager {
namespace {

using platform::Fs;

// The fields of the old job list that go into the new job unchanged (KOD
// goes too, changed).
constexpr std::array kTakenFields = {
    CatalogueField::Cislo,    CatalogueField::Nazev1,   CatalogueField::Nazev2,    CatalogueField::Okres,
    CatalogueField::Obec,     CatalogueField::ZakCislo, CatalogueField::ArchCislo, CatalogueField::OdpProj,
    CatalogueField::Investor, CatalogueField::Stupen};

// The upper-case form of a code-page text: each byte becomes the byte whose
// lower-case form it is, so the accented letters of the code page change too.
std::string toUpperCase(std::string_view text, platform::CodePage cp) {
    std::array<char, 256> upper{};
    for (int c = 0; c < 256; ++c)
        upper[static_cast<std::size_t>(c)] = static_cast<char>(c);
    for (int c = 255; c >= 0; --c) {
        const char lower = platform::foldCase(static_cast<char>(c), cp);
        if (lower != static_cast<char>(c)) upper[static_cast<unsigned char>(lower)] = static_cast<char>(c);
    }
    std::string result(text);
    for (char &c : result)
        c = upper[static_cast<unsigned char>(c)];
    return result;
}

std::string numberedName(const char *form, int number) {
    char name[32];
    std::snprintf(name, sizeof name, form, number);
    return name;
}

// The old folders named by the configuration beside the chosen old program;
// nullopt after the message.
std::optional<OldFolders> oldFoldersBeside(Catalogue &catalogue, const std::string &oldProgram) {
    const std::string programFolder = splitFilePattern(oldProgram).folder;
    const auto config = findOldConfiguration(catalogue.context().fs(), programFolder);
    if (!config) {
        catalogue.context().showError(TextId::OldConfigurationMissing);
        return std::nullopt;
    }
    auto folders = readOldConfiguration(catalogue.context().fs(), *config, programFolder);
    if (!folders) catalogue.context().showError(TextId::ProjectFolderNotFound);
    return folders;
}

// Puts the picked row of the old job list into the job layout. The layout is
// emptied first, so no value of another job reaches the new one.
void prefillJobLayout(Catalogue &catalogue, const NamedValues &row) {
    CatalogueLayout &layout = catalogue.jobLayout();
    layout.clearValues();
    const platform::CodePage cp = catalogue.context().codePage();
    for (const auto &[name, value] : row) {
        if (platform::equalsIgnoringCase(name, catalogueFieldName(CatalogueField::Kod), cp)) {
            layout.setValue(CatalogueField::Kod, "_" + toUpperCase(platform::trim(value, " "), cp));
            continue;
        }
        for (CatalogueField field : kTakenFields)
            if (platform::equalsIgnoringCase(name, catalogueFieldName(field), cp))
                layout.setValue(field, value);
    }
}

// Copies the old job's tables, drawings and other files into the new job's
// folders. A copy that fails is skipped and its source listed in the result
// (a missing old table is no failure: the job simply has none).
std::vector<std::string> copyOldJobFiles(Catalogue &catalogue, const OldFolders &old,
                                         const std::string &jobCode, int jobNumber, ProgressSink &progress) {
    const Fs &fs = catalogue.context().fs();
    FileTransfer transfer(fs, progress);
    const std::string working = catalogue.workingJobFolder(jobCode);
    catalogue.createFolder(working);
    catalogue.createFolder(catalogue.jobFolder(jobCode));

    const std::string oldCode = jobCode.substr(1);
    const std::vector<std::string> drawings =
        fs.list(old.drawings, "EL" + oldCode + "*.*", Fs::EntryKind::Files);
    const TransferStep others =
        transfer.plan(Fs::join(old.project, jobCode + "*.*"), Fs::join(catalogue.jobFolder(jobCode), "*.*"));
    progress.begin(2 + drawings.size() + others.names.size());

    const std::pair<std::string, std::string> tables[] = {
        {numberedName("_do_%04d.dbf", jobNumber), catalogue.documentListPath(jobCode)},
        {numberedName("_pr_%04d.dbf", jobNumber), catalogue.projectListPath(jobCode)}};
    std::vector<std::string> notCopied;
    for (const auto &[oldName, newPath] : tables) {
        const std::string source = Fs::join(old.project, oldName);
        if (!transfer.copyFile(source, newPath) && fs.fileExists(source)) notCopied.push_back(source);
        progress.advance(oldName);
    }
    // "ELAB012.dwg" of the old job AB becomes "_ABI012.dwg".
    const std::string prefix = jobCode + std::string(1, catalogue.context().settings().professionLetter());
    for (const std::string &name : drawings) {
        const std::string newName = prefix + name.substr(std::min<std::size_t>(4, name.size()));
        const std::string source = Fs::join(old.drawings, name);
        if (isSafeFileNamePart(newName) && !transfer.copyFile(source, Fs::join(working, newName)))
            notCopied.push_back(source);
        progress.advance(name);
    }
    const TransferResult rest = transfer.copy(others);
    notCopied.insert(notCopied.end(), rest.notCopied.begin(), rest.notCopied.end());
    progress.end();
    return notCopied;
}

// One message with every file the import could not copy (a full disk, a
// folder that cannot be written), so the user knows what the new job lacks.
void reportFilesNotCopied(Catalogue &catalogue, const std::vector<std::string> &notCopied) {
    if (notCopied.empty()) return;
    std::string list;
    for (const std::string &path : notCopied)
        list += (list.empty() ? "" : "\n") + path;
    catalogue.context().showError(TextId::FilesNotCopied, {list});
}

// The old project list that could not be given its kind field: the DBF
// library's message for a table that cannot be written, with the reason.
void reportUpgradeFailure(Catalogue &catalogue, const std::string &path, int error) {
    const dbf::DbfDialect &dialect = catalogue.context().dbf().dialect();
    catalogue.context().dbfHost().showError(
        dialect.errorTitle, withReason(catalogue.context().language(),
                                       dbf::formatMessage(dialect.openFailed, {path, "w+b"}), error));
}

} // namespace

bool importJob(Catalogue &catalogue, CatalogueDialogs &dialogs, ProgressSink &progress) {
    platform::FileDialogRequest request;
    request.filter = catalogue.context().text(TextId::OldProgramFileFilter);
    request.initialPath = "*.exe";
    request.defaultSuffix = "exe";
    const auto oldProgram = catalogue.context().ui().openFileName(request);
    if (!oldProgram) return false;
    const auto old = oldFoldersBeside(catalogue, *oldProgram);
    if (!old) return false;

    RowPickerModel picker(catalogue, Fs::join(old->project, "_project.dbf"));
    if (!dialogs.runRowPicker(picker)) return false;
    CatalogueLayout &layout = catalogue.jobLayout();
    if (!ensureLayout(catalogue, layout, catalogue.jobListTemplatePath())) return false;
    prefillJobLayout(catalogue, picker.pickedValues());

    CatalogueTree &tree = catalogue.tree();
    tree.select(ensureJobsRoot(catalogue));
    if (!newJob(catalogue, dialogs, DialogMode::Filled)) return false;

    // newJob leaves the new job's values in the layout.
    const int jobNumber = leadingInteger(layout.value(CatalogueField::Cislo));
    if (jobNumber <= 0) return true;
    platform::WaitCursor wait(catalogue.context().ui());
    const std::string word = firstWord(layout.value(CatalogueField::Kod));
    if (word.empty()) return true;
    const std::string jobCode = normalizeJobCode(word);
    if (!catalogue.checkNamePart(jobCode)) return true;
    // The code goes into file patterns; a wildcard in it would take other jobs' files.
    if (jobCode.find_first_of("*?") != std::string::npos) return true;
    const std::vector<std::string> notCopied = copyOldJobFiles(catalogue, *old, jobCode, jobNumber, progress);
    const std::string projectList = catalogue.projectListPath(jobCode);
    if (addProjectKindField(catalogue, projectList) == ProjectListUpgrade::WriteFailed)
        reportUpgradeFailure(catalogue, projectList, errno);
    reportFilesNotCopied(catalogue, notCopied);
    return true;
}

} // namespace manager
