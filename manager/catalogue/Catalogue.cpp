#include "Catalogue.h"

#include "manager/lang/SystemReason.h"
#include "manager/lang/TextFormat.h"

#include <cerrno>

namespace manager {

Catalogue::Catalogue(const Settings &settings, const LanguageBuild &language, platform::Ui &ui,
                     const platform::Fs &fs)
    : settings_(settings), language_(language), ui_(ui), fs_(fs),
      host_(ui, language.codePage()), dbf_(language.dbfDialect(), host_),
      tree_(language.codePage()) {}

void Catalogue::resetLayouts() {
    jobLayout_.reset();
    projectLayout_.reset();
    documentLayout_.reset();
}

void Catalogue::showError(const std::string &text) const {
    ui_.showMessage(language_.errorTitle(), text, platform::MessageIcon::Exclamation);
}

bool Catalogue::createFolder(const std::string &path) const {
    if (isInUnusableFolder(settings_, path)) return false;
    if (fs_.createFolder(path)) return true;
    const int error = errno;
    showError(withReason(language_, formatText(language_.text(TextId::FolderNotCreated), {path}), error,
                         TextId::FailureReason));
    return false;
}

bool Catalogue::checkNamePart(std::string_view text) const {
    const NameProblem problem = checkFileNamePart(text);
    if (problem == NameProblem::None) return true;
    showError(formatText(language_.text(nameProblemTextId(problem)), {text}));
    return false;
}

std::string Catalogue::jobListPath() const {
    return platform::Fs::join(settings_.pathProject, "_project.dbf");
}

std::string Catalogue::jobListTemplatePath() const { return structurePath("_project.dbf"); }

std::string Catalogue::jobFolder(std::string_view jobCode) const {
    return platform::Fs::join(settings_.pathProject, std::string(jobCode));
}

std::string Catalogue::projectListPath(std::string_view jobCode) const {
    return platform::Fs::join(jobFolder(jobCode), std::string(jobCode) + "_proj.dbf");
}

std::string Catalogue::documentListPath(std::string_view jobCode) const {
    return platform::Fs::join(jobFolder(jobCode), std::string(jobCode) + "_doc.dbf");
}

std::string Catalogue::workingJobFolder(std::string_view jobCode) const {
    return platform::Fs::join(settings_.pathWorking, std::string(jobCode));
}

std::string Catalogue::documentFilePath(std::string_view jobCode, std::string_view name,
                                        std::string_view extension) const {
    return platform::Fs::join(workingJobFolder(jobCode),
                              std::string(name) + "." + std::string(extension));
}

std::string Catalogue::structurePath(std::string_view name) const {
    return platform::Fs::join(settings_.structureFolder, std::string(name));
}

std::string Catalogue::templatePath(std::string_view stem) const {
    return structurePath(language_.templateName(stem));
}

} // namespace manager
