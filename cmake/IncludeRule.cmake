# The include rule over the layout's lists (cmake/Layout.cmake). Folders are named from the
# project's root (src/platform/core, tests/forge), as the check's messages name them.

# "name: a b" entries → ${prefix}_NAMES, and ${prefix}_<name> = a;b.
function(fs_layout_entries prefix)
  set(names "")
  foreach(entry ${ARGN})
    if(NOT entry MATCHES "^([a-z]+)(:(.*))?$")
      message(FATAL_ERROR "cmake/Layout.cmake: \"${entry}\" is not \"name: what it uses\"")
    endif()
    set(name ${CMAKE_MATCH_1})
    separate_arguments(uses UNIX_COMMAND "${CMAKE_MATCH_3}")
    list(APPEND names ${name})
    set(${prefix}_${name} ${uses} PARENT_SCOPE)
  endforeach()
  set(${prefix}_NAMES ${names} PARENT_SCOPE)
endfunction()

# Reads the layout's lists into what the build uses, checks that they hold together, and writes
# the layout file the check reads (every folder and what it is, every library's headers):
#   FS_LIBRARIES                                 the native libraries' names
#   FS_MODULE_NAMES, FS_MODULE_<m>               the engine modules, bottom to top; what each uses
#   FS_MODULE_MODULES_<m>, FS_MODULE_LIBRARIES_<m>   ... split into modules and libraries
#   FS_BACKEND_NAMES, FS_BACKEND_<b>             every backend and each one's library
#   FS_STAGE_NAMES, FS_STAGE_<s>                 content's stages and the stages each uses
#   FS_MODULE_FOLDERS, FS_BACKEND_FOLDERS, FS_GAME_SRC_FOLDERS, FS_STAGE_FOLDERS
#   FS_LAYER_<layer>, FS_LAYER_LIBRARIES_<layer>, FS_LAYER_RULE_<layer>   what the tests of each
#       layer (engine, game, app; common for bench/common) include, and the rule's words
macro(fs_layout_derive)
  get_cmake_property(_fs_variables VARIABLES)
  set(FS_LIBRARIES "")
  foreach(_fs_variable ${_fs_variables})
    if(_fs_variable MATCHES "^FS_LIBRARY_([A-Za-z0-9]+)$")
      list(APPEND FS_LIBRARIES ${CMAKE_MATCH_1})
    endif()
  endforeach()
  fs_layout_entries(FS_MODULE ${FS_ENGINE_MODULES})
  fs_layout_entries(FS_BACKEND ${FS_BACKENDS})
  fs_layout_entries(FS_STAGE ${FS_CONTENT_STAGES})

  set(_fs_kinds "")
  set(FS_MODULE_FOLDERS "")
  foreach(_fs_module ${FS_MODULE_NAMES})
    set(FS_MODULE_MODULES_${_fs_module} "")
    set(FS_MODULE_LIBRARIES_${_fs_module} "")
    foreach(_fs_use ${FS_MODULE_${_fs_module}})
      if(_fs_use IN_LIST FS_LIBRARIES)
        list(APPEND FS_MODULE_LIBRARIES_${_fs_module} ${_fs_use})
      elseif(src/platform/${_fs_use} IN_LIST FS_MODULE_FOLDERS)
        list(APPEND FS_MODULE_MODULES_${_fs_module} ${_fs_use})
      else()
        message(FATAL_ERROR "cmake/Layout.cmake: the engine module ${_fs_module} uses "
          "${_fs_use}, which is neither an engine module before it nor a native library")
      endif()
    endforeach()
    list(APPEND FS_MODULE_FOLDERS src/platform/${_fs_module})
    list(APPEND _fs_kinds "src/platform/${_fs_module}=the engine module platform/${_fs_module}")
  endforeach()
  set(FS_BACKEND_FOLDERS "")
  foreach(_fs_backend ${FS_BACKEND_NAMES})
    foreach(_fs_use ${FS_BACKEND_${_fs_backend}})
      if(NOT _fs_use IN_LIST FS_LIBRARIES)
        message(FATAL_ERROR "cmake/Layout.cmake: the backend ${_fs_backend} names ${_fs_use}, "
          "which is not a native library")
      endif()
    endforeach()
    list(APPEND FS_BACKEND_FOLDERS src/platform/backends/${_fs_backend})
    list(APPEND _fs_kinds
      "src/platform/backends/${_fs_backend}=the backend platform/backends/${_fs_backend}")
  endforeach()
  set(_fs_backend_libraries "")
  foreach(_fs_backend ${FS_PLATFORM_BACKENDS})
    if(NOT _fs_backend IN_LIST FS_BACKEND_NAMES)
      message(FATAL_ERROR "cmake/Layout.cmake: the platform builds ${_fs_backend}, which is not "
        "a backend of FS_BACKENDS")
    endif()
    list(APPEND _fs_backend_libraries ${FS_BACKEND_${_fs_backend}})
  endforeach()
  list(APPEND _fs_kinds "src/platform/setup=the engine setup platform/setup")
  set(FS_GAME_SRC_FOLDERS "")
  foreach(_fs_folder ${FS_GAME_FOLDERS})
    list(APPEND FS_GAME_SRC_FOLDERS src/${_fs_folder})
    list(APPEND _fs_kinds "src/${_fs_folder}=the game's ${_fs_folder}/")
  endforeach()
  set(FS_STAGE_FOLDERS "")
  foreach(_fs_stage ${FS_STAGE_NAMES})
    foreach(_fs_use ${FS_STAGE_${_fs_stage}})
      if(NOT _fs_use IN_LIST FS_STAGE_NAMES OR _fs_use STREQUAL "kit")
        message(FATAL_ERROR "cmake/Layout.cmake: the stage ${_fs_stage} uses ${_fs_use}, which "
          "is not a stage of content/ (every stage uses kit/)")
      endif()
    endforeach()
    list(APPEND FS_STAGE_FOLDERS src/content/${_fs_stage})
    list(APPEND _fs_kinds "src/content/${_fs_stage}=the stage content/${_fs_stage}")
  endforeach()
  list(APPEND _fs_kinds "src/content=the top of content/" "src/autoplay=the bot autoplay/"
    "src/app=app/")
  foreach(_fs_tree tests bench)
    file(GLOB _fs_children RELATIVE ${PROJECT_SOURCE_DIR}/${_fs_tree}
      ${PROJECT_SOURCE_DIR}/${_fs_tree}/*)
    foreach(_fs_child ${_fs_children})
      if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${_fs_tree}/${_fs_child})
        list(APPEND _fs_kinds
          "${_fs_tree}/${_fs_child}=the ${_fs_tree} in ${_fs_tree}/${_fs_child}")
      endif()
    endforeach()
  endforeach()

  set(FS_LAYER_engine ${FS_MODULE_FOLDERS} src/platform/setup ${FS_BACKEND_FOLDERS})
  set(FS_LAYER_game ${FS_MODULE_FOLDERS} src/platform/setup ${FS_GAME_SRC_FOLDERS} src/content
    ${FS_STAGE_FOLDERS})
  set(FS_LAYER_app ${FS_LAYER_engine} ${FS_GAME_SRC_FOLDERS} src/content ${FS_STAGE_FOLDERS}
    src/autoplay src/app)
  set(FS_LAYER_LIBRARIES_engine ${_fs_backend_libraries})
  set(FS_LAYER_LIBRARIES_game "")
  set(FS_LAYER_LIBRARIES_app ${_fs_backend_libraries})
  set(FS_LAYER_RULE_engine "a test or benchmark of the engine includes the engine modules, the \
setup, the backends and the backends' libraries, never the game, content/ or app/")
  set(FS_LAYER_RULE_game "a test or benchmark of the game includes the engine modules, the setup, \
the game and content/, never a backend, a native library or app/")
  set(FS_LAYER_RULE_app "a test or benchmark of app/ includes all of src/ and the backends' \
libraries")
  set(FS_LAYER_common "")
  set(FS_LAYER_LIBRARIES_common "")
  set(FS_LAYER_RULE_common "bench/common serves every benchmark and includes nothing of src/")

  set(_fs_layout "# Written by cmake/IncludeRule.cmake from cmake/Layout.cmake.\n")
  foreach(_fs_kind ${_fs_kinds})
    string(REGEX MATCH "^([^=]+)=(.*)$" _fs_matched "${_fs_kind}")
    string(APPEND _fs_layout "set(FS_KIND_${CMAKE_MATCH_1} [==[${CMAKE_MATCH_2}]==])\n")
  endforeach()
  foreach(_fs_library ${FS_LIBRARIES})
    string(REPLACE ";" "|" _fs_patterns "${FS_LIBRARY_${_fs_library}}")
    string(APPEND _fs_layout "set(FS_HEADERS_${_fs_library} [==[${_fs_patterns}]==])\n")
  endforeach()
  string(APPEND _fs_layout "set(FS_LIBRARIES [==[${FS_LIBRARIES}]==])\n")
  set(FS_LAYOUT_FILE ${CMAKE_BINARY_DIR}/include_rules/layout.cmake)
  file(CONFIGURE OUTPUT ${FS_LAYOUT_FILE} CONTENT "${_fs_layout}")
endmacro()

# fs_include_rule(TARGET LAYER name RULE text FOLDERS folder... [MAY_INCLUDE unit...]
#                 [LIBRARIES library...] [ROOTS dir...])
# Before TARGET builds, every .h and .cpp file directly in FOLDERS is checked. Each include is
# resolved as the compiler resolves it (a "quoted" one in the file's own folder first, then in
# ROOTS, src/ unless given) and must name its file without "..", lie in the file's own folder or
# in a unit of MAY_INCLUDE (a folder, or one file), or be of a native library in LIBRARIES. A
# broken include stops the build naming the file, the line, what it included and RULE. The
# check's target is FS_INCLUDE_CHECK.
function(fs_include_rule target)
  cmake_parse_arguments(ARG "" "LAYER;RULE" "FOLDERS;MAY_INCLUDE;LIBRARIES;ROOTS" ${ARGN})
  set(files "")
  foreach(folder ${ARG_FOLDERS})
    file(GLOB found CONFIGURE_DEPENDS
      ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  list(SORT files)
  if(NOT ARG_ROOTS)
    set(ARG_ROOTS ${PROJECT_SOURCE_DIR}/src)
  endif()
  list(LENGTH ARG_FOLDERS count)
  if(count EQUAL 1)
    string(MAKE_C_IDENTIFIER "${target}_${ARG_FOLDERS}" id)
  else()
    set(id ${target})
  endif()
  set(rules ${CMAKE_BINARY_DIR}/include_rules/${id}.cmake)
  set(stamp ${CMAKE_BINARY_DIR}/include_rules/${id}.stamp)
  file(CONFIGURE OUTPUT ${rules} CONTENT "set(LAYER [==[${ARG_LAYER}]==])
set(RULE [==[${ARG_RULE}]==])
set(FILES [==[${files}]==])
set(MAY_INCLUDE [==[${ARG_MAY_INCLUDE}]==])
set(LIBRARIES [==[${ARG_LIBRARIES}]==])
set(ROOTS [==[${ARG_ROOTS}]==])
")
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DPROJECT_DIR=${PROJECT_SOURCE_DIR} -DLAYOUT=${FS_LAYOUT_FILE}
            -DRULES=${rules} -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    DEPENDS ${files} ${rules} ${FS_LAYOUT_FILE} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMENT "Checking the includes of ${ARG_LAYER} against the layout"
    VERBATIM)
  add_custom_target(${id}_includes DEPENDS ${stamp})
  add_dependencies(${target} ${id}_includes)
  set(FS_INCLUDE_CHECK ${id}_includes PARENT_SCOPE)
endfunction()

# fs_tests_include_rule(TARGET FOLDER): the rule of FOLDER, a folder of tests/ or bench/ (the
# layout's "Tests and benchmarks"), checked before TARGET builds; once for the folder.
function(fs_tests_include_rule target folder)
  get_property(check GLOBAL PROPERTY FS_TESTS_RULE_OF_${folder})
  if(check)
    add_dependencies(${target} ${check})
    return()
  endif()
  string(REGEX MATCH "^(tests|bench)/([a-z]+)$" matched "${folder}")
  set(tree ${CMAKE_MATCH_1})
  set(name ${CMAKE_MATCH_2})
  if(folder STREQUAL "bench/common")
    set(layer common)
  elseif(name IN_LIST FS_MODULE_NAMES OR name IN_LIST FS_BACKEND_NAMES OR name STREQUAL "setup")
    set(layer engine)
  elseif(name IN_LIST FS_GAME_FOLDERS OR name STREQUAL "content")
    set(layer game)
  elseif(name STREQUAL "app" OR name IN_LIST FS_TESTS_OF_APP)
    set(layer app)
  else()
    message(FATAL_ERROR "${folder} is named for no folder of src/ in cmake/Layout.cmake, so "
      "there is no layer to check its includes against")
  endif()
  set(allowed ${FS_LAYER_${layer}})
  # The helpers of the tests of a folder this layer includes.
  foreach(src ${allowed})
    string(REGEX REPLACE "^src/(platform/(backends/)?)?" "" other "${src}")
    if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${tree}/${other})
      list(APPEND allowed ${tree}/${other})
    endif()
  endforeach()
  if(tree STREQUAL "bench")
    list(APPEND allowed bench/common)
    set(roots ${PROJECT_SOURCE_DIR}/bench/common ${PROJECT_SOURCE_DIR}/src)
  else()
    set(roots ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  endif()
  fs_include_rule(${target} LAYER ${folder} RULE "${FS_LAYER_RULE_${layer}}" FOLDERS ${folder}
    MAY_INCLUDE ${allowed} LIBRARIES ${FS_LAYER_LIBRARIES_${layer}} ROOTS ${roots})
  set_property(GLOBAL PROPERTY FS_TESTS_RULE_OF_${folder} ${FS_INCLUDE_CHECK})
endfunction()
