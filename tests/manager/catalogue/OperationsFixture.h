#pragma once

#include "CatalogueFixture.h"

#include "manager/catalogue/CatalogueFilling.h"
#include "manager/catalogue/CatalogueNames.h"
#include "manager/catalogue/CatalogueOperations.h"
#include "manager/catalogue/CatalogueTables.h"
#include "manager/catalogue/testing/ScriptedCatalogueDialogs.h"

#include <memory>

namespace catalogue_test {

using manager::CatalogueField;
using manager::NodeId;
using Dialogs = manager::ScriptedCatalogueDialogs;

// The temporary installation with a system folder whose modules Vykres,
// Zprava and Rozpocet are installed (kinds 1 to 4 are offered, 5 is not),
// scripted dialogs, and the tree filled by start().
class OperationsFixture : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        settings_.pathMain = (root_ / "System").string();
        settings_.pathProjectf = (root_ / "Company" / "akce.dbf").string();
        for (const char *module : {"Vykres", "Zprava", "Rozpocet"})
            fs::create_directories(root_ / "System" / module);
        dialogs_ = std::make_unique<Dialogs>(*catalogue_);
    }

    void start() {
        if (!fs::exists(path("Project/_project.dbf"))) writeJobs({});
        writeDataList({});
        ASSERT_TRUE(manager::fillCatalogueTree(*catalogue_));
        ASSERT_TRUE(manager::loadDocumentKinds(*catalogue_));
    }

    NodeId jobsRoot() { return tree().root(manager::RootKind::Jobs); }
    NodeId job(const std::string &code) {
        for (NodeId node : tree().children(jobsRoot()))
            if (manager::firstWord(tree().label(node)) == code) return node;
        return manager::kNoNode;
    }
    // The child of `parent` whose label begins with `prefix`.
    NodeId child(NodeId parent, const std::string &prefix) {
        for (NodeId node : tree().children(parent))
            if (tree().label(node).rfind(prefix, 0) == 0) return node;
        return manager::kNoNode;
    }
    // A loaded project of a job: the job expanded, the project by number.
    NodeId project(const std::string &code, int number) {
        manager::expandNode(*catalogue_, job(code));
        for (NodeId node : tree().children(job(code)))
            if (manager::leadingInteger(tree().label(node)) == number) return node;
        return manager::kNoNode;
    }

    Dialogs &dialogs() { return *dialogs_; }
    std::unique_ptr<Dialogs> dialogs_;
};

// A job-list row in the order of kJobFields: KOD, NAZEV_1, INVESTOR, OKRES,
// NAZEV_2, OBEC, ZAK_CISLO, ARCH_CISLO, ODP_PROJ, STUPEN, CISLO, POZNAMKA.
inline std::vector<std::string> jobRow(const std::string &kod, const std::string &name) {
    std::vector<std::string> row(kJobFields.size());
    row[0] = kod;
    row[1] = name;
    return row;
}

} // namespace catalogue_test
