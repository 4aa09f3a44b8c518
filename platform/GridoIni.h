#pragma once

namespace platform {

// The table editor's settings file, "Grido.ini" in the Windows folder: the
// contract between the project manager, which writes the two paths before it
// starts the editor, and the editor, which reads them and keeps its print
// margins and recent files there. Keys are compared without regard to case.
struct GridoIni {
    static constexpr const char *kFileName = "Grido.ini";

    static constexpr const char *kSection = "grido";
    // The table of tables for the database list (F6).
    static constexpr const char *kFileData = "FileData";
    // The auxiliary menu file: help texts, auxiliary tables, pick lists (F4, F5).
    static constexpr const char *kFileHelp = "FileHelp";
    // The print margins in printer pixels.
    static constexpr const char *kPointsLeft = "PointsLeft";
    static constexpr const char *kPointsUp = "PointsUp";
    static constexpr const char *kPointsRight = "PointsRight";
    static constexpr const char *kPointsBottom = "PointsBottom";

    // The most recently opened tables, newest first: File1, File2, ...
    static constexpr const char *kRecentSection = "Recent File List";
    static constexpr const char *kRecentFileKey = "File";
};

} // namespace platform
