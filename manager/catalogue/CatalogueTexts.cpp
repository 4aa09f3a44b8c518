/*
 * Supplies the catalogue's own message texts in two languages. Each function returns the Czech
 * byte string when the language is Cz and the English string for any other language.
 * nameProblemText goes through czech and english, which map each NameProblem to a format text;
 * every one of them except Empty takes the refused text as its "%s".
 */
#include "CatalogueTexts.h"

namespace manager {

namespace {

// Czech texts as windows-1250 bytes (the Czech build's code page); the
// English ones are ASCII.
const char *czech(NameProblem problem) {
    // None has no text. It, and any value outside the cases, falls through to an empty string, so
    // callers never get a null pointer.
    switch (problem) {
    case NameProblem::Empty: return "Jm\xE9no souboru nesm\xED b\xFDt pr\xE1zdn\xE9 !";
    case NameProblem::PathSeparator:
        return "\"%s\" nelze pou\x9E\xEDt ve jm\xE9nu souboru: obsahuje znak / nebo \\ !";
    case NameProblem::DrivePrefix:
        // The literal is split because a hex escape would otherwise take the next letter, itself a
        // hex digit, as part of the escape. The same split appears below.
        return "\"%s\" nelze pou\x9E\xEDt ve jm\xE9nu souboru: obsahuje ozna\xE8"
               "en\xED disku !";
    case NameProblem::ParentFolder:
        return "\"%s\" nelze pou\x9E\xEDt ve jm\xE9nu souboru: obsahuje \"..\" !";
    case NameProblem::ControlCharacter:
        return "\"%s\" nelze pou\x9E\xEDt ve jm\xE9nu souboru: obsahuje \xF8\xED" "dic\xED znak !";
    case NameProblem::None: break;
    }
    return "";
}

const char *english(NameProblem problem) {
    switch (problem) {
    case NameProblem::Empty: return "A file name must not be empty !";
    case NameProblem::PathSeparator: return "\"%s\" cannot be used in a file name: it contains / or \\ !";
    case NameProblem::DrivePrefix: return "\"%s\" cannot be used in a file name: it contains a drive name !";
    case NameProblem::ParentFolder: return "\"%s\" cannot be used in a file name: it contains \"..\" !";
    case NameProblem::ControlCharacter:
        return "\"%s\" cannot be used in a file name: it contains a control character !";
    case NameProblem::None: break;
    }
    return "";
}

} // namespace

std::string fileRenameFailedText(Language language) {
    if (language == Language::Cz)
        return "Soubor %s nelze p\xF8" "ejmenovat na %s !\nV\xFDkres z\xF9stal beze zm\xECny.";
    return "The file %s cannot be renamed to %s !\nThe document was left unchanged.";
}

std::string existingFileKeptText(Language language) {
    if (language == Language::Cz)
        return "Soubor %s ji\x9E existuje, kopie v\xFDkresu do n\xECj nebyla zaps\xE1na.";
    return "The file %s already exists; the copied drawing was not written over it.";
}

std::string nameProblemText(NameProblem problem, Language language) {
    // Both helpers return const char*, which is turned into a std::string here; None becomes an
    // empty string.
    return language == Language::Cz ? czech(problem) : english(problem);
}

} // namespace manager
