#pragma once

namespace manager {

// The language a build of the project manager is made for. It is chosen once,
// in main(), and never changes while the program runs.
enum class Language { Cz, En };

} // namespace manager
