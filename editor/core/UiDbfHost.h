#pragma once

#include "dbf/DbfHost.h"
#include "platform/CodePage.h"

namespace platform {
class Ui;
}

namespace editor {

// Lets the DBF library show its error boxes through the Ui (stop icon, OK)
// and open files whose code-page paths need converting to native names.
class UiDbfHost : public dbf::DbfHost {
public:
    UiDbfHost(platform::Ui &ui, platform::CodePage cp) : ui_(ui), cp_(cp) {}

    void showError(const std::string &title, const std::string &text) override;
    std::FILE *open(const std::string &path, const char *mode) override;

private:
    platform::Ui &ui_;
    platform::CodePage cp_;
};

} // namespace editor
