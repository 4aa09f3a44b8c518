#pragma once

namespace manager {

// The kind of a node of the catalogue tree, counted from its roots. The
// numbers are the levels the commands and the clipboard have always spoken of.
enum class NodeLevel : int {
    LegendTemplate = -2, // below the prototype legends root
    SystemTable = -1,    // below the system database root
    None = 0,            // no node, those two roots, a detached node, anything deeper
    JobsRoot = 1,        // the jobs root (the first root)
    Job = 2,
    Project = 3,  // a child of a job: a project or the placeholder
    Document = 4, // a child of a project: a document or a data table
    BelowDocument = 5,
};

// Whether the catalogue clipboard's contents can be pasted onto a node of
// `level`: a job onto the jobs root, a project onto a job, a document onto a
// project.
constexpr bool canPasteOnLevel(NodeLevel level, NodeLevel clipboardLevel) {
    using L = NodeLevel;
    return (level == L::JobsRoot && clipboardLevel == L::Job) ||
           (level == L::Job && clipboardLevel == L::Project) ||
           (level == L::Project && clipboardLevel == L::Document);
}

} // namespace manager
