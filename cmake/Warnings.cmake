# Project-wide compile flags: warnings everywhere, sanitizers in the dev build.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(FS_WERROR)
  add_compile_options(-Werror)
endif()
if(FS_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
