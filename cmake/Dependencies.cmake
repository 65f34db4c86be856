# Every third-party library, found once; only backends link the native ones.
if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/WebDependencies.cmake)
  return()
endif()
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(SDL2 REQUIRED)
find_package(ZLIB REQUIRED)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(GLESV2 REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(BULLET_PC REQUIRED bullet)

# OpenGL ES 3, the one library the GL ES renderer links: the system's here, WebGL 2 in the
# browser (WebDependencies.cmake).
add_library(fs_gles INTERFACE)
target_link_libraries(fs_gles INTERFACE PkgConfig::GLESV2)

# Bullet ships no CMake target of its own: wrap it, with its headers as system headers.
add_library(fs_bullet INTERFACE)
target_include_directories(fs_bullet SYSTEM INTERFACE ${BULLET_PC_INCLUDE_DIRS})
target_link_libraries(fs_bullet INTERFACE ${BULLET_PC_LIBRARIES})

if(FS_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(FS_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()

# A test or benchmark compiles only the files of its own folder (bench/common aside).
function(fs_own_sources name)
  foreach(source ${ARGN})
    get_filename_component(path ${source} ABSOLUTE)
    cmake_path(IS_PREFIX CMAKE_CURRENT_SOURCE_DIR "${path}" NORMALIZE inside)
    if(NOT inside)
      message(FATAL_ERROR "${name} compiles ${source}, which is not a file of its own folder: a "
        "test reaches the code it tests through that code's library")
    endif()
  endforeach()
endfunction()

# fs_add_test(NAME SOURCES... LIBS ... [SHARDS n]): one GoogleTest executable registered with
# CTest; with SHARDS, as n tests NAME_0 ... that each run a share of its cases side by side.
# A test compiles only the files of its folder and reaches what it tests through that code's
# library; the folder's includes are checked against the layer it tests (cmake/Layout.cmake).
function(fs_add_test name)
  cmake_parse_arguments(ARG "" "SHARDS" "SOURCES;LIBS" ${ARGN})
  fs_own_sources(${name} ${ARG_SOURCES})
  add_executable(${name} ${ARG_SOURCES})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  fs_tests_include_rule(${name} ${folder})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} fs_platform_setup GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  set(environment
    "ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1;SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
  if(NOT ARG_SHARDS)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
    return()
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${name}_${shard} COMMAND ${name})
    set_tests_properties(${name}_${shard} PROPERTIES ENVIRONMENT
      "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()

# fs_add_bench(NAME SOURCES... LIBS ...): one Google Benchmark executable, with the replaced
# global operator new of bench/common that counts heap allocations (AllocationCount()).
function(fs_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  fs_own_sources(${name} ${ARG_SOURCES})
  add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/bench/common/AllocationCounter.cpp)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  fs_tests_include_rule(${name} ${folder})
  fs_tests_include_rule(${name} bench/common)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/bench/common)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} fs_platform_setup benchmark::benchmark)
endfunction()
