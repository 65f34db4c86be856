# The layout of the code: every folder of src/, what it may include, and so what it links. Each
# list is written once, here: src/CMakeLists.txt builds the libraries from them, and the include
# rule (cmake/IncludeRule.cmake) checks every file of src/, tests/ and bench/ against them before
# its library, test or benchmark builds. Bottom to top:
#
#   platform/           the engine modules, each over the modules it uses
#   platform/backends/  over the engine modules: the only code that includes a native library
#   platform/setup      the one engine setup: every module, the backends handed in
#   the game            its subsystems' folders, one library, over the engine modules
#   content/            the authored scenes, a folder per stage, over the game
#   autoplay/           the bot, over sim's JSON lines alone
#   app/                the commands: pick the backends, run the engine

# The engine modules, bottom to top, each as "module: what it uses". A module includes its own
# headers and those of the modules it names, links exactly those modules, and names only modules
# before it, so the engine has no cycle. A native library it names (JSON, which the rest of the
# code reads through platform/core/Json.h) its own CMakeLists.txt links.
set(FS_ENGINE_MODULES
  "core: nlohmann"
  "input: core"
  "store: core"
  "tween: core"
  "physics: core"
  "ui: core input"
  "anim: core"
  "render: core input physics tween ui"
  "audio: core"
  "services: core")

# The backends, each as "backend: its native library". A backend includes any engine module, its
# own folder and its own library, never another backend.
set(FS_BACKENDS "sqlite: sqlite3" "bullet: Bullet" "gles: GL" "sdl: SDL" "web: emscripten")
# The backends the build's platform builds: in the browser, web/ replaces sdl/ and sqlite/.
if(EMSCRIPTEN)
  set(FS_PLATFORM_BACKENDS bullet gles web)
else()
  set(FS_PLATFORM_BACKENDS sqlite bullet gles sdl)
endif()

# The engine setup includes every engine module and the one backend it picks itself.
set(FS_SETUP_BACKENDS bullet)

# The game: one library whose folders are its subsystems and may include each other (the stages
# call the shell and the shell calls the stages); it includes every engine module. A new
# subsystem is one more name here.
set(FS_GAME_FOLDERS helpers economy shell forge run finish cards stats)

# The authored scenes, a folder of content/ per stage, each as "stage: the stages it uses".
# Every stage includes the game, the engine modules, kit/ (what the stages share) and
# content/SceneNumbers.h; kit/ uses no stage, and only the top of content/ (Scenes.cpp) includes
# every stage. A run builds its finish on the run's rig; the stats page shows the arena's tap
# damage.
set(FS_CONTENT_STAGES
  "kit"
  "shell"
  "forge: shell"
  "run: shell finish"
  "finish: shell run"
  "armory: shell arena"
  "arena: shell")

# The bot of `forgeslice autoplay` knows the game only through sim's JSON lines: of the engine it
# includes the JSON reader alone, and no header of the game, content/ or app/. app/ runs it.
set(FS_AUTOPLAY_USES src/platform/core/Json.h)

# The native libraries, by the paths of their headers.
set(FS_LIBRARY_SDL "^SDL[^/]*\\.h$" "^SDL2/")
set(FS_LIBRARY_GL "^GLES[0-9]*/" "^GL/" "^EGL/" "^KHR/")
set(FS_LIBRARY_Bullet "^bt[A-Za-z0-9_]*\\.h$" "^Bullet[A-Za-z]*/" "^LinearMath/" "^bullet/")
set(FS_LIBRARY_sqlite3 "^sqlite3\\.h$")
set(FS_LIBRARY_emscripten "^emscripten[/.]")
set(FS_LIBRARY_nlohmann "^nlohmann/")

# Tests and benchmarks: tests/NAME and bench/NAME test the folder of src/ that NAME names and
# include what that folder's layer may:
#   engine  a test of an engine module, the setup or a backend: the engine (modules, setup,
#           backends) and the backends' libraries, never the game, content/ or app/
#   game    a test of a game subsystem or of content/, which drives the game in its scenes: the
#           engine modules, the setup, the game and content/, never a backend, a native library
#           or app/
#   app     a test of app/, the fuzzers (tests/fuzz: sim's parsers, the save file, the saved
#           game) and the bot's (tests/autoplay, which plays through sim): all of src/ and the
#           backends' libraries
# and the helpers of another folder of tests/ whose folder of src/ they may include (a forge test
# uses the shell's fixture); bench/common is every benchmark's. A test compiles only the files of
# its own folder: it reaches what it tests through that code's library.
set(FS_TESTS_OF_APP fuzz autoplay)

include(${CMAKE_CURRENT_LIST_DIR}/IncludeRule.cmake)
fs_layout_derive()
