#pragma once

#include <array>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/store/StoreBackend.h"

namespace app {

// One line of an input script: `AT VERB ARGS`, AT in unscaled seconds since launch.
enum class Verb {
    Key,        // key NAME: down on its frame, up on the next
    KeyDown,    // key-down NAME
    KeyUp,      // key-up NAME
    Down,       // down X Y (pixels)
    Move,       // move X Y
    Up,         // up X Y
    Tap,        // tap X Y: down on its frame, up on the next
    DownWorld,  // down-world X Y Z
    MoveWorld,  // move-world X Y Z
    UpWorld,    // up-world X Y Z
    DragWorld,  // drag-world X1 Y1 Z1 X2 Y2 Z2 SECONDS
    Swipe,      // swipe X1 Y1 X2 Y2 SECONDS (pixels)
    Press,      // press NAME
    Hold,       // hold NAME SECONDS
    Slide,      // slide NAME VALUE
    Dump,       // dump: prints the store
    Objects,    // objects [NAME]: prints the active objects' paths and positions
    Screen,     // screen W H TOP BOTTOM: the window resized, with its covered edges
    AppPause,   // app-pause: the app goes to the background (hidden, minimised, focus lost)
    AppResume,  // app-resume: and comes back
    Quit,       // quit: ends the run after this frame
};

// Dump, objects and quit act after their frame: what follows one of them in a script runs on a
// later frame, so that whoever writes the script can look and then act.
bool ActsAfterItsFrame(Verb verb);

struct ScriptCommand {
    int line = 0;
    std::string text;  // the command as written, without its time
    double at = 0.0;
    Verb verb = Verb::Dump;
    platform::KeyCode key = platform::KeyCode::None;
    std::string name;              // the object of press, hold, slide and objects
    std::array<float, 6> point{};  // X Y (Z), the second point of drag-world and swipe, W H T B
    float amount = 0.0f;           // SECONDS of hold, drag-world and swipe, VALUE of slide
};

struct ScriptError {
    int line = 0;
    std::string message;
};

struct ParsedScript {
    // The store the run begins with, from the script's store lines (StoreLines.h) above its
    // first command; a script without any begins on the run's own store.
    platform::StoreValues store;
    std::vector<ScriptCommand> commands;
    std::vector<ScriptError> errors;  // every bad line; nothing runs unless this is empty
};

// Reads a script line by line: a file read whole before the run, or a pipe read as the game
// runs. Screen pixels must lie inside the screen, width × height until a `screen` line. Store
// lines are read only from a file, whose store is set before the game starts.
class ScriptReader {
  public:
    enum class StoreLines { Read, Refused };
    ScriptReader(std::istream& in, int screenWidth, int screenHeight,
                 StoreLines storeLines = StoreLines::Refused);

    // The next command, or the next bad line (the reader goes on after it); neither at the end.
    struct Read {
        std::optional<ScriptCommand> command;
        std::optional<ScriptError> error;
    };
    Read Next();
    // The store lines read so far, handed over.
    platform::StoreValues TakeStore() { return std::move(store_); }

  private:
    std::string StoreLine(std::string_view text);

    std::istream& in_;
    int width_;
    int height_;
    StoreLines storeLines_;
    platform::StoreValues store_;
    int line_ = 0;
    std::optional<double> previous_;
};

// The whole script, with every bad line.
ParsedScript ParseInputScript(std::istream& in, int screenWidth, int screenHeight);

}  // namespace app
