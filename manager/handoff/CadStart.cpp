/*
 * Prepares the files the CAD add-on reads and then starts the CAD program for a document.
 * prepareCadStart drives one CadPreparation, which holds the run's inputs and appends each file
 * written to the caller's CadStartPreparation. The steps run in a fixed order: the version menus,
 * the start-up LISP file, the Ails menu, the alias file, the three record hand-off files and the
 * launcher settings. The first failure shows its message and returns the result with ready still
 * false. cadLaunchRequest turns the settings into a launch request, and startCad runs that request
 * or reports that nothing started.
 */
#include "manager/handoff/CadStart.h"

#include "manager/handoff/CommandArguments.h"
#include "manager/handoff/LauncherIni.h"
#include "manager/handoff/PathPattern.h"
#include "manager/handoff/RecordHandoff.h"
#include "manager/handoff/TemplateCompiler.h"
#include "manager/lang/SystemReason.h"
#include "manager/lang/TextFormat.h"

#include <array>
#include <cerrno>

namespace manager {

namespace {

using platform::Fs;

// The document kind number for which makeAilsMenu builds the extra Ails menu; for every other kind
// that step does nothing.
constexpr int kAilsDocumentKind = 4;

// One CAD version's menu: the path pattern of its output in the temporary folder, and the pattern
// naming its common part. kMenuVariants handles four of these in order, each independently of the
// others.
struct MenuVariant {
    MenuPattern compiled; // the menu in the temporary folder, by extension
    MenuPattern common;   // the common part in the system folder's "all"
};

constexpr std::array kMenuVariants{
    MenuVariant{MenuPattern::Version14Source, MenuPattern::Version14Menu},
    MenuVariant{MenuPattern::Version15Source, MenuPattern::Version15Menu},
    MenuVariant{MenuPattern::Version16Source, MenuPattern::Version16Menu},
    MenuVariant{MenuPattern::Version16_1Source, MenuPattern::Version16_1Menu},
};

// One run of prepareCadStart: its inputs and what it wrote so far.
class CadPreparation {
public:
    // Holds references only, so the context, the document and the result must outlive the run;
    // written fills the result in place.
    CadPreparation(const ManagerContext &context, const DocumentContext &document,
                   CadStartPreparation &result)
        : context_(context), document_(document), result_(result) {}

    const Settings &settings() const { return context_.settings(); }

    // Concatenates the two menu parts into tmp.mnu and compiles it.
    bool makeMenu(const std::string &commonPart, const std::string &modulePart, const std::string &output) {
        // The same scratch path serves every call, so menus are made one after another, each from
        // its own concatenation of the common part followed by the module part.
        const std::string scratch = Fs::join(settings().pathTmp, "tmp.mnu");
        if (!appendFiles(context_.fs(), commonPart, modulePart, scratch)) {
            context_.showError(text(TextId::CannotCopyFromTo, {commonPart, scratch}));
            return false;
        }
        // The scratch file is recorded as soon as it exists, so writtenFiles lists it even when
        // the compilation below fails.
        written(scratch);
        if (!compileTemplate(context_, scratch, output, document_)) {
            context_.showError(text(TextId::CannotCompileFile, {output}), platform::MessageIcon::Stop);
            return false;
        }
        written(output);
        return true;
    }

    bool makeStartupLisp(const CadDocumentKind &kind) {
        // The source is <pathMain>/<module>/AcadIcad.lsp. The output name depends only on
        // cadFlavour: exactly "INTELLICAD" gives IcadIcad.lsp, and any other value gives
        // AcadAcad.lsp.
        const std::string source = Fs::join(Fs::join(settings().pathMain, kind.module), "AcadIcad.lsp");
        const char *name = settings().cadFlavour == "INTELLICAD" ? "IcadIcad.lsp" : "AcadAcad.lsp";
        const std::string output = Fs::join(settings().pathTmp, name);
        if (!compileTemplate(context_, source, output, document_)) {
            context_.showError(TextId::CannotCopyAcadLsp, platform::MessageIcon::Stop);
            return false;
        }
        written(output);
        return true;
    }

