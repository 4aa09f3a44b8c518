# cmake -DPROGRAM_FOLDER=<folder> -P MakeFolders.cmake
# The folders of an installation that start out empty: Tmp for hand-off and
# scratch files, All for the table editor (placed there by the program build).
if(NOT PROGRAM_FOLDER)
  message(FATAL_ERROR "MakeFolders.cmake needs PROGRAM_FOLDER")
endif()
file(MAKE_DIRECTORY ${PROGRAM_FOLDER}/Tmp ${PROGRAM_FOLDER}/All ${PROGRAM_FOLDER}/Working ${PROGRAM_FOLDER}/Project)
# The programs name the shared menu folder "all" in some paths and "All" in
# others; where letter case matters, "all" is a link to "All" so both work.
if(NOT EXISTS ${PROGRAM_FOLDER}/all AND NOT IS_SYMLINK ${PROGRAM_FOLDER}/all)
  file(CREATE_LINK All ${PROGRAM_FOLDER}/all SYMBOLIC)
endif()
