// The project manager's settings file of any bytes (a person may have edited
// it): every key read, a value written, and what was written read back as
// written while the other keys keep their values.

#include "FuzzSupport.h"

#include "platform/qt/QtProfile.h"

#include <QString>

#include <array>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static const std::array<const char *, 6> keys = {"PathProject",   "User",      "PathAcad",
                                                     "JazykovaVerze", "ArProfese", "pathproject"};
    fuzzing::InputCursor input(data, size);
    const std::string value(input.takePart());
    const std::string path = fuzzing::writeScratchFile("TresslaRuvane.conf", input.rest());

    platform::QtProfile profile =
        platform::QtProfile::atPath(platform::CodePage::Windows1250, QString::fromStdString(path));
    std::array<std::optional<std::string>, keys.size()> before;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        before[i] = profile.readText("Main", keys[i]);
        (void)profile.readInt("Main", keys[i]);
    }
    if (!profile.writeText("Main", "PathTmp", value)) return 0;
    if (profile.readText("Main", "PathTmp") != value) std::abort();
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (profile.readText("Main", keys[i]) != before[i]) std::abort();
    return 0;
}
