// One workstation of the stress test: its own settings and temporary
// folders over a project folder shared with the others. It creates, edits,
// pastes and deletes jobs, projects and documents in a bounded loop through
// the catalogue operations, as a user would, and writes every change that
// reported success to its journal, one line each, for the driver
// (stress.py) to check against the tables at the end.
//
// Each workstation works on records of its own (job codes starting with its
// letter, project numbers of its hundred, drawing numbers "w<n>n<k>"), added
// to shared jobs and projects as well as to its own, so only the order of
// the rewrites decides what the tables hold; a few job codes and project
// numbers are tried by every workstation, and exactly one may get each.
//
//   catalogue_stress_worker --project DIR --working DIR --stru DIR --home DIR
//                           --workstation N --seed S --operations K --journal FILE [--init]
//
// With --add-job CODE NAME or --add-document JOB PROJECT NUMBER TITLE it makes
// that one change instead (another process for the window tests).
#include "manager/catalogue/CatalogueClipboard.h"
#include "manager/catalogue/CatalogueDeletion.h"
#include "manager/catalogue/CatalogueFilling.h"
#include "manager/catalogue/CatalogueNames.h"
#include "manager/catalogue/CatalogueOperations.h"
#include "manager/catalogue/CatalogueSync.h"
#include "manager/catalogue/CatalogueTables.h"
#include "manager/catalogue/OperationSupport.h"
#include "manager/catalogue/TableUpdate.h"
#include "manager/catalogue/testing/ScriptedCatalogueDialogs.h"

#include "platform/testing/RecordingLauncher.h"
#include "platform/testing/ScriptedUi.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>

namespace {

using manager::CatalogueField;
using manager::DialogMode;
using manager::kNoNode;
using manager::NodeId;
namespace fs = std::filesystem;

// The parsed command line. addJob holds a code and a name; addDocument holds a job code, a project
// number, a drawing number and a title.
struct Options {
    std::string project, working, stru, home, journal;
    int workstation = 1;
    unsigned seed = 1;
    int operations = 10;
    bool init = false;
    std::vector<std::string> addJob, addDocument; // one change, then end
};

// Each flag that takes a value reads the next argument through value(). A flag given last gets an
// empty string. Any unknown argument makes the result nullopt, and main then prints the usage.
std::optional<Options> parse(int argc, char **argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // value() advances i, so the loop does not read the consumed argument again. In a braced
        // list, such as the one for --add-job, the value() calls run left to right.
        const auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (arg == "--project")
            o.project = value();
        else if (arg == "--working")
            o.working = value();
        else if (arg == "--stru")
            o.stru = value();
        else if (arg == "--home")
            o.home = value();
        else if (arg == "--journal")
            o.journal = value();
        else if (arg == "--workstation")
            o.workstation = std::stoi(value());
        else if (arg == "--seed")
            o.seed = static_cast<unsigned>(std::stoul(value()));
        else if (arg == "--operations")
            o.operations = std::stoi(value());
        else if (arg == "--init")
            o.init = true;
        else if (arg == "--add-job")
            o.addJob = {value(), value()};
        else if (arg == "--add-document")
            o.addDocument = {value(), value(), value(), value()};
        else
            return std::nullopt;
    }
    // The journal defaults to journal.txt in the home folder.
    if (o.journal.empty()) o.journal = o.home + "/journal.txt";
    // The four folders have no defaults, so each one must be given.
    if (o.project.empty() || o.working.empty() || o.stru.empty() || o.home.empty()) return std::nullopt;
    return o;
}

// Writes n in base 36 into a fixed width, filling from the right; for example base36(37, 2) gives
// "11".
std::string base36(int n, int digits) {
    static const char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string text(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, n /= 36)
        text[static_cast<std::size_t>(i)] = kDigits[n % 36];
    return text;
}

// The shared jobs and projects every workstation adds to.
const char *const kSharedJobs[] = {"S01", "S02"};
// Each shared job holds projects 1 and 2.
constexpr int kSharedProjects = 2;

// The key by which document() finds a document node: job code, project number, drawing number and
// current name.
struct OwnDocument {
    std::string job;
    int project;
    std::string number, name;
};

