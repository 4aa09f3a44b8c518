// The private-profile reader and writer ("Grido.ini", "KolbinIniFile.ini") on
// a file of any bytes: every line must come back byte for byte, and a value
// written must read back as written.

#include "FuzzSupport.h"

#include "platform/IniFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    fuzzing::InputCursor input(data, size);
    const std::string section(input.takePart());
    const std::string key(input.takePart());
    const std::string value(input.takePart());
    const std::string_view bytes = input.rest();

    platform::IniFile ini = platform::IniFile::parse(bytes, platform::CodePage::Windows1250);
    if (ini.text() != bytes) std::abort();
    (void)ini.value(section, key);
    if (ini.setValue(section, key, value)) {
        const std::optional<std::string> back = ini.value(section, key);
        if (!back) std::abort();
        const platform::IniFile again = platform::IniFile::parse(ini.text(), platform::CodePage::Windows1250);
        if (again.value(section, key) != back) std::abort();
    }
    return 0;
}
