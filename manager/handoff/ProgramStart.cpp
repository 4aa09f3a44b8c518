#include "manager/handoff/ProgramStart.h"

#include "manager/handoff/RecordHandoff.h"
#include "manager/lang/SystemReason.h"
#include "platform/GridoIni.h"
#include "platform/IniFile.h"
#include "platform/TextCase.h"

#include <cerrno>

namespace manager {

namespace {

using platform::Fs;
using platform::GridoIni;

platform::LaunchRequest requestFor(const std::string &program, const std::string &path) {
    platform::LaunchRequest request;
    request.program = program;
    request.arguments.push_back(path);
    return request;
}

// A hand-off file that could not be written, told as the library's open
// failure with the system's reason.
void showWriteFailure(const ManagerContext &context, const std::string &path, int error) {
    const std::string message = context.text(TextId::FileOpenFailedInMode, {path, "w"});
    context.showError(error != 0 ? withReason(context.language(), message, error) : message,
                      platform::MessageIcon::Stop);
}

} // namespace

platform::LaunchRequest wordProcessorRequest(const Settings &settings, const std::string &documentPath) {
    return requestFor(settings.pathDocedit, documentPath);
}

platform::LaunchRequest excelRequest(const Settings &settings, const std::string &documentPath) {
    return requestFor(settings.excel, documentPath);
}

platform::LaunchRequest calculationRequest(const Settings &settings, const std::string &documentPath) {
    return requestFor(settings.pathCalc, documentPath);
}

platform::LaunchRequest tableEditorRequest(const Settings &settings, const std::string &tablePath,
                                           platform::CodePage cp) {
    platform::LaunchRequest request = requestFor(settings.databaseEditor, tablePath);
    request.arguments.insert(request.arguments.begin(), {"--default-code-page", platform::codePageName(cp)});
    return request;
}

std::string gridoIniPath(const std::string &windowsFolder) {
    return Fs::join(windowsFolder, GridoIni::kFileName);
}

bool writeGridoSettings(const platform::Fs &fs, const Settings &settings, const std::string &windowsFolder,
                        DataTableRole role, int *error) {
    // The folder is made at start-up; it is made again should it have gone since.
    fs.createFolder(windowsFolder);
    const std::string path = gridoIniPath(windowsFolder);
    const char *menu = role == DataTableRole::DeviceLegend ? "_ap_stru.mnu" : "_bo_stru.mnu";
    // Both keys in one write: never a list of one table with the menu of another.
    return platform::IniFile::writeValues(fs, path, GridoIni::kSection,
                                          {{GridoIni::kFileData, Fs::join(settings.pathData, "iqn_data.dbf")},
                                           {GridoIni::kFileHelp, Fs::join(settings.structureFolder, menu)}},
                                          error);
}

bool startReportingFailure(const ManagerContext &context, const platform::LaunchRequest &request,
                           bool blankAfterCommandLine) {
    if (context.launcher().start(request)) return true;
    // Only shown, never run: the program itself is started without a shell.
    std::string commandLine = request.program;
    for (const std::string &argument : request.arguments)
        commandLine += " \"" + argument + "\"";
    if (blankAfterCommandLine) commandLine += ' ';
    context.showError(commandLine);
    return false;
}

bool startDocumentProgram(const ManagerContext &context, std::string_view program,
                          const std::string &documentPath, const RecordLayouts &layouts,
                          const DocumentContext &document) {
    const std::string name = platform::foldCase(program, context.fs().codePage());
    if (name == "docedit")
        return startReportingFailure(context, wordProcessorRequest(context.settings(), documentPath));
    if (name == "palko")
        return startReportingFailure(context, calculationRequest(context.settings(), documentPath));
    if (name == "excel") {
        // The add-on in the workbook reads the records; they go first, and
        // without them the workbook would show another document's.
        std::string failed;
        if (!writeRecordHandoffs(context.dbf(), context.fs(), context.settings().pathTmp, layouts, document,
                                 &failed)) {
            showWriteFailure(context, failed, errno);
            return false;
        }
        return startReportingFailure(context, excelRequest(context.settings(), documentPath), true);
    }
    return false;
}

void startTableEditorForDataTable(const ManagerContext &context, const std::string &tablePath,
                                  DataTableRole role) {
    // Without them the editor would offer another table's menus: the user
    // is told, and the table opens all the same.
    int error = 0;
    if (!writeGridoSettings(context.fs(), context.settings(), context.windowsFolder(), role, &error))
        showWriteFailure(context, gridoIniPath(context.windowsFolder()), error);
    context.launcher().start(tableEditorRequest(context.settings(), tablePath, context.codePage()));
}

} // namespace manager
