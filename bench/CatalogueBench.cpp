// Times the project manager on a large office's archive of jobs: the
// start-up with the window (how long until the tree shows every job, and
// whether the window is painted meanwhile), expanding a job whose data
// tables must be made, a new job's rewrite of the job list, a refresh, and
// searching every job, project and document. Each figure is printed beside
// the time this run takes merely to list and read the files concerned.
//
//   catalogue_bench [--jobs 20000] [--projects 5] [--documents 40] [--folder DIR]
//                   [--only expand,rewrite,refresh,search]
//
// The catalogue is made once in DIR (kept, so later runs start at once);
// without --folder a temporary folder is made and removed.

#include "manager/app/qt/CMainFrame.h"
#include "manager/app/qt/CWVqn14App.h"
#include "manager/app/qt/CWVqn14View.h"
#include "manager/app/qt/CatalogueTreeModel.h"
#include "manager/catalogue/Catalogue.h"
#include "manager/catalogue/CatalogueFilling.h"
#include "manager/catalogue/CatalogueIndex.h"
#include "manager/catalogue/CatalogueNames.h"
#include "manager/catalogue/CatalogueRecords.h"
#include "manager/catalogue/CatalogueSync.h"
#include "manager/catalogue/JobListSnapshot.h"
#include "manager/catalogue/TableUpdate.h"
#include "manager/lang/TextFormat.h"

#include "dbf/dbf_table.h"
#include "platform/testing/ScriptedUi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Milliseconds as a double, so the fractions of short steps are kept. The steady clock is used so
// that a change of the wall clock cannot skew a figure.
double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The catalogue's size, which --jobs, --projects and --documents override. With the defaults, each
// job has 5 projects of 40 documents, so 200 document rows per job.
struct Sizes {
    int jobs = 20000, projects = 5, documents = 40;
};

// Three base-36 digits, most significant first. For n = 37: (37/1296)%36 = 0, (37/36)%36 = 1 and
// 37%36 = 1, giving "011". Codes are distinct only for n below 36^3 = 46656. Below that they sort
// in the order of n, because the digit string is in ascending character order.
std::string jobCode(int n) {
    static const char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    return {kDigits[(n / 1296) % 36], kDigits[(n / 36) % 36], kDigits[n % 36]};
}

// A table of the template's layout holding `rows` (values by field number).
void writeTable(const std::string &path, const dbf::DbfTable &layout,
                const std::vector<std::vector<std::string>> &rows) {
    // The layout is copied, so the header written carries the count of the rows given rather than
    // the template's.
    dbf::DbfTable header = layout;
    header.recordCount = static_cast<std::uint32_t>(rows.size());
    std::FILE *file = std::fopen(path.c_str(), "wb");
    dbf::Dbf::writeHeader(file, header);
    std::string record;
    for (const auto &row : rows) {
        // Each record starts blank: fields not given, and the tails of short values, stay spaces.
        record.assign(static_cast<std::size_t>(header.recordLength), ' ');
        for (std::size_t i = 0; i < row.size() && i < header.fields.size(); ++i) {
            const dbf::DbfField &f = header.fields[i];
            // Byte 0 of a record is the dBASE deletion flag, left as a space (a live record), so
            // each field starts one byte after its offset. A value longer than its field is cut to
            // the field's length: a 40-character name in a 30-character field keeps its first 30.
            record.replace(1 + static_cast<std::size_t>(f.offset),
                           std::min<std::size_t>(row[i].size(), std::size_t(f.length)), row[i], 0,
                           std::min<std::size_t>(row[i].size(), std::size_t(f.length)));
        }
        // Records follow the header back to back, with nothing between them.
        std::fwrite(record.data(), 1, record.size(), file);
    }
    std::fclose(file);
}

// Reads only the header of a template table (its fields and lengths), to be reused as the layout
// of the tables written from it.
dbf::DbfTable templateLayout(const std::string &path) {
    // A host that prints header read errors to standard error.
    class Quiet : public dbf::DbfHost {
        void showError(const std::string &, const std::string &text) override { std::cerr << text << "\n"; }
    } host;
    const dbf::Dbf dbf(dbf::DbfDialect::manager(), host);
    std::FILE *file = std::fopen(path.c_str(), "rb");
    dbf::DbfTable table;
    dbf.readHeader(path, file, table);
    std::fclose(file);
    return table;
}

