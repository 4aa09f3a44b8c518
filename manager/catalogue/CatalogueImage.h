#pragma once

namespace manager {

// Indices into the catalogue tree's image list. The Qt view loads its 23
// pictures in this order; the behaviour layer only ever speaks of indices.
namespace Image {
constexpr int Job = 0;            // a job (the placeholder shows it too)
constexpr int Project = 1;        // a project; a group of system tables
constexpr int Document = 2;       // an existing document of another extension
constexpr int Table = 3;          // not used by the tree
constexpr int Roots = 4;          // the three roots
constexpr int OpenFolder = 5;     // not used by the tree
constexpr int MissingFile = 6;    // a file that does not exist
constexpr int Report = 7;         // "Doc"
constexpr int Budget = 8;         // "Dbf"
constexpr int Drawing = 9;        // "Dwg"; an existing system table
constexpr int Profession10 = 10;  // not used by the tree
constexpr int Profession11 = 11;  // not used by the tree
constexpr int PipeLegend = 12;
constexpr int DeviceLegend = 13;
constexpr int Profession14 = 14;  // 14 to 20: not used by the tree
constexpr int Profession20 = 20;
constexpr int NumberTable = 21;   // lists of rooms, radiators and risers, connection points
constexpr int Radiator = 22;      // the insulation legend template
constexpr int Count = 23;
} // namespace Image

// Item data markers of nodes that carry no record.
namespace ItemCode {
constexpr int None = 0;               // the jobs root and the placeholder
constexpr int DeviceLegendTable = -1; // a project's equipment legend
constexpr int OtherDataTable = -2;    // a project's other data tables
constexpr int InsulationLegend = -998;
constexpr int FixedNode = -999;       // no context menu
constexpr int Record = 1;             // reported for a node that owns a record text
} // namespace ItemCode

} // namespace manager
