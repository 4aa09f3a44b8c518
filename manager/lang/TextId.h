#pragma once

#include <cstddef>

namespace manager {

// One identifier for every text the project manager shows. Each language table
// (TextsCz.cpp, TextsEn.cpp) holds one entry per identifier, in this order.
// Texts that both builds show in Czech are listed here as well, so every
// user-visible text has one home.
enum class TextId {
    // Message box titles.
    ErrorTitle,
    QuestionTitle,

    // DBF library messages.
    DbfHeaderReadFailed,
    DbfFieldTooLong,
    DbfNotADatabase,
    DbfRecordTooLong,
    DbfTooManyFields,

    // Catalogue and its dialogs.
    JobListStructureInvalid,
    RowColumnHeading,
    JobCodeRequired,
    JobCodeNeedsThreeCharacters,
    DrawingNumberRequired,
    DrawingKindRequired,
    ProfessionHeating,
    ProfessionPlumbing,
    DocumentKindListStructureInvalid,
    JobCodeCannotChange,
    ProjectNumberCannotChange,
    CodeAlreadyUsed,
    CreateProjectAndDocumentLists,
    PlaceholderProjectList,
    ProjectNumberAlreadyUsed,
    DrawingNumberUsedCreateNew,
    CannotCopyFromTo,
    ReallyDeleteJob,
    ReallyDeleteProject,
    DeleteRelatedFiles,
    ReallyDeleteDocument,
    DeleteFileToo,
    // Why a text cannot become part of a file name ("%s" the refused text).
    FileNameEmpty,
    FileNameHasPathSeparator,
    FileNameHasDrivePrefix,
    FileNameHasParentFolder,
    FileNameHasControlCharacter,
    // "%s" the old path, "%s" the new one.
    FileRenameFailed,
    // A pasted document's file exists already: "%s" the path.
    ExistingFileKept,

    // Hand-off, templates and opening documents.
    KeywordUndefined,
    DrawingMissingCreateEmpty,
    UseCopyOfOtherDrawing,
    CannotCopyFile,
    CannotCompileFile,
    CannotCopyAcadLsp,
    ErrorCopyingTo,
    DataTableEquipmentLegend,
    DataTablePipeLegend,
    DataTableRoomList,
    DataTableHeaterList,
    DataTableConnectionPoints,
    // The table editor's own filter; the same in both builds.
    DatabaseFileFilter,

    // Archive.
    ReallyRestoreJobFromArchive,
    ReallyMoveJobToArchive,
    // "%s" the files, one path a line, that an archive run left where they
    // were because it had written a file of the same name already.
    FilesNotTransferredSameName,
    // "%s" the files, one path a line, that an import could not copy.
    FilesNotCopied,

    // Main window, tree and context menu.
    AppTitle,
    JobListStructureInvalidTree,
    RootJobList,
    RootSystemDatabases,
    RootPrototypeLegends,
    LegendEquipmentHeating,
    LegendPipeHeating,
    LegendEquipmentPlumbing,
    LegendPipePlumbing,
    LegendInsulation,
    ProjectListStructureInvalid,
    DocumentListStructureInvalid,
    ContextCopy,
    ContextCut,
    ContextPaste,
    ContextNew,
    ContextProperties,
    ContextArchive,
    ContextMoveToArchive,
    ContextRestoreFromArchive,
    ContextNewJob,
    ContextNewProject,
    ContextDeleteJob,
    ContextDeleteProject,
    ContextNewDrawing,
    ReallyDeleteFromWorkingFolder,

    // Main menu: popups, then items named by their command id.
    MenuProject,
    MenuNewObject,
    MenuJob_32771,
    MenuProjectPart_32772,
    MenuTextReport_32774,
    MenuBudget_32775,
    MenuDrawing_32773,
    MenuEdit_32777,
    MenuOpen_32776,
    MenuArchive_32784,
    MenuImport_32792,
    MenuExit_57665,
    MenuEditPopup,
    MenuCut_57635,
    MenuCopy_57634,
    MenuPaste_57637,
    MenuView,
    MenuToolbar_59392,
    MenuStatusBar_59393,
    MenuTools,
    MenuDatabase_32779,
    MenuSystemSettings_32780,
    MenuHelpPopup,
    MenuHelp_57670,
    MenuAbout_57664,

    // Status-bar prompt and tool tip of each command: "prompt\ntool tip".
    PromptNewJob_32771,
    PromptNewProject_32772,
    PromptNewDrawing_32773,
    PromptNewTextReport_32774,
    PromptNewBudget_32775,
    PromptOpen_32776,
    PromptProperties_32777,
    PromptDatabaseEditor_32779,
    PromptSystemSettings_32780,
    PromptEdit_32783,
    PromptCopyToArchive_32784,
    PromptMoveToArchive_32785,
    PromptRestoreFromArchive_32786,
    PromptClipboardCopy_32787,
    PromptClipboardCut_32788,
    PromptClipboardPaste_32789,
    PromptNew_32790,
    PromptFileNew_57600,
    PromptFileOpen_57601,
    PromptFileSave_57603,
    PromptEditCopy_57634,
    PromptEditCut_57635,
    PromptEditPaste_57637,
    PromptAbout_57664,
    PromptToolbar_59392,
    PromptStatusBar_59393,