// One stress-test process. It owns its context, catalogue and clipboard, remembers the records it
// made, and journals each successful change.
class Workstation {
public:
    // The members context_ needs are declared before it, so they exist when it is built. Data,
    // Tmp, SystemTmp and Windows are created under the home folder; pathMain's System folder gets
    // its module subfolders in run().
    explicit Workstation(const Options &options)
        : options_(options), context_(settings_, language_, fs_, ui_, launcher_, options.home + "/Windows"),
          catalogue_(context_), random_(options.seed), journal_(options.journal) {
        for (const char *folder : {"Data", "Tmp", "SystemTmp", "Windows"})
            fs::create_directories(options.home + "/" + folder);
        settings_.programFolder = options.home;
        settings_.structureFolder = options.stru;
        settings_.pathProject = options.project;
        settings_.pathWorking = options.working;
        settings_.pathData = options.home + "/Data";
        settings_.pathTmp = options.home + "/Tmp";
        settings_.systemTemporaryFolder = options.home + "/SystemTmp";
        settings_.pathMain = options.home + "/System";
        settings_.profese = "I";
        settings_.languageCode = "Cz";
        // Every question (delete, delete the files too, use the number again) is answered Yes.
        ui_.acceptUnscripted(true);
    }

    // Document kinds load first because their folders are made here. A failed fill is accepted as
    // long as a job root exists. Exit codes are 0 when every message was expected, 1 when some
    // were not, and 2 from fail().
    int run() {
        if (!manager::loadDocumentKinds(catalogue_)) return fail("no document kinds");
        // The document dialog offers the kinds whose module folder exists.
        for (const auto &values : catalogue_.kinds().records())
            fs::create_directories(settings_.pathMain + "/" + values[3]);
        if (options_.init) return initialise();
        if (!manager::fillCatalogueTree(catalogue_) && tree().root(manager::RootKind::Jobs) == kNoNode)
            return fail("the job list cannot be read");
        if (!options_.addJob.empty() || !options_.addDocument.empty()) return oneChange();
        for (int i = 0; i < options_.operations; ++i)
            step();
        // "end" marks a journal that was written to the last step.
        journal_ << "end\n";
        std::cout << "workstation " << options_.workstation << ":";
        for (const auto &[what, count] : counts_)
            std::cout << " " << what << "=" << count;
        std::cout << "\n";
        return unexpected_ == 0 ? 0 : 1;
    }

private:
    manager::CatalogueTree &tree() { return catalogue_.tree(); }
    // Workstation 1 is 'A', workstation 2 is 'B', and so on; this letter starts the job codes the
    // workstation owns.
    char letter() const { return static_cast<char>('A' + options_.workstation - 1); }

    // Returns 2, so the driver can tell a setup failure from unexpected messages. dialogs_ is null
    // until the first operation has made dialogs.
    int fail(const std::string &why) {
        std::cerr << "workstation " << options_.workstation << ": " << why << "\n";
        for (const auto &message : ui_.messages())
            std::cerr << "  message: " << message.text << "\n";
        std::cerr << "  dialogs left unscripted: " << (dialogs_ ? dialogs_->unscriptedDialogs() : 0) << "\n";
        return 2;
    }

    // The seed: jobs S01 and S02, each with projects 1 and 2 and one document each.
    int initialise() {
        manager::writeJobList(catalogue_); // an empty job list with its header
        // Rereads the just-written empty list so that the job root exists before jobs are added.
        if (!manager::fillCatalogueTree(catalogue_) && tree().root(manager::RootKind::Jobs) == kNoNode)
            return fail("no job list");
        for (const char *code : kSharedJobs) {
            if (!addJob(code, std::string("shared ") + code)) return fail("cannot create the shared jobs");
            for (int p = 1; p <= kSharedProjects; ++p) {
                if (!addProject(code, p, "shared")) return fail("cannot create the shared projects");
                if (!addDocument(code, p, "s" + std::to_string(p), "shared"))
                    return fail("cannot create a document");
            }
        }
        journal_ << "end\n";
        return unexpected_ == 0 ? 0 : 1;
    }

