#pragma once

namespace platform {

// Asks the C library to give large blocks of memory back to the system as
// soon as they are freed. A program that loads a table of a million rows
// again, or sorts it, would otherwise keep the memory of every earlier copy
// and temporary list for as long as it runs.
void returnLargeBlocksToTheSystem();

} // namespace platform