    // Dialog captions.
    CaptionJobDialog,
    CaptionProjectDialog,
    CaptionDocumentDialog,
    CaptionSystemSettingsDialog,

    // Dialog labels. "Label" names a control's text, "Group" a group box,
    // "Tag" the text shown beside a settings row.
    LabelCancel,
    LabelBrowse,
    LabelName,
    LabelNote,
    LabelJobCode,
    LabelJobNumber,
    LabelClient,
    LabelDistrict,
    LabelContractNumber,
    LabelChiefDesignEngineer,
    LabelMunicipality,
    LabelArchiveNumber,
    LabelDesignStage,
    LabelSelect,
    LabelProjectNumber,
    LabelProjectKind,
    LabelPreparedBy,
    LabelCheckedBy,
    LabelChiefProcessDesigner,
    LabelChiefSpecialist,
    LabelArchitect,
    LabelHeadOfDesignTeam,
    LabelDocumentKind,
    LabelDocumentNumber,
    LabelFloor,
    LabelUser,
    LabelProfessionCode,
    LabelArchiveByProfession,
    LabelDatabaseEditor,
    LabelTextProcessor,
    LabelSystemFolder,
    LabelWorkingFolder,
    LabelProjectFolder,
    LabelDataFolder,
    LabelArchiveFolder,
    LabelTmpFolder,
    LabelCompanyJobList,
    LabelLumraProgram,
    LabelTarvikProgram,
    GroupAutoCad,
    GroupIntelliCad,
    GroupCommon,
    GroupUser,
    GroupCadEditor,
    TagAcad,
    TagIcad,
    LabelOk,
    LabelProgram,    // beside the CAD program fields of the settings dialog
    LabelParameters, // beside the CAD program's parameters

    // Application frame: about box, splash picture, help, status bar.
    ProgramFileFilter, // file dialog filter of the program browse buttons
    AboutCaption,
    AboutVersionLine,      // "%1": name, "%2": version, "%3": language code
    AboutMakerLines,       // three lines under the version line
    AboutDistributorLines, // four lines
    SplashTagline,
    HelpFileName,               // the user guide in the help folder
    HelpMissing,                // "%1": the path of the guide
    HelpViewerFailed,           // "%1": the path of the guide, which exists
    SettingsWriteFailed,        // "%1": the settings file
    ProgramFolderNotInCodePage, // "%1": the program folder as the system names it
    IdleStatusText,
    WriteFailedBecause, // "%s": the system's reason (a Reason... text)
    FailureReason,      // "%s": the system's reason
    FilesNotDeleted,    // "%s": the files, one per line
    FolderNotCreated,   // "%s": the folder
    ReasonNoSpace,
    ReasonQuota,
    ReasonTooLarge,
    ReasonInputOutput,
    ReasonAccess,
    ReasonReadOnly,
    ReasonBusy,
    ReasonMissing,

    // A folder shared by several workstations: table locks, changes made
    // elsewhere, refreshing the tree and finding in it. "%s" in the lock
    // texts: the table, then the holder's workstation, user, process and time.
    TableLockedElsewhere,
    TableLockLeftByEndedProgram,
    TableLockTooOld,
    TableLockNotRemoved,
    // "%s" the data table, "%s" the editor's lock file.
    TableOpenInEditor,
    // "%s" the record as ObjectJob, ObjectProject or ObjectDocument name it.
    RecordChangedElsewhere,
    RecordDeletedElsewhere,
    DeletionRefusedChangedElsewhere,
    ObjectJob,      // "%s" the job code
    ObjectProject,  // "%d" the project number, "%s" the job code
    ObjectDocument, // "%s" the document name
    MenuRefresh,
    PromptRefresh,
    ContextRefresh,
    MenuFind,
    PromptFind,
    SearchPlaceholder,
    SearchRunning,
    SearchHits,        // "%1" the number of hits
    SearchHitsLimited, // "%1" the number of hits, "%2" how many are listed
    SearchNothing,
    SearchHitGone,
    LoadingJobList,

    // Texts that both builds show in Czech.
    FileOpenFailed,
    FileOpenFailedInMode,
    AutoCadStartFailed,
    ProjectFolderNotFound,
    DrawingNumberUsedUseExisting,
    BrowseTmpFolderTitle,
    DocumentFileFilter,
    OldConfigurationMissing,
    OldProgramFileFilter,

    // Folder browser titles and file filters of the settings dialog.
    BrowseArchiveFolderTitle,
    BrowseDataFolderTitle,
    BrowseProjectFolderTitle,
    BrowseSystemFolderTitle,
    BrowseWorkingFolderTitle,
    JobListFileFilter,

    Count // not a text: the number of identifiers
};

inline constexpr std::size_t kTextCount = static_cast<std::size_t>(TextId::Count);

constexpr std::size_t indexOf(TextId id) {
    return static_cast<std::size_t>(id);
}

} // namespace manager