    // Makes the job when --add-job was given, and otherwise the document.
    int oneChange() {
        const auto &j = options_.addJob;
        const auto &d = options_.addDocument;
        const bool done = !j.empty() ? addJob(j[0], j[1]) : addDocument(d[0], std::stoi(d[1]), d[2], d[3]);
        return done ? 0 : fail("the change was not made");
    }

    // Every operation gets dialogs of its own: a step a dialog did not take
    // (the cancel kept for a reopened dialog) goes with the old ones.
    void newDialogs() { dialogs_ = std::make_unique<manager::ScriptedCatalogueDialogs>(catalogue_); }

    // One random operation.
    void step() {
        // Clears the recorded messages so checkMessages sees only this step's.
        ui_.clearRecords();
        // The dice splits 100 into shares: 8 own jobs, 4 contended jobs, 12 projects, 3 contended
        // projects, 16 documents, 5/5/8 edits, 3/3/6 deletions, 7/4/3 pastes, 5 cuts and 8
        // refreshes.
        std::uniform_int_distribution<int> pick(0, 99);
        const int dice = pick(random_);
        // For example, workstation 2 with next_ at 37 tries code "B11".
        if (dice < 8)
            count("job+", addJob(std::string(1, letter()) + base36(next_++, 2), name()));
        else if (dice < 12)
            contendForJob();
        else if (dice < 24)
            count("project+", addProjectSomewhere());
        else if (dice < 27)
            contendForProject();
        else if (dice < 43)
            count("document+", addDocumentSomewhere());
        else if (dice < 48)
            count("job=", editJob());
        else if (dice < 53)
            count("project=", editProject());
        else if (dice < 61)
            count("document=", editDocument());
        else if (dice < 64)
            count("job-", deleteJob());
        else if (dice < 67)
            count("project-", deleteProject());
        else if (dice < 73)
            count("document-", deleteDocument());
        else if (dice < 80)
            count("document paste", pasteDocument());
        else if (dice < 84)
            count("project paste", pasteProject());
        else if (dice < 87)
            count("job paste", pasteJob());
        else if (dice < 92)
            count("document cut", cutDocument());
        else {
            manager::refreshCatalogue(catalogue_);
            count("refresh", true);
        }
        checkMessages();
    }

    // Only successful operations are counted.
    void count(const std::string &what, bool done) {
        if (done) ++counts_[what];
    }

    // name() draws on the same counter as codes and drawing numbers, so no name repeats within one
    // run.
    std::string name() { return "w" + std::to_string(options_.workstation) + " x" + std::to_string(next_++); }

    // Messages other than the questions and the "already used" refusals of
    // the contended codes are faults of the program.
    void checkMessages() {
        for (const auto &message : ui_.messages()) {
            // Only messages with an Ok button count; questions have other buttons and are answered
            // Yes.
            if (message.buttons != platform::MessageButtons::Ok) continue;
            // The one refusal that a contended code may bring is expected and not counted.
            if (expectedRefusal_ && message.text == *expectedRefusal_) continue;
            std::string text = message.text;
            // Newlines become spaces so the message stays on one journal line.
            std::replace(text.begin(), text.end(), '\n', ' ');
            journal_ << "msg\t" << text << "\n";
            ++unexpected_;
        }
        // Reset so the expectation does not carry over into the next step.
        expectedRefusal_.reset();
    }

    NodeId job(const std::string &code) { return manager::findJobWithCode(catalogue_, code); }

    // The job node is expanded first so its project children are loaded. A project is matched by
    // the leading integer of its label, and children without a record are skipped.
    NodeId project(const std::string &code, int number) {
        const NodeId jobNode = job(code);
        if (jobNode == kNoNode) return kNoNode;
        manager::expandNode(catalogue_, jobNode);
        for (NodeId child : tree().children(jobNode))
            if (tree().record(child) && manager::leadingInteger(tree().label(child)) == number) return child;
        return kNoNode;
    }

