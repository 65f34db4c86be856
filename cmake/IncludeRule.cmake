# fs_include_rule(TARGET LAYER NAME FORBIDDEN regex... FOLDERS folder... [RECURSE]): before TARGET
# builds, every .h and .cpp file in FOLDERS (under src/) is checked against the forbidden
# include patterns; a match stops the build naming the file and line.
function(fs_include_rule target)
  cmake_parse_arguments(ARG "RECURSE" "LAYER" "FORBIDDEN;FOLDERS" ${ARGN})
  set(files "")
  foreach(folder ${ARG_FOLDERS})
    set(dir ${PROJECT_SOURCE_DIR}/src/${folder})
    if(ARG_RECURSE)
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.h ${dir}/*.cpp)
    else()
      file(GLOB found CONFIGURE_DEPENDS ${dir}/*.h ${dir}/*.cpp)
    endif()
    list(APPEND files ${found})
  endforeach()
  list(SORT files)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_includes.txt)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_includes.stamp)
  string(REPLACE ";" "\n" lines "${files}")
  file(GENERATE OUTPUT ${list_file} CONTENT "${lines}\n")
  string(REPLACE ";" "|" forbidden "${ARG_FORBIDDEN}")
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DLAYER=${ARG_LAYER} -DLIST=${list_file}
            "-DFORBIDDEN=${forbidden}" -DSTAMP=${stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    DEPENDS ${files} ${list_file} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMENT "Checking the includes of ${target} against the dependency rule"
    VERBATIM)
  add_custom_target(${target}_includes DEPENDS ${stamp})
  add_dependencies(${target} ${target}_includes)
endfunction()
