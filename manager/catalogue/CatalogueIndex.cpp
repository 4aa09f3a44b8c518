/*
 * Keeps a case-folded text copy of every job, project and document label in the catalogue and
 * answers word searches over it. CatalogueIndexSetup::of copies what is needed from the Catalogue
 * on its own thread, so that update() and search() never touch the catalogue. update() rebuilds
 * everything when the setup changes. It re-reads the job list only when that file's size, time or
 * inode changed. It re-reads a job's two tables only when their signatures changed, spreading the
 * jobs over up to four threads. Each job's labels sit one after another in `texts`, and fold()
 * mirrors them byte for byte into `folded`, which search() scans and hitOf() turns into SearchHit
 * values. Every public call holds mutex_.
 */
#include "CatalogueIndex.h"

#include "manager/catalogue/Catalogue.h"
#include "manager/catalogue/CatalogueNames.h"
#include "manager/catalogue/FileNameCheck.h"
#include "manager/lang/TextFormat.h"

#include "dbf/dbf_table.h"
#include "platform/Fs.h"
#include "platform/TextCase.h"
#include "platform/TextTrim.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <unordered_map>

namespace manager {

namespace {

// The DBF library reading files by their native paths, without messages:
// a search reports nothing about the tables it reads.
class QuietHost : public dbf::DbfHost {
public:
    void showError(const std::string &, const std::string &) override {}
};

// A table read whole: its own header and its records.
struct RawTable {
    dbf::DbfTable header;
    // Points into readRaw's thread_local buffer, so it is valid only until the same thread reads
    // another table; callers copy what they keep before reading the next one.
    std::string_view records; // in a buffer of the reading thread
    std::size_t count = 0;