    // Each child's record is split into the document layout. A match needs both the first word of
    // VykresC and the whole Nazev, so a renamed document is found only by its current name.
    NodeId document(const OwnDocument &d) {
        const NodeId projectNode = project(d.job, d.project);
        for (NodeId child : tree().children(projectNode)) {
            const std::string *record = tree().record(child);
            if (!record) continue;
            manager::CatalogueLayout &layout = catalogue_.documentLayout();
            catalogue_.context().dbf().splitRecord(*record, layout.table());
            if (manager::firstWord(layout.value(CatalogueField::VykresC)) == d.number &&
                layout.value(CatalogueField::Nazev) == d.name)
                return child;
        }
        return kNoNode;
    }

    // The queued cancel answers the dialog that reopens when the code is taken, so newJob returns
    // false instead of waiting. The journal and ownJobs_ change only on success.
    bool addJob(const std::string &code, const std::string &jobName) {
        newDialogs();
        dialogs_->queueOk({{CatalogueField::Kod, code}, {CatalogueField::Nazev1, jobName}});
        dialogs_->queueCancel(); // when the code turns out to be used
        const bool done = manager::newJob(catalogue_, *dialogs_, DialogMode::New);
        if (!done) return false;
        journal_ << "job+\t" << code << "\t" << jobName << "\n";
        ownJobs_[code] = jobName;
        return true;
    }

    // Every workstation tries the codes Z00, Z01, ... in the same order. Setting expectedRefusal_
    // to this code's CodeAlreadyUsed text keeps the loser's refusal from counting as unexpected.
    void contendForJob() {
        const std::string code = "Z" + base36(contended_++, 2);
        expectedRefusal_ = catalogue_.context().text(manager::TextId::CodeAlreadyUsed, {code});
        count("job+ contended", addJob(code, name()));
    }

    bool addProject(const std::string &code, int number, const std::string &projectName) {
        const NodeId jobNode = job(code);
        if (jobNode == kNoNode) return false;
        newDialogs();
        dialogs_->queueOk(
            {{CatalogueField::Cislo, std::to_string(number)}, {CatalogueField::Nazev1, projectName}}, 1);
        dialogs_->queueCancel();
        const bool done = manager::newProject(catalogue_, *dialogs_, jobNode, DialogMode::New);
        if (!done) return false;
        journal_ << "project+\t" << code << "\t" << number << "\t" << projectName << "\n";
        ownProjects_.push_back({code, number});
        return true;
    }

    // Never empty, because the two shared jobs are always listed.
    std::string someJob() {
        std::vector<std::string> jobs(std::begin(kSharedJobs), std::end(kSharedJobs));
        for (const auto &[code, jobName] : ownJobs_)
            jobs.push_back(code);
        return jobs[std::uniform_int_distribution<std::size_t>(0, jobs.size() - 1)(random_)];
    }

    // Own numbers are workstation * 100 + 1..99, so workstation 3 uses 301 to 399. The check stops
    // before the next hundred.
    bool addProjectSomewhere() {
        if (projectNumber_ >= 99) return false;
        return addProject(someJob(), options_.workstation * 100 + ++projectNumber_, name());
    }

    // Contended numbers 900 to 999 are all tried in S01; past 999 the step does nothing.
    void contendForProject() {
        const int number = 900 + contendedProject_++;
        if (number > 999) return;
        expectedRefusal_ = catalogue_.context().text(manager::TextId::ProjectNumberAlreadyUsed, {number});
        count("project+ contended", addProject("S01", number, name()));
    }

    // Like addJob, this journals and remembers the document only when newDocument succeeds.
    bool addDocument(const std::string &code, int number, const std::string &drawing,
                     const std::string &title) {
        const NodeId projectNode = project(code, number);
        if (projectNode == kNoNode) return false;
        newDialogs();
        dialogs_->queueOk({{CatalogueField::VykresC, drawing}, {CatalogueField::Nazev, title}}, 0);
        dialogs_->queueCancel();
        const bool done = manager::newDocument(catalogue_, *dialogs_, projectNode, DialogMode::New,
                                               manager::Image::Drawing, manager::Image::MissingFile);
        if (!done) return false;
        journal_ << "document+\t" << code << "\t" << number << "\t" << drawing << "\t" << title << "\n";
        ownDocuments_.push_back({code, number, drawing, title});
        return true;
    }

