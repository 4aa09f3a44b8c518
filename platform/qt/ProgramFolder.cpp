/*
 * Takes Qt's folder of the executable and converts it from Unicode into the program's code page.
 */
#include "ProgramFolder.h"

#include "QtCodePage.h"

#include <QCoreApplication>

namespace platform {

std::string programFolder(CodePage cp) {
    return fromQString(QCoreApplication::applicationDirPath(), cp);
}

} // namespace platform
