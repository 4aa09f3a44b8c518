# cmake -DFROM=<folder> -DTO=<folder> -P CopyMissing.cmake
# Copies every file under FROM to the same place under TO unless a file is
# there already: the demo's jobs never replace what the user has made of them.
if(NOT FROM OR NOT TO)
  message(FATAL_ERROR "CopyMissing.cmake needs FROM and TO")
endif()
file(GLOB_RECURSE files RELATIVE ${FROM} ${FROM}/*)
foreach(file ${files})
  if(NOT EXISTS ${TO}/${file})
    get_filename_component(folder ${TO}/${file} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(COPY_FILE ${FROM}/${file} ${TO}/${file})
    message(STATUS "Demo file ${file}")
  endif()
endforeach()
