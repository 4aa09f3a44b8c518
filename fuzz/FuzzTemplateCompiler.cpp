// The template compiler on a template of any bytes, with the real keyword
// lookup of a document (path keywords, document keywords and their forms).

#include "FuzzSupport.h"
#include "ManagerFuzzSupport.h"

#include "manager/handoff/TemplateCompiler.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static fuzzing::ManagerWorld world;
    static const manager::DocumentContext context{"_A1", 7, "101", "3", "", "", ""};
    static const manager::KeywordLookup lookup =
        manager::documentKeywordLookup(world.settings, context, world.language.codePage());

    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const manager::TemplateCompilation result = manager::compileTemplateText(text, lookup);
    // '%' never survives in a line that had keywords; the output never grows
    // beyond the input by more than the keyword values can add.
    if (!result.undefinedName && result.text.size() > 64 * (size + 1)) std::abort();
    return 0;
}
