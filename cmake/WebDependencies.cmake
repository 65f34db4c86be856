# The browser build's libraries, set up by scripts/web: glm and nlohmann-json are the machine's
# Debian headers linked into FS_WEB_DEPS/include (not all of /usr/include, whose C library is not
# the browser's), Bullet is built for the browser into FS_WEB_BULLET.
set(FS_WEB_DEPS "" CACHE PATH "scripts/web's folder of the browser build's libraries")
set(FS_WEB_BULLET "" CACHE PATH "Bullet built for the browser (include/ and lib/)")
if(NOT EXISTS ${FS_WEB_DEPS}/include/glm OR NOT EXISTS ${FS_WEB_BULLET}/lib)
  message(FATAL_ERROR "The browser build is made by scripts/web, which builds its libraries first")
endif()

add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${FS_WEB_DEPS}/include)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${FS_WEB_DEPS}/include)

# OpenGL ES 3 is the browser's WebGL 2: emscripten's own GL library, which every link of it
# carries; the page asks for version 2 (app/).
add_library(fs_gles INTERFACE)

add_library(fs_bullet INTERFACE)
target_include_directories(fs_bullet SYSTEM INTERFACE ${FS_WEB_BULLET}/include/bullet)
target_link_libraries(fs_bullet INTERFACE ${FS_WEB_BULLET}/lib/libBulletDynamics.a
  ${FS_WEB_BULLET}/lib/libBulletCollision.a ${FS_WEB_BULLET}/lib/libLinearMath.a)

# The browser's libc++ lacks the floating-point <charconv> calls and names the coroutine
# library experimental; FloatCharConv.h supplies the first to every file. A sequence resuming
# the one that awaits it is a tail call, which WebAssembly makes only with its tail-call feature
# (Chrome 112, Firefox 121, Safari 18.2 and later).
add_compile_options(-include ${PROJECT_SOURCE_DIR}/src/platform/backends/web/FloatCharConv.h
  -Wno-deprecated-experimental-coroutine -mtail-call)
# gcc, which builds and tests the game natively, does not report unused private fields; a few
# of the game's classes keep fields that nothing reads.
add_compile_options(-Wno-unused-private-field)
add_link_options(-mtail-call)