// Values by field name, in the template's field order.
std::vector<std::string> row(const dbf::DbfTable &layout,
                             const std::vector<std::pair<const char *, std::string>> &values) {
    // Every field starts as an empty string, which writeTable leaves as blanks.
    std::vector<std::string> result(layout.fields.size());
    for (const auto &[name, value] : values) {
        // Field numbers are 1-based. A name whose number is zero or less is skipped, so its value
        // is dropped rather than put in another column.
        const int field = layout.fieldNumber(name);
        if (field > 0) result[static_cast<std::size_t>(field - 1)] = value;
    }
    return result;
}

// Lays out a program folder with the demo's templates and the catalogue.
// Jobs are in label order, as the program writes the list; all but the last
// hundred have their data tables, so expansions that make them can be timed.
void makeCatalogue(const fs::path &folder, const fs::path &stru, const Sizes &sizes) {
    // The marker is written only after every table. A folder whose making was cut short is
    // therefore filled again on the next run, with its copies overwritten.
    const fs::path marker = folder / "complete.txt";
    if (fs::exists(marker)) return;
    std::cout << "making the catalogue in " << folder << " ..." << std::flush;
    const auto start = Clock::now();
    fs::create_directories(folder / "Project");
    fs::create_directories(folder / "Working");
    fs::create_directories(folder / "Data");
    // The templates are copied in first, because the layouts below and the per-job data tables are
    // taken from the copy.
    fs::copy(stru, folder / "Stru", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const dbf::DbfTable jobs = templateLayout((folder / "Stru/_project.dbf").string());
    const dbf::DbfTable projects = templateLayout((folder / "Stru/_pr_stru.Cz.dbf").string());
    const dbf::DbfTable documents = templateLayout((folder / "Stru/_do_stru.Cz.dbf").string());
    const std::string legend = (folder / "Stru/_zu_stru.Cz.dbf").string();
    const std::string pipes = (folder / "Stru/_pu_stru.Cz.dbf").string();

    std::vector<std::vector<std::string>> jobRows;
    // For each job this makes one job-list row, a folder named by its code, and its project and
    // document tables. All but the last hundred jobs also get a pair of data tables per project.
    for (int j = 0; j < sizes.jobs; ++j) {
        const std::string code = jobCode(j);
        jobRows.push_back(row(jobs, {{"KOD", code},
                                     {"NAZEV_1", "Rekonstrukce objektu " + std::to_string(j)},
                                     {"NAZEV_2", "Vytapeni a zdravotni instalace"},
                                     {"INVESTOR", "Mesto Brno"},
                                     {"OBEC", "Brno"},
                                     {"STUPEN", "RP"}}));
        const fs::path jobFolder = folder / "Project" / code;
        fs::create_directories(jobFolder);
        std::vector<std::vector<std::string>> projectRows, documentRows;
        for (int p = 1; p <= sizes.projects; ++p) {
            projectRows.push_back(row(projects, {{"CISLO", std::to_string(p)},
                                                 {"NAZEV_1", "Zdravotni instalace " + std::to_string(p)},
                                                 {"DRUH", "2 Zdravotni instalace"},
                                                 {"PROJEKTANT", "Ing. Novak"}}));
            // The document rows of all projects go into the job's one document table, told apart
            // by PROJEKT. VYKRES_C is p*100+d, so project 2, document 7 gives 207.
            for (int d = 1; d <= sizes.documents; ++d)
                documentRows.push_back(row(documents, {{"PROJEKT", std::to_string(p)},
                                                       {"VYKRES_C", std::to_string(p * 100 + d)},
                                                       {"NAZEV", "Pudorys " + std::to_string(d) + ".NP"},
                                                       {"CISLO", std::to_string(d)},
                                                       {"DRUH_VYKR", "1"}}));
            // Jobs from sizes.jobs - 100 on get no data tables; the timed expansions in main are
            // picked from exactly that range.
            if (j < sizes.jobs - 100) {
                // The three-digit project number used in the data tables' names. Project 3 of job
                // "00A" gives "00A_a003.dbf" and "00A_p003.dbf", copies of the _zu and _pu
                // templates.
                const std::string number = manager::formatText("%03d", {p});
                fs::copy_file(legend, jobFolder / (code + "_a" + number + ".dbf"),
                              fs::copy_options::overwrite_existing);
                fs::copy_file(pipes, jobFolder / (code + "_p" + number + ".dbf"),
                              fs::copy_options::overwrite_existing);
            }
        }
        writeTable((jobFolder / (code + "_proj.dbf")).string(), projects, projectRows);
        writeTable((jobFolder / (code + "_doc.dbf")).string(), documents, documentRows);
    }
    // The job list is written last, in the order of j, once every job's folder exists.
    writeTable((folder / "Project/_project.dbf").string(), jobs, jobRows);
    std::ofstream(marker) << "made\n";
    std::cout << " " << msSince(start) / 1000 << " s\n";
}

// What this run takes to read files whole (the floor every figure stands on).
double readWhole(const std::vector<std::string> &paths) {
    // Files that cannot be opened are skipped, so a missing file costs only the failed open.
    const auto start = Clock::now();
    // One 64 KiB buffer is reused for every file, so the figure is the reading and not the
    // allocating of room for whole files.
    std::vector<char> buffer(1 << 16);
    for (const std::string &path : paths) {
        std::FILE *file = std::fopen(path.c_str(), "rb");
        if (!file) continue;
        while (std::fread(buffer.data(), 1, buffer.size(), file) > 0) {
        }
        std::fclose(file);
    }
    return msSince(start);
}

double statAll(const std::vector<std::string> &paths) {
    const auto start = Clock::now();
    // Only the time of the calls is wanted; the results and any failure of stat are ignored.
    struct stat info {};
    for (const std::string &path : paths)
        ::stat(path.c_str(), &info);
    return msSince(start);
}

// Repeated timings of one step, reported by their median so that one slow run does not set the
// figure.
struct Series {
    std::vector<double> values;
    void add(double v) { values.push_back(v); }
    std::string text() const {
        if (values.empty()) return "none";
        // A copy is sorted, so the values stay in the order they were taken. The median is the
        // element at size/2, the upper of the two middle values for an even count: 7 values and 6
        // values both give the 4th smallest.
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        // 96 bytes hold the line; snprintf cuts a longer one.
        char line[96];
        std::snprintf(line, sizeof line, "median %7.1f ms (min %.1f, max %.1f, n=%zu)",
                      sorted[sorted.size() / 2], sorted.front(), sorted.back(), sorted.size());
        return line;
    }
};

// What this run takes to write a file's bytes as every rewrite does: a new
// file beside it, flushed to the disk, renamed over it, its folder flushed.
Series writeWholeSafely(const std::string &path) {
    // The file's bytes are read once, outside the timed rounds.
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string copy = path + ".floor", folder = fs::path(path).parent_path().string();
    Series series;
    // Seven timed rounds of the same bytes. Each round creates the copy, writes it, fsyncs it,
    // renames it and syncs its folder.
    for (int k = 0; k < 7; ++k) {
        const auto start = Clock::now();
        // O_TRUNC creates the copy afresh each round, since the previous round renamed it away.
        const int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // A failed open, a short write or a failed fsync is reported, but the round is still
        // timed.
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
            ::fsync(fd) != 0)
            std::cerr << "the floor of a write could not be measured\n";
        if (fd >= 0) ::close(fd);
        // The rename goes to a second name, not over the job list, so the real file is never
        // replaced while this is measured.
        std::rename(copy.c_str(), (copy + "2").c_str());
        // Syncing the folder makes the rename itself reach the disk, as the comment above the
        // function says every rewrite does.
        const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
        series.add(msSince(start));
    }
    // After the rounds only the renamed copy is left, and it is removed here.
    std::remove((copy + "2").c_str());
    return series;
}

