#pragma once

#include <array>
#include <istream>
#include <string>
#include <vector>

#include "platform/input/KeyCode.h"

namespace app {

// One line of an input script: `AT VERB ARGS`, AT in unscaled seconds since launch.
enum class Verb {
    Key,        // key NAME
    Down,       // down X Y (pixels)
    Move,       // move X Y
    Up,         // up X Y
    Tap,        // tap X Y: down on its frame, up on the next
    DownWorld,  // down-world X Y Z
    MoveWorld,  // move-world X Y Z
    UpWorld,    // up-world X Y Z
    DragWorld,  // drag-world X1 Y1 Z1 X2 Y2 Z2 SECONDS
    Press,      // press NAME
    Hold,       // hold NAME SECONDS
    Slide,      // slide NAME VALUE
    Dump,       // dump: prints the store
    Objects,    // objects: prints every active object's path and position
    Quit,       // quit: ends the run after this frame
};

struct ScriptCommand {
    int line = 0;
    std::string text;  // the command as written, without its time
    double at = 0.0;
    Verb verb = Verb::Dump;
    platform::KeyCode key = platform::KeyCode::None;
    std::string name;              // the object of press, hold and slide
    std::array<float, 6> point{};  // X Y (Z), and the second point of drag-world
    float amount = 0.0f;           // SECONDS of hold and drag-world, VALUE of slide
};

struct ScriptError {
    int line = 0;
    std::string message;
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::vector<ScriptError> errors;  // every bad line; nothing runs unless this is empty
};

// Screen pixels must lie inside width × height.
ParsedScript ParseInputScript(std::istream& in, int screenWidth, int screenHeight);

}  // namespace app