    // Precondition i < count, so the slice is always a whole record; e.g. with recordLength 120,
    // record 2 is bytes 240 to 359.
    std::string_view record(std::size_t i) const {
        const auto length = static_cast<std::size_t>(header.recordLength);
        return records.substr(i * length, length);
    }
};

// Returns false only when the file cannot be opened or its header is rejected; a table with record
// length 0 is a success with no records.
bool readRaw(const std::string &nativePath, const dbf::DbfDialect &dialect, RawTable &table) {
    QuietHost host;
    const dbf::Dbf dbf(dialect, host);
    platform::Fs::UniqueFile file(std::fopen(nativePath.c_str(), "rb"));
    if (!file || !dbf.readHeader(nativePath, file.get(), table.header)) return false;
    const auto length = static_cast<std::size_t>(table.header.recordLength);
    if (length == 0) return true;
    // One buffer a thread, kept from table to table: thousands of tables
    // are read one after the other.
    static thread_local std::vector<char> buffer;
    // The buffer only grows, so each thread keeps the largest table it has read allocated for its
    // lifetime.
    const std::size_t wanted = length * table.header.recordCount;
    if (buffer.size() < wanted) buffer.resize(wanted);
    const std::size_t read = std::fread(buffer.data(), 1, wanted, file.get());
    table.records = std::string_view(buffer.data(), read);
    // A truncated file yields only its whole records; e.g. length 100 and 250 bytes read give
    // count 2, and the partial third record is dropped.
    table.count = read / length;
    return true;
}

// The leading integer of a field, read from the record as it is.
int integerOf(const RawTable &table, std::string_view record, int field) {
    // Field numbers are 1-based and 0 stands for a name the header lacks; begin skips the record's
    // leading deletion-flag byte, and a field lying past the end of a short record reads as 0.
    if (field <= 0) return 0;
    const dbf::DbfField &f = table.header.fields[static_cast<std::size_t>(field - 1)];
    const std::size_t begin = 1 + static_cast<std::size_t>(f.offset);
    if (begin >= record.size()) return 0;
    return leadingInteger(record.substr(begin, static_cast<std::size_t>(std::max(f.length, 0))));
}

// A field's value in a raw record as the library's splitting gives it: cut
// at a zero byte, without trailing blanks and line ends. Empty for field 0.
std::string_view valueOf(const RawTable &table, std::string_view record, int field) {
    if (field <= 0) return {};
    const dbf::DbfField &f = table.header.fields[static_cast<std::size_t>(field - 1)];
    const std::size_t begin = 1 + static_cast<std::size_t>(f.offset);
    if (begin >= record.size()) return {};
    std::string_view value = record.substr(begin, static_cast<std::size_t>(std::max(f.length, 0)));
    // Without a zero byte, find gives npos and the whole field is kept; only trailing blanks and
    // line ends are cut, and leading blanks stay.
    value = value.substr(0, value.find('\0'));
    std::size_t size = value.size();
    while (size > 0 && (value[size - 1] == ' ' || value[size - 1] == '\n'))
        --size;
    return value.substr(0, size);
}

// Whether `term` (folded) is in `text` (folded).
bool holds(std::string_view text, std::string_view term) {
    return ::memmem(text.data(), text.size(), term.data(), term.size()) != nullptr;
}

// " - " and the note when it is longer than one character, as labels show it.
std::string noteSuffix(std::string_view note) {
    // A one-character note is dropped: "x" gives "", while "ab" gives " - ab".
    return note.size() > 1 ? " - " + std::string(note) : std::string();
}

std::string nativePathOf(const platform::Fs &fs, const std::string &path) {
    return fs.nativePath(path).string();
}

} // namespace

// The field numbers are looked up again for each record. When the kinds layout has no number
// field, the loop stops at once and kindExtensions stays empty. When it has no Ext field, every
// kind maps to an empty extension.
CatalogueIndexSetup CatalogueIndexSetup::of(const Catalogue &catalogue) {
    CatalogueIndexSetup setup;
    const ManagerContext &context = catalogue.context();
    setup.codePage = context.codePage();
    setup.dialect = context.dbf().dialect();
    setup.jobList = catalogue.jobListPath();
    setup.projectFolder = context.settings().pathProject;
    setup.professionLetter = context.settings().professionLetter();
    const DocumentKinds &kinds = catalogue.kinds();
    for (const auto &values : kinds.records()) {
        const int numberField = kinds.layout().field(CatalogueField::Cislo);
        const int extField = kinds.layout().field(CatalogueField::Ext);
        if (numberField == 0) break;
        const int number = leadingInteger(values[static_cast<std::size_t>(numberField - 1)]);
        // The first record of a number names the kind, as the tree finds it.
        if (!setup.kindExtensions.count(number))
            setup.kindExtensions[number] =
                extField ? values[static_cast<std::size_t>(extField - 1)] : std::string();
    }
    return setup;
}

// Any difference here makes update() drop all jobs and read every table again.
bool CatalogueIndexSetup::sameCatalogue(const CatalogueIndexSetup &other) const {
    return codePage == other.codePage && jobList == other.jobList && projectFolder == other.projectFolder &&
           professionLetter == other.professionLetter && kindExtensions == other.kindExtensions;
}

// Closes the folder descriptor that update() opened, if there is one.
CatalogueIndex::~CatalogueIndex() {
    if (projectFolder_ >= 0) ::close(projectFolder_);
}

// Example: with folder "/p", "/p/A1/A1_proj.dbf" is looked up as "A1/A1_proj.dbf" relative to the
// open folder. A path outside the folder, or an unopened folder, falls back to stat(). A missing
// file gives the default Signature (exists false), so it differs from any existing file's
// signature.
CatalogueIndex::Signature CatalogueIndex::signatureInProject(const std::string &nativePath) const {
    const std::size_t prefix = projectFolderNative_.size() + 1;
    if (projectFolder_ < 0 || nativePath.size() <= prefix ||
        nativePath.compare(0, prefix - 1, projectFolderNative_) != 0 || nativePath[prefix - 1] != '/')
        return signatureOf(nativePath);
    struct stat info {};
    if (::fstatat(projectFolder_, nativePath.c_str() + prefix, &info, 0) != 0) return {};
    Signature signature;
    signature.exists = true;
    signature.size = static_cast<std::uint64_t>(info.st_size);
    signature.identity = static_cast<std::uint64_t>(info.st_ino);
    // Nanoseconds since the epoch, so two writes within the same second still differ.
    signature.time = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return signature;
}

CatalogueIndex::Signature CatalogueIndex::signatureOf(const std::string &nativePath) {
    struct stat info {};
    if (::stat(nativePath.c_str(), &info) != 0) return {};
    Signature signature;
    signature.exists = true;
    signature.size = static_cast<std::uint64_t>(info.st_size);
    signature.identity = static_cast<std::uint64_t>(info.st_ino);
    signature.time = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return signature;
}

// The lock is held through the whole update, worker threads included, so a search waits until the
// index is consistent. An empty foldTable_ marks the first call and forces the reset.
void CatalogueIndex::update(const CatalogueIndexSetup &setup) {
    std::lock_guard lock(mutex_);
    if (!setup_.sameCatalogue(setup) || foldTable_.empty()) {
        setup_ = setup;
        jobs_.clear();
        // Clearing the signature forces the job list to be read again just below.
        jobListSignature_ = {};
        // One entry per byte value, so fold() and search() can index it by any unsigned char.
        foldTable_.resize(256);
        for (int b = 0; b < 256; ++b)
            foldTable_[static_cast<std::size_t>(b)] =
                platform::foldCase(static_cast<char>(b), setup.codePage);
        // Kinds 0 to 99 get their "." prefix worked out once here, with "" for kinds the setup
        // lacks. addDocuments looks other kind numbers up in setup_.kindExtensions instead.
        kindExtensions_.assign(100, std::string());
        for (const auto &[number, extension] : setup.kindExtensions)
            if (number >= 0 && number < 100)
                kindExtensions_[static_cast<std::size_t>(number)] = "." + extension;
        projectFolderNative_ = platform::toUtf8(setup.projectFolder, setup.codePage);
        if (projectFolder_ >= 0) ::close(projectFolder_);
        // O_PATH only allows lookups relative to the folder. If open fails, projectFolder_ stays
        // -1 and signatureInProject falls back to stat().
        projectFolder_ = ::open(projectFolderNative_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    const platform::Fs fs(setup_.codePage);
    const std::string jobList = nativePathOf(fs, setup_.jobList);
    const Signature signature = signatureOf(jobList);
    if (!(signature == jobListSignature_)) {
        jobListSignature_ = signature;
        // readJobList carries the table paths of known jobs over, so only new jobs still have
        // empty paths and need findTables.
        readJobList(jobList);
        for (Job &job : jobs_)
            if (job.projectsPath.empty()) findTables(job, fs);
    }
    // The jobs' tables are looked at (and read where they changed) on every
    // core: each job is a piece of work of its own.
    const std::size_t workers =
        jobs_.size() < 1000 ? 1 : std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
    const auto part = [this, workers](std::size_t which) {
        for (std::size_t i = which; i < jobs_.size(); i += workers)
            readJobTables(jobs_[i]);
    };
    std::vector<std::thread> helpers;
    for (std::size_t w = 1; w < workers; ++w)
        helpers.emplace_back(part, w);
    // The calling thread does share 0 itself, and the joins make update() return only when every
    // job is done.
    part(0);
    for (std::thread &helper : helpers)
        helper.join();
}

// A code that fails isSafeFileNamePart leaves both paths empty, so readJobTables skips the job.
// findTables is tried again the next time the job list changes.
void CatalogueIndex::findTables(Job &job, const platform::Fs &fs) const {
    if (!isSafeFileNamePart(job.code)) return;
    const std::string code = platform::toUtf8(job.code, setup_.codePage);
    const std::string folder = projectFolderNative_ + "/" + code + "/";
    // Example: code "A12" gives "<folder>/A12/A12_proj.dbf" and "<folder>/A12/A12_doc.dbf".
    job.projectsPath = folder + code + "_proj.dbf";
    job.documentsPath = folder + code + "_doc.dbf";
    // Tables copied from Windows may spell their names otherwise.
    struct stat info {};
    // Only the projects table is checked; the documents path follows the same choice. If the
    // fallback path does not exist either, it is kept, and the job simply reads as having no
    // tables.
    if (::stat(job.projectsPath.c_str(), &info) != 0) {
        const std::string codeFolder = platform::Fs::join(setup_.projectFolder, job.code);
        job.projectsPath = nativePathOf(fs, platform::Fs::join(codeFolder, job.code + "_proj.dbf"));
        job.documentsPath = nativePathOf(fs, platform::Fs::join(codeFolder, job.code + "_doc.dbf"));
    }
}

// An unreadable list leaves no jobs at all. Records whose KOD has no first word are skipped. Jobs
// keep the list's record order, which is the order search reports hits in.
void CatalogueIndex::readJobList(const std::string &path) {
    RawTable table;
    std::vector<Job> jobs;
    if (readRaw(path, setup_.dialect, table)) {
        const int kod = table.header.fieldNumber("KOD");
        const int name1 = table.header.fieldNumber("NAZEV_1");
        const int name2 = table.header.fieldNumber("NAZEV_2");
        for (std::size_t i = 0; i < table.count; ++i) {
            const std::string_view record = table.record(i);
            const std::string word = firstWord(valueOf(table, record, kod));
            if (word.empty()) continue;
            Job job;
            job.code = normalizeJobCode(word);
            // Code, two blanks, then both name lines; an empty second line leaves a trailing
            // blank, which hitOf trims.
            job.label = formatText("%s  %s %s",
                                   {job.code, valueOf(table, record, name1), valueOf(table, record, name2)});
            jobs.push_back(std::move(job));
        }
    }
    // Jobs read before keep what was read of their tables.
    std::unordered_map<std::string, Job *> known;
    // With duplicate codes, emplace keeps the first old job, and erase below hands it to the first
    // new job only. Later duplicates start empty and get their paths from findTables.
    for (Job &job : jobs_)
        known.emplace(job.code, &job);
    for (Job &job : jobs) {
        const auto found = known.find(job.code);
        if (found == known.end()) continue;
        Job &old = *found->second;
        job.projectsPath = std::move(old.projectsPath);
        job.documentsPath = std::move(old.documentsPath);
        job.projects = old.projects;
        job.documents = old.documents;
        job.texts = std::move(old.texts);
        job.items = std::move(old.items);
        known.erase(found);
    }
    // Every job is folded again, because folded begins with the label.
    for (Job &job : jobs)
        fold(job); // a label may have changed
    jobs_ = std::move(jobs);
}

// Both tables are rebuilt together when either signature changes. shrink_to_fit gives back the
// slack left by addDocuments' reserve estimate.
void CatalogueIndex::readJobTables(Job &job) const {
    if (job.projectsPath.empty()) return;
    const Signature projects = signatureInProject(job.projectsPath);
    const Signature documents = signatureInProject(job.documentsPath);
    if (projects == job.projects && documents == job.documents) return;
    job.projects = projects;
    job.documents = documents;
    job.texts.clear();
    job.items.clear();
    if (projects.exists) addProjects(job, job.projectsPath);
    if (documents.exists) addDocuments(job, job.documentsPath);
    job.texts.shrink_to_fit();
    job.items.shrink_to_fit();
    fold(job);
}

// Records whose number reads as 0 are skipped. Example: project 3, names "Hall" and "A", note "ok"
// give " 3) Hall A - ok", with %2d padding one-digit numbers by a blank.
void CatalogueIndex::addProjects(Job &job, const std::string &path) const {
    RawTable table;
    if (!readRaw(path, setup_.dialect, table)) return;
    const int number = table.header.fieldNumber("CISLO");
    const int name1 = table.header.fieldNumber("NAZEV_1");
    const int name2 = table.header.fieldNumber("NAZEV_2");
    const int note = table.header.fieldNumber("POZNAMKA");
    for (std::size_t i = 0; i < table.count; ++i) {
        const std::string_view record = table.record(i);
        const int project = leadingInteger(valueOf(table, record, number));
        if (project == 0) continue;
        const std::string label = formatText("%2d) %s %s", {project, valueOf(table, record, name1),
                                                            valueOf(table, record, name2)}) +
                                  noteSuffix(valueOf(table, record, note));
        // The offset and length are relative to texts, and the length excludes the '\n'. The
        // 32-bit fields limit a job's texts to 4 GiB.
        job.items.push_back({static_cast<std::uint32_t>(job.texts.size()),
                             static_cast<std::uint32_t>(label.size()), project, false, 0});
        job.texts += label;
        job.texts += '\n';
    }
}

void CatalogueIndex::addDocuments(Job &job, const std::string &path) const {
    RawTable table;
    if (!readRaw(path, setup_.dialect, table)) return;
    const int project = table.header.fieldNumber("PROJEKT");
    const int drawing = table.header.fieldNumber("VYKRES_C");
    const int floor = table.header.fieldNumber("CISLO");
    const int kind = table.header.fieldNumber("DRUH_VYKR");
    const int title = table.header.fieldNumber("NAZEV");
    const int note = table.header.fieldNumber("POZNAMKA");
    std::string &texts = job.texts;
    // The reserve assumes about 32 bytes a label; it is only a size hint.
    texts.reserve(texts.size() + table.count * 32);
    job.items.reserve(job.items.size() + table.count);
    for (std::size_t i = 0; i < table.count; ++i) {
        const std::string_view record = table.record(i);
        // The label the tree gives it: job code, profession letter and
        // drawing number, the kind's extension, two blanks, the title and the note.
        const std::size_t begin = texts.size();
        texts += job.code;
        if (setup_.professionLetter != '\0') texts += setup_.professionLetter;
        const std::size_t numberAt = texts.size();
        const std::string_view number = valueOf(table, record, drawing);
        // An empty drawing number falls back to "_" and CISLO when that is positive; otherwise
        // nothing is written. Example: job "A12", letter 'I', drawing "05", a kind whose extension
        // is "DWG", title "Plan" and note "x" give "A12I05.DWG  Plan", with numberLength 2.
        const int floorNumber = number.empty() ? integerOf(table, record, floor) : 0;
        if (number.empty() && floorNumber > 0) {
            texts += '_';
            texts += std::to_string(floorNumber);
        } else {
            texts += number;
        }
        const std::size_t numberLength = texts.size() - numberAt;
        const int kindNumber = integerOf(table, record, kind);
        // A kind in range that the setup lacks adds "" from the vector. A kind out of range that
        // the map lacks adds nothing.
        if (kindNumber >= 0 && kindNumber < 100) {
            texts += kindExtensions_[static_cast<std::size_t>(kindNumber)];
        } else if (const auto found = setup_.kindExtensions.find(kindNumber);
                   found != setup_.kindExtensions.end()) {
            texts += '.';
            texts += found->second;
        }
        texts += "  ";
        texts += valueOf(table, record, title);
        const std::string_view noteText = valueOf(table, record, note);
        // Applies the same rule as noteSuffix, appended in place.
        if (noteText.size() > 1) {
            texts += " - ";
            texts += noteText;
        }
        // PROJEKT links the document to its project number, and a missing field gives 0.
        // numberLength is capped to fit its 16 bits.
        job.items.push_back({static_cast<std::uint32_t>(begin),
                             static_cast<std::uint32_t>(texts.size() - begin),
                             integerOf(table, record, project), true,
                             static_cast<std::uint16_t>(std::min<std::size_t>(numberLength, 0xFFFF))});
        texts += '\n';
    }
}

// The mapping is byte for byte, so an item's text sits in folded at label size + 1 + item.begin,
// which search() relies on. foldTable_ must already hold its 256 entries, which update() ensures
// before any call.
void CatalogueIndex::fold(Job &job) const {
    job.folded.resize(job.label.size() + 1 + job.texts.size());
    std::size_t at = 0;
    for (const std::string *text : {&job.label, &job.texts}) {
        for (char c : *text)
            job.folded[at++] = foldTable_[static_cast<unsigned char>(c)];
        if (text == &job.label) job.folded[at++] = '\n';
    }
}

std::vector<SearchHit> CatalogueIndex::search(std::string_view query, std::size_t limit,
                                              std::size_t *total) const {
    std::lock_guard lock(mutex_);
    // Each word is folded like the index. Before the first update foldTable_ is empty; the terms
    // stay as typed, and the scan below is skipped, so the search finds nothing.
    std::vector<std::string> terms;
    for (std::size_t at = 0; at < query.size();) {
        const std::string word = firstWord(query.substr(at));
        if (word.empty()) break;
        std::string folded;
        for (char c : word)
            folded += foldTable_.empty() ? c : foldTable_[static_cast<unsigned char>(c)];
        terms.push_back(folded);
        // Moves past the word just taken by finding it again from `at`, so repeated words are
        // consumed one occurrence at a time.
        at = query.find(word, at) + word.size();
    }
    std::vector<SearchHit> hits;
    std::size_t count = 0;
    // Every match is counted, but only the first `limit` are built into hits; a limit of 0 just
    // counts.
    const auto hit = [&](const Job &job, const Item *item) {
        if (hits.size() < limit) hits.push_back(hitOf(job, item));
        ++count;
    };
    if (!terms.empty() && !foldTable_.empty()) {
        // The first word is looked for through the whole text of a job; the
        // others only in the items where it was found.
        const std::string &first = terms.front();
        for (const Job &job : jobs_) {
            // The folded text holds the label first, then the items' texts.
            const std::string_view folded = job.folded;
            // Includes the '\n' after the label.
            const std::size_t labelEnd = job.label.size() + 1;
            const auto allIn = [&](std::string_view text) {
                for (const std::string &term : terms)
                    if (!holds(text, term)) return false;
                return true;
            };
            if (allIn(folded.substr(0, labelEnd))) hit(job, nullptr);
            std::size_t itemAt = 0;
            // Hits come in job order: the job itself first, then its items in text order
            // (projects, then documents).
            for (std::size_t at = labelEnd; at < folded.size();) {
                const void *found =
                    ::memmem(folded.data() + at, folded.size() - at, first.data(), first.size());
                if (!found) break;
                const std::size_t position =
                    static_cast<std::size_t>(static_cast<const char *>(found) - folded.data()) - labelEnd;
                // Items are in increasing begin order because they were appended that way, so
                // itemAt only moves forward. Example: items beginning at 0, 20 and 45 and a match
                // at 30 give item 1.
                while (itemAt + 1 < job.items.size() && job.items[itemAt + 1].begin <= position)
                    ++itemAt;
                const Item &item = job.items[itemAt];
                if (terms.size() == 1 || allIn(folded.substr(labelEnd + item.begin, item.length)))
                    hit(job, &item);
                // Jumping to the item's end means an item is reported at most once, however often
                // the first term occurs in it.
                at = labelEnd + item.begin + item.length; // one hit an item
            }
        }
    }
    // The count of all matches, including those beyond `limit`.
    if (total) *total = count;
    return hits;
}

SearchHit CatalogueIndex::hitOf(const Job &job, const Item *item) const {
    SearchHit hit;
    hit.jobCode = job.code;
    // A label ends in a blank when its second name line is empty: the list
    // of hits shows the labels without it.
    const auto shown = [](std::string_view label) {
        return std::string(platform::trimRight(platform::trimLeft(label), " "));
    };
    if (!item) {
        hit.kind = SearchHit::Kind::Job;
        hit.text = shown(job.label);
        return hit;
    }
    hit.project = item->project;
    const std::string_view text = item->text(job.texts);
    if (!item->document) {
        hit.kind = SearchHit::Kind::Project;
        hit.text = job.code + "  /  " + shown(text);
        return hit;
    }
    hit.kind = SearchHit::Kind::Document;
    // The drawing number follows the job code and the profession letter.
    const std::size_t prefix = job.code.size() + (setup_.professionLetter != '\0' ? 1 : 0);
    const std::string_view number = text.substr(std::min(prefix, text.size()), item->numberLength);
    std::string folded;
    for (char c : number)
        folded += foldTable_[static_cast<unsigned char>(c)];
    // Project 3 and number "05A" give "3|05a" once folded.
    hit.documentKey = std::to_string(item->project) + "|" + folded;
    std::string projectLabel = std::to_string(item->project) + ")";
    // Takes the first project item with the same number. Without one, the bare number is shown,
    // e.g. "3)".
    for (const Item &other : job.items)
        if (!other.document && other.project == item->project) {
            projectLabel = shown(other.text(job.texts));
            break;
        }
    hit.text = job.code + "  /  " + projectLabel + "  /  " + shown(text);
    return hit;
}

std::size_t CatalogueIndex::jobCount() const {
    std::lock_guard lock(mutex_);
    return jobs_.size();
}

// Counts by walking every item on each call.
std::size_t CatalogueIndex::documentCount() const {
    std::lock_guard lock(mutex_);
    std::size_t count = 0;
    for (const Job &job : jobs_)
        for (const Item &item : job.items)
            count += item.document ? 1 : 0;
    return count;
}

} // namespace manager
