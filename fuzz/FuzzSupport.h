#pragma once

// Shared pieces of the fuzz targets: a scratch folder for the readers that
// take paths, and a cursor that cuts one input into several parts.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzzing {

// A folder of this process's own, made at the first call and removed when
// the process ends. Under /dev/shm when it exists, so the file-based readers
// run at memory speed.
const std::string &scratchFolder();

// The path of `name` in the scratch folder.
std::string scratchPath(const std::string &name);

// Writes `bytes` to `name` in the scratch folder and returns its path.
std::string writeScratchFile(const std::string &name, std::string_view bytes);

// Takes an input apart from the front: single bytes for choices, and parts
// that end at a separator line so a seed file stays readable by eye.
class InputCursor {
public:
    InputCursor(const std::uint8_t *data, std::size_t size)
        : rest_(reinterpret_cast<const char *>(data), size) {}

    // The next byte, 0 when none is left.
    std::uint8_t takeByte();
    // The text up to the next "\n----\n" (consumed) or to the end.
    std::string_view takePart();
    std::string_view rest() const { return rest_; }

private:
    std::string_view rest_;
};

} // namespace fuzzing

// The entry point every target defines.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);