// One line per figure: what was timed, the figure, and beside it the floor and what that floor
// measured.
void report(const char *what, const std::string &figure, double floor, const char *floorWhat) {
    std::printf("%-44s %-44s | %s: %.1f ms\n", what, figure.c_str(), floorWhat, floor);
}

// Records when the window paints while the tree is filled.
class PaintWatch : public QObject {
public:
    // Milliseconds from start to each paint or update request that passes the application-wide
    // filter.
    std::vector<double> paints;
    Clock::time_point start = Clock::now();
    // Returns false, so every event still reaches its object; the watch only records.
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint || event->type() == QEvent::UpdateRequest)
            paints.push_back(msSince(start));
        return false;
    }
};

} // namespace

int main(int argc, char **argv) {
    Sizes sizes;
    std::string folderArg, only = "expand,rewrite,refresh,search";
    // Options come in pairs of flag and value. An unknown flag is skipped together with its value,
    // and a flag left without a value at the end is ignored. std::stoi throws on a value that is
    // not a number.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--jobs")
            sizes.jobs = std::stoi(argv[i + 1]);
        else if (arg == "--projects")
            sizes.projects = std::stoi(argv[i + 1]);
        else if (arg == "--documents")
            sizes.documents = std::stoi(argv[i + 1]);
        else if (arg == "--folder")
            folderArg = argv[i + 1];
        else if (arg == "--only")
            only = argv[i + 1];
    }
    // The offscreen platform is used unless the caller set one, so the bench runs without a
    // display.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QTemporaryDir temporary, settingsDir;
    // User settings are pointed at a temporary folder, so the program's start-up reads and writes
    // settings only there.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    // Without --folder the catalogue goes into the temporary folder, which is removed at exit, so
    // every such run makes the catalogue afresh.
    const fs::path folder =
        folderArg.empty() ? fs::path(temporary.path().toStdString()) : fs::path(folderArg);
    // The templates come from ../bin/Stru, relative to the bench's own executable folder.
    const fs::path stru = fs::path(QCoreApplication::applicationDirPath().toStdString()) / "../bin/Stru";
    makeCatalogue(folder, stru, sizes);
    std::printf("%d jobs x %d projects x %d documents\n\n", sizes.jobs, sizes.projects, sizes.documents);

    // The floors: the files concerned, listed and read by plain calls.
    std::vector<std::string> tables, jobList{(folder / "Project/_project.dbf").string()};
    // Two paths per job, so job j's project table is at 2j and its document table at 2j+1. The
    // expansion floor below relies on this.
    for (int j = 0; j < sizes.jobs; ++j) {
        const std::string code = jobCode(j);
        tables.push_back((folder / "Project" / code / (code + "_proj.dbf")).string());
        tables.push_back((folder / "Project" / code / (code + "_doc.dbf")).string());
    }
    // The start-up floor: reading the job list whole, plus a stat of each job's two tables.
    const double startFloor = readWhole(jobList) + statAll(tables);
    std::vector<std::string> everything = jobList;
    everything.insert(everything.end(), tables.begin(), tables.end());
    // The floor for the first search: every table read whole.
    const double allFloor = readWhole(everything);

    // Start-up with the window, as the program starts (no splash wait).
    platform::ScriptedUi ui;
    ui.acceptUnscripted(true);
    manager::AppEnvironment environment;
    // The splash is off and its wait is zero, so the start-up time is the program's own work.
    environment.splashAllowed = false;
    environment.splashWaitMilliseconds = 0;
    environment.programFolder = folder.string();
    environment.ui = &ui;
    manager::CWVqn14App program(app, manager::Language::Cz, environment);
    PaintWatch paints;
    app.installEventFilter(&paints);
    // The watch's clock is restarted just before initInstance, so the paint times and the start-up
    // figure share one zero.
    paints.start = Clock::now();
    program.initInstance();
    const double startUp = msSince(paints.start);
    app.removeEventFilter(&paints);
    // Gaps are counted from zero, so the wait for the first paint counts too. Paints at 40, 90 and
    // 300 ms give gaps of 40, 50 and 210, so the longest gap is 210.
    double longestGap = 0, last = 0;
    for (double at : paints.paints) {
        longestGap = std::max(longestGap, at - last);
        last = at;
    }
    // With no paint at all, the first paint is printed as -1.
    const std::string paintText =
        manager::formatText("%d paints, first at %d ms, longest gap %d ms",
                            {int(paints.paints.size()),
                             paints.paints.empty() ? -1 : int(paints.paints.front()), int(longestGap)});
    manager::Catalogue &catalogue = program.catalogue();
    manager::CatalogueTree &tree = catalogue.tree();
    const manager::NodeId root = tree.root(manager::RootKind::Jobs);
    report("start-up: window up, every job in the tree", manager::formatText("%d ms", {int(startUp)}),
           startFloor, "read job list + stat its tables");
    std::printf("%-44s %s\n", "  the window meanwhile", paintText.c_str());
    std::printf("%-44s %zu jobs\n", "  jobs in the tree", tree.children(root).size());
    {
        // The part of it that reads: the job list and whether each job's tables exist.
        platform::ScriptedUi quiet;
        const auto start = Clock::now();
        // Times the job-list read on its own; when no snapshot comes back, 0 jobs are printed.
        const auto snapshot = manager::readJobList(catalogue, quiet);
        std::printf("%-44s %.1f ms (%zu jobs)\n", "  of which reading the job list again", msSince(start),
                    snapshot ? snapshot->jobs.size() : 0);
    }

    // A part runs when its name occurs anywhere in --only, so "expand,search" runs those two and
    // skips the rewrite and the refresh.
    const auto wanted = [&](const char *part) { return only.find(part) != std::string::npos; };
    // Expanding jobs whose data tables must be made, through the view.
    manager::CWVqn14View *view = program.mainFrame()->view();
    Series expansions, expansionFloor;
    for (int k = 0; k < 15 && wanted("expand"); ++k) {
        // Jobs sizes.jobs-100, -94, …, -16 (k = 0 … 14), all in the last hundred, which were made
        // without data tables. With 20000 jobs these are 19900 to 19984. The tree's children are
        // indexed by j, which holds while they stand in job-list order, and the catalogue needs at
        // least 100 jobs.
        const int j = sizes.jobs - 100 + k * 6;
        const manager::NodeId job = tree.children(root)[static_cast<std::size_t>(j)];
        const std::string code = jobCode(j);
        // An earlier run made them: they go again, so this expansion makes them.
        for (int p = 1; p <= sizes.projects; ++p)
            for (const char *kind : {"_a", "_p"})
                fs::remove(folder / "Project" / code /
                           (code + kind + manager::formatText("%03d", {p}) + ".dbf"));
        // The floor for one expansion: reading that job's project and document tables whole.
        expansionFloor.add(readWhole(
            {tables[static_cast<std::size_t>(2 * j)], tables[static_cast<std::size_t>(2 * j + 1)]}));
        const auto start = Clock::now();
        // The job is expanded through the view and its model's index, so the model's share of the
        // work is timed with the tree's.
        view->expand(view->catalogueModel()->indexOf(job));
        expansions.add(msSince(start));
    }
    // Only the first expanded job's floor is printed.
    if (wanted("expand"))
        report("expanding a job (data tables made)", expansions.text(), expansionFloor.values.front(),
               "read its two tables");
    Series loaded;
    for (int k = 0; k < 15 && wanted("expand"); ++k) {
        // Jobs 100, 107, …, 198, whose data tables exist only if these lie before the last
        // hundred, which takes at least 299 jobs.
        const manager::NodeId job = tree.children(root)[static_cast<std::size_t>(100 + k * 7)];
        const auto start = Clock::now();
        view->expand(view->catalogueModel()->indexOf(job));
        loaded.add(msSince(start));
    }
    if (wanted("expand"))
        report("expanding a job (data tables there)", loaded.text(), expansionFloor.values.front(),
               "read its two tables");

    // A new job's rewrite of the job list, under its lock.
    Series rewrites;
    std::vector<std::string> added;
    manager::CatalogueLayout &layout = catalogue.jobLayout();
    for (int k = 0; k < 15 && wanted("rewrite"); ++k) {
        // The values are cleared, so nothing of the previous new job carries into this record.
        layout.clearValues();
        // Codes "~10" to "~24": one per round, and never one that jobCode makes.
        layout.setValue(manager::CatalogueField::Kod, "~" + std::to_string(10 + k));
        layout.setValue(manager::CatalogueField::Nazev1, "Nova akce");
        const std::string record = manager::formatCatalogueRecord(layout);
        // The timer covers the list update and the tree insert in its callback, not the formatting
        // of the record.
        const auto start = Clock::now();
        manager::updateJobList(
            catalogue, manager::RecordChange::add(manager::jobKey(catalogue, record), record), [&] {
                // The callback adds the job's node at its sorted place and returns true.
                tree.insert(root, manager::jobLabel(layout), manager::Image::Job,
                            manager::CatalogueTree::Position::Sorted, manager::ItemData::ofRecord(record));
                return true;
            });
        rewrites.add(msSince(start));
        // Each record is kept, so the jobs can be taken out again below.
        added.push_back(record);
    }
    if (wanted("rewrite")) {
        report("a new job: job list read, merged, rewritten", rewrites.text(), readWhole(jobList),
               "read the job list");
        report("  the floor of its write", writeWholeSafely(jobList.front()).text(), readWhole(jobList),
               "read the job list");
    }

    // The catalogue stays as it was made for the next run.
    for (const std::string &record : added)
        manager::updateJobList(
            catalogue, manager::RecordChange::remove(manager::jobKey(catalogue, record), record), [&] {
                // Only the first node whose record text equals this record is removed.
                for (manager::NodeId node : tree.children(root))
                    if (const std::string *text = tree.record(node); text && *text == record) {
                        tree.remove(node);
                        break;
                    }
                return true;
            });

    // Five refreshes with nothing changed, since the new jobs were taken out above.
    Series refreshes;
    for (int k = 0; k < 5 && wanted("refresh"); ++k) {
        const auto start = Clock::now();
        manager::refreshCatalogue(catalogue);
        refreshes.add(msSince(start));
    }
    if (wanted("refresh")) {
        // Its parts: the job list read and matched with the job nodes, then each loaded job.
        auto start = Clock::now();
        // The three parts are run once more and timed one by one: the read of the job list, the
        // matching with the nodes, then each job's refresh.
        const auto records = manager::readCatalogueRecords(catalogue, catalogue.context().dbf(),
                                                           catalogue.jobListPath(), catalogue.jobLayout());
        const double read = msSince(start);
        start = Clock::now();
        manager::syncJobNodes(catalogue, *records);
        const double synced = msSince(start);
        start = Clock::now();
        // The children are copied first, so the loop walks a fixed list even if refreshing a job
        // changes the tree.
        for (manager::NodeId job : std::vector<manager::NodeId>(tree.children(root)))
            manager::refreshJob(catalogue, job);
        std::printf("%-44s read %.1f ms, matched %.1f ms, loaded jobs %.1f ms\n", "  of which", read, synced,
                    msSince(start));
    }
    if (wanted("refresh"))
        report("refresh with nothing changed", refreshes.text(), readWhole(jobList), "read the job list");
    // The search part comes last, so without it the bench ends here.
    if (!wanted("search")) return 0;

    // Searching everything: the first search reads every table, the next
    // ones look at each file and scan the text.
    manager::CatalogueIndex index;
    const auto setup = manager::CatalogueIndexSetup::of(catalogue);
    auto start = Clock::now();
    // The first update reads every table, so the first figure covers building the index as well as
    // the search; total receives the number of hits.
    index.update(setup);
    std::size_t total = 0;
    index.search("pudorys 17.np", 500, &total);
    const double first = msSince(start);
    report("first search (every table read)", manager::formatText("%d ms, %d hits", {int(first), int(total)}),
           allFloor, "read every table");
    Series searches;
    for (const char *query : {"rekonstrukce 1999", "pudorys 3.np", "zdravotni", "ZZ1", "novak", "4017"}) {
        start = Clock::now();
        // Each later search updates the index first too, so its figure covers looking at every
        // file again plus the scan. That is why it is set beside a stat of every table.
        index.update(manager::CatalogueIndexSetup::of(catalogue));
        index.search(query, 500, &total);
        searches.add(msSince(start));
    }
    report("later searches (files looked at, text scanned)", searches.text(), statAll(everything),
           "stat every table");
    std::printf("%-44s %zu jobs, %zu documents indexed\n", "  index", index.jobCount(),
                index.documentCount());
    return 0;
}
