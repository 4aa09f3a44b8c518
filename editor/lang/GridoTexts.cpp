#include "GridoTexts.h"

#include "dbf/dbf_table.h"
#include "platform/CodePage.h"

#include <vector>

namespace editor::texts {

std::string text(std::string_view utf8, std::initializer_list<std::string> args) {
    const std::string pattern = platform::toCodePage(utf8, platform::CodePage::Windows1250);
    if (args.size() == 0) return pattern;
    return dbf::formatMessage(pattern, std::vector<std::string>(args));
}

} // namespace editor::texts