    // The only place writtenFiles grows, so its order is the order of successful writes.
    void written(const std::string &path) { result_.writtenFiles.push_back(path); }

    // A hand-off file that could not be written would leave the add-on
    // reading the previous document's: the user is told and nothing starts.
    bool handedOff(bool succeeded, const std::string &path) {
        if (succeeded) {
            written(path);
            return true;
        }
        // errno is taken at once, before building and showing the message can change it, so the
        // reason shown is the one left by the failed write.
        const int error = errno;
        const std::string message = text(TextId::FileOpenFailedInMode, {path, "w"});
        context_.showError(withReason(context_.language(), message, error), platform::MessageIcon::Stop);
        return false;
    }

    // Fills the language's pattern for this menu with texts in order, for example the folder, the
    // menu base name and the extension.
    std::string menuPath(MenuPattern pattern, const std::vector<std::string> &texts) const {
        return formatPathPattern(context_.language().menuPattern(pattern), texts);
    }

private:
    std::string text(TextId id, std::initializer_list<FormatArg> args) const {
        return formatText(context_.text(id), args);
    }

    const ManagerContext &context_;
    const DocumentContext &document_;
    CadStartPreparation &result_;
};

// The module part is the same for all four versions: <pathMain>, MODUL and MENU with the extension
// "mnu". The loop stops at the first menu that cannot be made, and the menus made before it stay
// written.
bool makeVersionMenus(CadPreparation &run, const platform::Fs &fs, const CadDocumentKind &kind) {
    const Settings &s = run.settings();
    const std::string allFolder = Fs::join(s.pathMain, "all");
    const std::string modulePart =
        run.menuPath(MenuPattern::Version15_16Source, {s.pathMain, kind.module, kind.menu, "mnu"});
    for (const MenuVariant &variant : kMenuVariants) {
        // The CAD program makes the ".mns" from the ".mnu" once; while it
        // exists the menu is not made again.
        if (fs.exists(run.menuPath(variant.compiled, {s.pathTmp, kind.menu, "mns"}))) continue;
        // The common pattern gets no texts, so it yields only a name, which is joined to the "all"
        // folder under the system folder.
        const std::string commonPart = Fs::join(allFolder, std::string(run.menuPath(variant.common, {})));
        // The ".mnu" is made with the same pattern, folder and base name under which the ".mns"
        // was looked for; only the extension differs.
        const std::string output = run.menuPath(variant.compiled, {s.pathTmp, kind.menu, "mnu"});
        if (!run.makeMenu(commonPart, modulePart, output)) return false;
    }
    return true;
}

bool makeAilsMenu(CadPreparation &run, const platform::Fs &fs, const CadDocumentKind &kind) {
    const Settings &s = run.settings();
    const std::string ailsSource = Fs::join(Fs::join(s.pathMain, "Ails"), "Ails.mnu");
    // Returning true when the menu is not needed lets prepareCadStart go on. The menu is needed
    // only for kind 4, only when Ails.mnu exists, and only while Ails.mns is absent from the
    // temporary folder.
    if (kind.kind != kAilsDocumentKind || !fs.exists(ailsSource) ||
        fs.exists(Fs::join(s.pathTmp, "Ails.mns"))) {
        return true;
    }
    const std::string commonPart =
        Fs::join(Fs::join(s.pathMain, "all"), run.menuPath(MenuPattern::CommonMenu, {}));
    return run.makeMenu(commonPart, ailsSource, Fs::join(s.pathTmp, "Ails.mnu"));
}

} // namespace

CadStartPreparation prepareCadStart(const ManagerContext &context, const RecordLayouts &layouts,
                                    const DocumentContext &document, const CadDocumentKind &kind,
                                    const std::string &documentPath) {
    CadStartPreparation result;
    CadPreparation run(context, document, result);
    const Settings &s = context.settings();
    // Short-circuit order: version menus, start-up LISP, Ails menu. The first failure returns with
    // ready false and writtenFiles holding what was written up to that point.
    if (!makeVersionMenus(run, context.fs(), kind) || !run.makeStartupLisp(kind) ||
        !makeAilsMenu(run, context.fs(), kind)) {
        return result;
    }

    // The command aliases, when the installation has them.
    const std::string aliases = Fs::join(Fs::join(s.pathWorking, document.jobCode), "acad.pgp");
    const std::string aliasSource = Fs::join(Fs::join(s.pathMain, "all"), "aall.pgp");
    // The copy is tried first. Only when it fails is the source's existence checked: a missing
    // source is skipped without a message, while a source that exists but cannot be copied is
    // reported and stops the preparation. The target lies in the job's working folder, not in the
    // temporary folder.
    if (context.fs().copyFile(aliasSource, aliases)) {
        run.written(aliases);
    } else if (context.fs().fileExists(aliasSource)) {
        const int error = errno;
        context.showError(withReason(context.language(),
                                     context.text(TextId::CannotCopyFromTo, {aliasSource, aliases}), error,
                                     TextId::FailureReason));
        return result;
    }

    const dbf::Dbf &dbf = context.dbf();
    // The three writers run in the order job, project, document, and the first failure stops the
    // rest. The name given to handedOff is the one recorded or named in the message.
    if (!run.handedOff(writeJobHandoff(dbf, context.fs(), s.pathTmp, layouts.job, document.jobRecord),
                       Fs::join(s.pathTmp, "eqn_pr1.ini")) ||
        !run.handedOff(
            writeProjectHandoff(dbf, context.fs(), s.pathTmp, layouts.project, document.projectRecord),
            Fs::join(s.pathTmp, "eqn_pr2.ini")) ||
        !run.handedOff(
            writeDocumentHandoff(dbf, context.fs(), s.pathTmp, layouts.document, document.documentRecord),
            Fs::join(s.pathTmp, "eqn_pr3.ini"))) {
        return result;
    }

    // The request is set before the launcher file is written, so a failed write returns a request
    // with ready false; the caller must check ready first.
    result.request = cadLaunchRequest(s, documentPath);
    const std::string launcherIni = Fs::join(s.pathTmp, "KolbinIniFile.ini");
    if (!run.handedOff(writeLauncherIni(context.fs(), s, launcherIni, kind.module), launcherIni))
        return result;
    // ready becomes true only here, after every step has succeeded.
    result.ready = true;
    return result;
}

std::optional<platform::LaunchRequest> cadLaunchRequest(const Settings &settings,
                                                        const std::string &documentPath) {
    platform::LaunchRequest request;
    std::string configuration;
    if (settings.cadFlavour == "INTELLICAD") {
        request.program = settings.pathIcad;
        configuration = settings.icadCfg;
    } else if (settings.cadFlavour == "AUTOCAD") {
        request.program = settings.pathAcad;
        configuration = settings.acadCfg;
    } else {
        return std::nullopt;
    }
    // The document path is always the first argument. For example, a configuration of /p "My
    // Profile" gives {documentPath, "/p", "My Profile"}.
    request.arguments.push_back(documentPath);
    for (std::string &argument : splitCommandArguments(configuration))
        request.arguments.push_back(std::move(argument));
    request.workingFolder = settings.pathWorking;
    return request;
}

bool startCad(const ManagerContext &context, const std::optional<platform::LaunchRequest> &request) {
    // An absent request and a failed start show the same message; the result is true only when the
    // launcher reports a start.
    if (request && context.launcher().start(*request)) return true;
    context.showError(TextId::AutoCadStartFailed);
    return false;
}

} // namespace manager
