#pragma once

#include "../catalogue/CatalogueFixture.h"

#include "manager/catalogue/CatalogueFilling.h"
#include "manager/catalogue/CatalogueNames.h"
#include "manager/catalogue/CatalogueTables.h"
#include "manager/handoff/DocumentOpening.h"

#include <algorithm>
#include <string>
#include <vector>

namespace opening_test {

using namespace catalogue_test;
using manager::NodeId;

// The temporary installation of the catalogue tests with the demo's module
// folders as system folder, a temporary folder, a Windows folder, and the job
// J01 whose project 1 holds a document of every kind (101 to 105, files
// present) and three whose files are missing: 106 (drawing), 107 (RTF
// report), 108 (budget). The data list names one system table group with
// Iqn_1 (present) and Iqn_2 (missing).
class OpeningFixture : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        const fs::path demo = catalogue_test::demoInstallationFolder();
        fs::create_directories(root_ / "System");
        for (const char *module : {"All", "Vykres", "Zprava", "Rozpocet", "Tabulka"}) {
            fs::copy(demo / module, root_ / "System" / module, fs::copy_options::recursive);
        }
        for (const char *folder : {"Tmp", "Windows", "Working/J01"})
            fs::create_directories(root_ / folder);
        settings_.pathMain = path("System").string();
        settings_.pathTmp = path("Tmp").string();
        settings_.cadFlavour = "AUTOCAD";
        settings_.autocadVersion = "16";
        settings_.pathAcad = "acad-test";
        settings_.acadCfg = "/p TR";
        settings_.pathIcad = "icad-test";
        settings_.pathDocedit = "word-test";
        settings_.excel = "excel-test";
        settings_.pathCalc = "calc-test";
        settings_.databaseEditor = "grido-test";

        std::vector<std::string> jobValues = {"J01", "Skola", "Mesto", "", "Pristavba", "", "Z-7", "A-9"};
        writeTable(path("Project/_project.dbf"), kJobFields, {jobValues});
        writeJobTables("J01", {{"1", "Vytapeni", "Prizemi", "1", "Novak", "Dvorak"}}, documentRows());
        for (const char *name : {"101.Dwg", "102.Doc", "103.Rtf", "104.Dbf", "105.Xls"}) {
            writeBytes(path(std::string("Working/J01/J01I") + name), std::string("existing ") + name);
        }
        writeDataList(
            {{"1", "Iqn_1", "Ceny", ""}, {"2", "", "Skupina", "Rozvody"}, {"3", "Iqn_2", "Trubky", ""}});
        fs::copy_file(demo / "Data" / "Iqn_1.dbf", path("Data/Iqn_1.dbf"));

        ASSERT_TRUE(manager::fillCatalogueTree(*catalogue_));
        ASSERT_TRUE(manager::loadDocumentKinds(*catalogue_));
        manager::expandNode(*catalogue_, job());
        ASSERT_NE(project(), manager::kNoNode);
    }

    // The documents of project 1: PROJEKT, VYKRES_C, NAZEV, CISLO, DRUH_VYKR.
    static std::vector<std::vector<std::string>> documentRows() {
        return {{"1", "101", "Pudorys", "1", "1"},     {"1", "102", "Zprava", "2", "2"},
                {"1", "103", "Zprava RTF", "3", "3"},  {"1", "104", "Rozpocet", "4", "4"},
                {"1", "105", "Specifikace", "5", "5"}, {"1", "106", "Rez", "6", "1"},
                {"1", "107", "Zprava nova", "7", "3"}, {"1", "108", "Rozpocet novy", "8", "4"}};
    }

    NodeId job() { return tree().firstChild(tree().root(manager::RootKind::Jobs)); }
    NodeId project() { return tree().firstChild(job()); }
    // The child of `parent` whose label begins with `prefix`.
    NodeId child(NodeId parent, const std::string &prefix) {
        for (NodeId node : tree().children(parent))
            if (tree().label(node).rfind(prefix, 0) == 0) return node;
        return manager::kNoNode;
    }
    NodeId document(const std::string &number) { return child(project(), "J01I" + number + "."); }
    NodeId dataTable(int code) {
        for (NodeId node : tree().children(project()))
            if (tree().itemCode(node) == code) return node;
        return manager::kNoNode;
    }
    NodeId systemRoot() { return tree().root(manager::RootKind::SystemDatabase); }
    NodeId legendRoot() { return tree().root(manager::RootKind::PrototypeLegends); }

    std::string documentPath(const std::string &name) const { return path("Working/J01/" + name).string(); }

    void open(NodeId node) { manager::openSelectedDocument(*catalogue_, node); }

    // The names of the files in the temporary folder, sorted.
    std::vector<std::string> tmpFiles() const {
        std::vector<std::string> names;
        for (const auto &entry : fs::directory_iterator(root_ / "Tmp"))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
};

} // namespace opening_test
