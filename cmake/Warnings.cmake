# Project-wide compile flags: warnings everywhere, sanitizers in the dev build.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(FS_WERROR)
  add_compile_options(-Werror)
endif()
if(FS_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
# gcc 12 at -O2 reports std::string appends as out-of-bounds or overlapping copies
# (false positives fixed in gcc 13); they would otherwise fail the optimised build.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-array-bounds -Wno-restrict -Wno-stringop-overflow)
endif()
