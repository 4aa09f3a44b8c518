#pragma once

#include <cstdio>
#include <string>

namespace dbf {

// What the library needs from the program around it: a way to show an error
// box and a way to open a file. The project manager routes both through its
// platform layer (message boxes, code-page file names); tests record them.
class DbfHost {
public:
    virtual ~DbfHost() = default;
    virtual void showError(const std::string &title, const std::string &text) = 0;
    // Opens `path` with a C stdio mode ("rb", "wb", "w+b"); nullptr on failure.
    virtual std::FILE *open(const std::string &path, const char *mode);
};

} // namespace dbf
