#pragma once

namespace manager {

// The pictures of the catalogue tree, by their index in the tree's image
// list. The Qt view loads its 23 picture files in this order; the behaviour
// layer only ever speaks of these names.
enum class Image : int {
    Job = 0,           // a job (the placeholder shows it too)
    Project = 1,       // a project; a group of system tables
    Document = 2,      // an existing document of another extension
    Table = 3,         // not used by the tree
    Roots = 4,         // the three roots
    OpenFolder = 5,    // not used by the tree
    MissingFile = 6,   // a file that does not exist
    Report = 7,        // "Doc"
    Budget = 8,        // "Dbf"
    Drawing = 9,       // "Dwg"; an existing system table
    Profession10 = 10, // 10 and 11: not used by the tree
    Profession11 = 11,
    PipeLegend = 12,
    DeviceLegend = 13,
    Profession14 = 14, // 14 to 20: not used by the tree
    Profession15 = 15,
    Profession16 = 16,
    Profession17 = 17,
    Profession18 = 18,
    Profession19 = 19,
    Profession20 = 20,
    NumberTable = 21, // lists of rooms, radiators and risers, connection points
    Radiator = 22,    // the insulation legend template
};
inline constexpr int kImageCount = 23;

// Item data markers of nodes that carry no record.
namespace ItemCode {
constexpr int None = 0;               // the jobs root and the placeholder
constexpr int DeviceLegendTable = -1; // a project's equipment legend
constexpr int OtherDataTable = -2;    // a project's other data tables
constexpr int InsulationLegend = -998;
constexpr int FixedNode = -999; // no context menu
constexpr int Record = 1;       // reported for a node that owns a record text
} // namespace ItemCode

} // namespace manager
