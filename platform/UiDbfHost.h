#pragma once

#include "dbf/DbfHost.h"
#include "platform/CodePage.h"

namespace platform {

class Ui;

// Lets the DBF library show its error boxes through the Ui (stop icon, OK)
// and open files by their code-page paths (converted to native names, letter
// case resolved).
class UiDbfHost : public dbf::DbfHost {
public:
    UiDbfHost(Ui &ui, CodePage cp) : ui_(ui), cp_(cp) {}

    void showError(const std::string &title, const std::string &text) override;
    std::FILE *open(const std::string &path, const char *mode) override;

private:
    Ui &ui_;
    CodePage cp_;
};

} // namespace platform