    // A shared project or one of our own.
    std::pair<std::string, int> someProject() {
        std::vector<std::pair<std::string, int>> projects;
        for (const char *code : kSharedJobs)
            for (int p = 1; p <= kSharedProjects; ++p)
                projects.emplace_back(code, p);
        projects.insert(projects.end(), ownProjects_.begin(), ownProjects_.end());
        return projects[std::uniform_int_distribution<std::size_t>(0, projects.size() - 1)(random_)];
    }

    // Drawing numbers have the form "w<workstation>n<k>", so they never clash across workstations.
    bool addDocumentSomewhere() {
        const auto [code, number] = someProject();
        return addDocument(
            code, number, "w" + std::to_string(options_.workstation) + "n" + std::to_string(next_++), name());
    }

    // Callers check that the list is not empty first.
    template <typename T> std::size_t pickIndex(const std::vector<T> &items) {
        return std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random_);
    }

    // Picks a random own job by advancing an iterator; only the name changes, so the code stays
    // the key.
    bool editJob() {
        if (ownJobs_.empty()) return false;
        auto it = ownJobs_.begin();
        std::advance(it, static_cast<long>(
                             std::uniform_int_distribution<std::size_t>(0, ownJobs_.size() - 1)(random_)));
        const std::string newName = name();
        newDialogs();
        dialogs_->queueOk({{CatalogueField::Nazev1, newName}});
        const bool done = manager::editProperties(catalogue_, *dialogs_, job(it->first));
        if (!done) return false;
        journal_ << "job=\t" << it->first << "\t" << newName << "\n";
        it->second = newName;
        return true;
    }

    // The name is not kept in ownProjects_, because projects are found by number alone.
    bool editProject() {
        if (ownProjects_.empty()) return false;
        const auto &[code, number] = ownProjects_[pickIndex(ownProjects_)];
        const std::string newName = name();
        newDialogs();
        dialogs_->queueOk({{CatalogueField::Nazev1, newName}});
        const bool done = manager::editProperties(catalogue_, *dialogs_, project(code, number));
        if (!done) return false;
        journal_ << "project=\t" << code << "\t" << number << "\t" << newName << "\n";
        return true;
    }

    // d is a reference, so the new name is stored and document() keeps finding the record after
    // the rename.
    bool editDocument() {
        if (ownDocuments_.empty()) return false;
        OwnDocument &d = ownDocuments_[pickIndex(ownDocuments_)];
        const NodeId node = document(d);
        if (node == kNoNode) return missing(d);
        const std::string newName = name();
        newDialogs();
        dialogs_->queueOk({{CatalogueField::Nazev, newName}});
        const bool done = manager::editProperties(catalogue_, *dialogs_, node);
        if (!done) return false;
        journal_ << "document=\t" << d.job << "\t" << d.project << "\t" << d.number << "\t" << d.name << "\t"
                 << newName << "\n";
        d.name = newName;
        return true;
    }

    // A document that was journaled as made but cannot be found counts as an unexpected fault.
    bool missing(const OwnDocument &d) {
        journal_ << "msg\tthe tree lost the document " << d.job << " " << d.project << " " << d.number
                 << "\n";
        ++unexpected_;
        return false;
    }

    // Drops the job's projects and documents too, so later steps do not look for them.
    void forgetJob(const std::string &code) {
        ownJobs_.erase(code);
        std::erase_if(ownProjects_, [&](const auto &p) { return p.first == code; });
        std::erase_if(ownDocuments_, [&](const OwnDocument &d) { return d.job == code; });
    }

    // A contended job or project, once made, stays: another workstation
    // could make it again after it went, and then two journals would speak
    // of one record.
    static bool contended(const std::string &code) { return code[0] == 'Z'; }
    // Project numbers from 900 up are the contended ones.
    static bool contended(int number) { return number >= 900; }

    // Contended codes are never deleted, as explained for contended().
    bool deleteJob() {
        if (ownJobs_.empty()) return false;
        auto it = ownJobs_.begin();
        std::advance(it, static_cast<long>(
                             std::uniform_int_distribution<std::size_t>(0, ownJobs_.size() - 1)(random_)));
        const std::string code = it->first;
        if (contended(code)) return false;
        if (!manager::deleteNode(catalogue_, job(code))) return false;
        journal_ << "job-\t" << code << "\n";
        forgetJob(code);
        return true;
    }

    bool deleteProject() {
        if (ownProjects_.empty()) return false;
        // Copied by value, because std::erase below removes the very element it came from.
        const auto [code, number] = ownProjects_[pickIndex(ownProjects_)];
        if (contended(number)) return false;
        if (!manager::deleteNode(catalogue_, project(code, number))) return false;
        journal_ << "project-\t" << code << "\t" << number << "\n";
        std::erase(ownProjects_, std::make_pair(code, number));
        std::erase_if(ownDocuments_,
                      [&](const OwnDocument &d) { return d.job == code && d.project == number; });
        return true;
    }

    bool deleteDocument() {
        if (ownDocuments_.empty()) return false;
        const std::size_t at = pickIndex(ownDocuments_);
        // A copy, taken before the erase by index.
        const OwnDocument d = ownDocuments_[at];
        const NodeId node = document(d);
        if (node == kNoNode) return missing(d);
        if (!manager::deleteNode(catalogue_, node)) return false;
        journal_ << "document-\t" << d.job << "\t" << d.project << "\t" << d.number << "\t" << d.name << "\n";
        ownDocuments_.erase(ownDocuments_.begin() + static_cast<long>(at));
        return true;
    }

    // The cut is journaled as a deletion and the later paste as an addition. If the paste fails,
    // the document stays removed.
    bool cutDocument() {
        if (ownDocuments_.empty()) return false;
        const std::size_t at = pickIndex(ownDocuments_);
        const OwnDocument d = ownDocuments_[at];
        const NodeId node = document(d);
        if (node == kNoNode) return missing(d);
        if (!clipboard_.cut(catalogue_, node)) return false;
        journal_ << "document-\t" << d.job << "\t" << d.project << "\t" << d.number << "\t" << d.name << "\n";
        ownDocuments_.erase(ownDocuments_.begin() + static_cast<long>(at));
        return pasteCopied();
    }

    // Copies one of our documents into another project (shared or ours).
    bool pasteDocument() {
        if (ownDocuments_.empty()) return false;
        const OwnDocument d = ownDocuments_[pickIndex(ownDocuments_)];
        const NodeId node = document(d);
        if (node == kNoNode) return missing(d);
        // Unlike cutDocument, the source stays in place and in ownDocuments_.
        clipboard_.copy(catalogue_, node);
        return pasteCopied();
    }

    // Pastes the document in the clipboard into a project other than the
    // ones holding its number, so that our documents stay one to a key.
    bool pasteCopied() {
        const auto [code, number] = someProject();
        // Drops the first four characters of the label's first word. The loop then refuses any
        // target project where one of our documents has a number that starts this drawing string.
        const std::string drawing = manager::firstWord(clipboard_.label()).substr(4);
        for (const OwnDocument &d : ownDocuments_)
            if (d.job == code && d.project == number && drawing.rfind(d.number, 0) == 0) return false;
        const NodeId target = project(code, number);
        newDialogs(); // pasting a document opens none
        if (target == kNoNode || !clipboard_.paste(catalogue_, *dialogs_, target)) return false;
        // The number and name are read back from the created record rather than taken from the
        // clipboard, and that record is what gets journaled.
        const NodeId created = manager::lastCreatedDocument(catalogue_);
        if (created == kNoNode) return false;
        manager::CatalogueLayout &layout = catalogue_.documentLayout();
        catalogue_.context().dbf().splitRecord(*tree().record(created), layout.table());
        const OwnDocument pasted{code, number, manager::firstWord(layout.value(CatalogueField::VykresC)),
                                 layout.value(CatalogueField::Nazev)};
        journal_ << "document+\t" << pasted.job << "\t" << pasted.project << "\t" << pasted.number << "\t"
                 << pasted.name << "\n";
        ownDocuments_.push_back(pasted);
        return true;
    }

    // Copies one of our projects into a shared job under a new number of ours.
    bool pasteProject() {
        if (ownProjects_.empty() || projectNumber_ >= 99) return false;
        const auto [code, number] = ownProjects_[pickIndex(ownProjects_)];
        clipboard_.copy(catalogue_, project(code, number));
        // The target is one of the two shared jobs.
        const std::string target = kSharedJobs[std::uniform_int_distribution<int>(0, 1)(random_)];
        const int newNumber = options_.workstation * 100 + ++projectNumber_;
        newDialogs();
        dialogs_->queueOk({{CatalogueField::Cislo, std::to_string(newNumber)}});
        dialogs_->queueCancel();
        const bool done = clipboard_.paste(catalogue_, *dialogs_, job(target));
        if (!done) return false;
        // Takes the selected node as the pasted project and reads its name from that record.
        const std::string *record = tree().record(tree().selected());
        manager::CatalogueLayout &layout = catalogue_.projectLayout();
        catalogue_.context().dbf().splitRecord(*record, layout.table());
        journal_ << "project+\t" << target << "\t" << newNumber << "\t"
                 << layout.value(CatalogueField::Nazev1) << "\n";
        ownProjects_.push_back({target, newNumber});
        return true;
    }

    // Copies one of our jobs under a new code of ours (the job alone).
    bool pasteJob() {
        if (ownJobs_.empty()) return false;
        auto it = ownJobs_.begin();
        std::advance(it, static_cast<long>(
                             std::uniform_int_distribution<std::size_t>(0, ownJobs_.size() - 1)(random_)));
        clipboard_.copy(catalogue_, job(it->first));
        const std::string code = std::string(1, letter()) + base36(next_++, 2);
        newDialogs();
        dialogs_->queueOk({{CatalogueField::Kod, code}});
        dialogs_->queueCancel();
        // A job is pasted under the root of the jobs.
        const bool done = clipboard_.paste(catalogue_, *dialogs_, tree().root(manager::RootKind::Jobs));
        if (!done) return false;
        journal_ << "job+\t" << code << "\t" << it->second << "\n";
        ownJobs_[code] = it->second;
        return true;
    }

    Options options_;
    manager::Settings settings_;
    manager::LanguageBuild language_{manager::Language::Cz};
    platform::ScriptedUi ui_;
    platform::Fs fs_{platform::CodePage::Windows1250};
    platform::RecordingLauncher launcher_;
    // Built in the constructor from the members above it.
    manager::ManagerContext context_;
    manager::Catalogue catalogue_;
    // Replaced at the start of each operation, so steps left from an earlier one are not used.
    std::unique_ptr<manager::ScriptedCatalogueDialogs> dialogs_;
    manager::CatalogueClipboard clipboard_;
    std::mt19937 random_;
    std::ofstream journal_;
    // Maps each own job code to its current name.
    std::map<std::string, std::string> ownJobs_;
    // Pairs of job code and project number.
    std::vector<std::pair<std::string, int>> ownProjects_;
    std::vector<OwnDocument> ownDocuments_;
    // Success counts by operation label, printed by run().
    std::map<std::string, int> counts_;
    // Set only for a contended attempt, and cleared by checkMessages.
    std::optional<std::string> expectedRefusal_;
    // next_ feeds codes, names and drawing numbers. contended_ indexes the Z codes,
    // contendedProject_ is the offset from 900, and projectNumber_ is the last own project number
    // used.
    int next_ = 0, contended_ = 0, contendedProject_ = 0, projectNumber_ = 0, unexpected_ = 0;
};

} // namespace

// Exits with 2 on a usage error, and otherwise with run()'s result.
int main(int argc, char **argv) {
    const auto options = parse(argc, argv);
    if (!options) {
        std::cerr << "usage: catalogue_stress_worker --project DIR --working DIR --stru DIR --home DIR "
                     "--workstation N --seed S --operations K --journal FILE [--init]\n";
        return 2;
    }
    Workstation workstation(*options);
    return workstation.run();
}
