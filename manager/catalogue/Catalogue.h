#pragma once

#include "manager/catalogue/CatalogueLayout.h"
#include "manager/catalogue/CatalogueTree.h"
#include "manager/catalogue/DocumentKinds.h"
#include "manager/catalogue/FileNameCheck.h"
#include "manager/catalogue/TableLock.h"
#include "manager/context/ManagerContext.h"

#include <string>
#include <string_view>

namespace manager {

// What the catalogue operations work on: the tree, the catalogue layouts and
// the document kinds, over the program's context (settings, texts, user, file
// system, DBF library). One per program (and one per test); operations
// receive it.
class Catalogue {
public:
    explicit Catalogue(ManagerContext &context);
    Catalogue(const Catalogue &) = delete;
    Catalogue &operator=(const Catalogue &) = delete;

    ManagerContext &context() { return context_; }
    const ManagerContext &context() const { return context_; }

    CatalogueTree &tree() { return tree_; }
    const CatalogueTree &tree() const { return tree_; }

    CatalogueLayout &jobLayout() { return jobLayout_; }
    CatalogueLayout &projectLayout() { return projectLayout_; }
    CatalogueLayout &documentLayout() { return documentLayout_; }
    const CatalogueLayout &jobLayout() const { return jobLayout_; }
    const CatalogueLayout &projectLayout() const { return projectLayout_; }
    const CatalogueLayout &documentLayout() const { return documentLayout_; }
    DocumentKinds &kinds() { return kinds_; }
    const DocumentKinds &kinds() const { return kinds_; }
    // Forgets the layouts of the job, project and document lists.
    void resetLayouts();

    // The document node the last document creation inserted (kNoNode when
    // that creation did not complete); pasting reads it right after creating.
    NodeId lastCreatedDocument() const { return lastCreatedDocument_; }
    void setLastCreatedDocument(NodeId node) { lastCreatedDocument_ = node; }

    // How the tables' lock files are waited for and judged stale (tests
    // shorten the waits).
    TableLockPolicy &lockPolicy() { return lockPolicy_; }
    const TableLockPolicy &lockPolicy() const { return lockPolicy_; }
    // Who this program is in the lock files it makes: this workstation and
    // process, now, with a fresh token.
    platform::LockOwner lockOwner() const { return platform::thisProcessLockOwner(); }

    // Checks a text that is about to become part of a file name; shows why it
    // cannot and returns false when it is refused.
    bool checkNamePart(std::string_view text) const;
    // Creates a folder (and its missing parents) for the catalogue's files;
    // an existing folder counts as success. A folder in the program folder
    // that the code page cannot spell is never created (false). A folder
    // that the system refuses is told, with the reason.
    bool createFolder(const std::string &path) const;

    // Paths of the catalogue files.
    std::string jobListPath() const;                              // project folder/_project.dbf
    std::string jobListTemplatePath() const;                      // structure folder/_project.dbf
    std::string jobFolder(std::string_view jobCode) const;        // project folder/JOB
    std::string projectListPath(std::string_view jobCode) const;  // .../JOB/JOB_proj.dbf
    std::string documentListPath(std::string_view jobCode) const; // .../JOB/JOB_doc.dbf
    std::string workingJobFolder(std::string_view jobCode) const; // working folder/JOB
    std::string documentFilePath(std::string_view jobCode, std::string_view name,
                                 std::string_view extension) const; // working folder/JOB/NAME.EXT
    // A file of the structure folder.
    std::string structurePath(std::string_view name) const;
    // A template of the structure folder with the build's code: "_pr_stru" -> .../_pr_stru.Cz.dbf.
    std::string templatePath(std::string_view stem) const;

private:
    const Settings &settings() const { return context_.settings(); }

    ManagerContext &context_;
    CatalogueTree tree_;
    CatalogueLayout jobLayout_, projectLayout_, documentLayout_;
    DocumentKinds kinds_;
    TableLockPolicy lockPolicy_;
    NodeId lastCreatedDocument_ = kNoNode;
};

} // namespace manager
