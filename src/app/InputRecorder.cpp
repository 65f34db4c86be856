/*
 * Turns input events, screen changes and pauses into script lines stamped with the current frame's
 * time and holds them in memory; nothing is written to the file before Write. BeginFrame has to
 * move the frame on before that frame's input is fed, since a line's time and its stored frame
 * number both come from it. The script is put together at the end because its first line already
 * needs the last frame.
 */
#include "app/InputRecorder.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "app/SimOutput.h"
#include "app/StoreLines.h"

namespace app {

namespace {

std::string Number(float value) {
    char text[32];
    // Without a precision, to_chars gives the shortest text that reads back as the same float, so
    // 0.1f becomes 0.1 and no position is rounded. 32 characters hold any float in this form.
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end);
}

}  // namespace

InputRecorder::InputRecorder(std::string path, platform::InputModule& input, uint64_t seed,
                             int width, int height, platform::ScreenInsets insets,
                             platform::StoreValues start)
    : path_(std::move(path)),
      input_(input),
      seed_(seed),
      width_(width),
      height_(height),
      insets_(insets),
      start_(std::move(start)) {
    listener_ = input_.OnFed.Subscribe([this](const platform::InputEvent& e) { Record(e); });
}

InputRecorder::~InputRecorder() {
    // The handler captures this, so it must not stay subscribed after the recorder is gone. The
    // input module therefore has to outlive the recorder.
    input_.OnFed.Unsubscribe(listener_);
}

std::string InputRecorder::TimeOf(int64_t frame) {
    // Milliseconds rounded down: the time then lies in the frame's last 1/30 s.
    const int64_t ms = frame * 1000 / 30;
    // Padded to three digits: frame 1 is 33 ms and gives 0.033, frame 31 is 1033 ms and gives
    // 1.033.
    const std::string millis = std::to_string(ms % 1000);
    return std::to_string(ms / 1000) + "." + std::string(3 - millis.size(), '0') + millis;
}

void InputRecorder::Record(const platform::InputEvent& e) {
    using Kind = platform::InputEvent::Kind;
    std::string line = TimeOf(frame_);
    switch (e.kind) {
        case Kind::PointerDown:
        case Kind::PointerMove:
        case Kind::PointerUp:
            line += e.kind == Kind::PointerDown   ? " down "
                    : e.kind == Kind::PointerMove ? " move "
                                                  : " up ";
            line += Number(e.position.x) + " " + Number(e.position.y);
            break;
        case Kind::KeyDown:
        case Kind::KeyUp:
            line += e.kind == Kind::KeyDown ? " key-down " : " key-up ";
            line += platform::KeyName(e.key);
            break;
    }
    events_.emplace_back(frame_, std::move(line));
}

void InputRecorder::Resized(int width, int height, platform::ScreenInsets insets) {
    events_.emplace_back(frame_, TimeOf(frame_) + " screen " + std::to_string(width) + " " +
                                     std::to_string(height) + " " + std::to_string(insets.top) +
                                     " " + std::to_string(insets.bottom));
}

void InputRecorder::OnApplicationPause(bool paused) {
    events_.emplace_back(frame_, TimeOf(frame_) + (paused ? " app-pause" : " app-resume"));
}

bool InputRecorder::Write(int64_t lastFrame, const platform::StoreValues& store) const {
    std::ofstream file(path_);
    file << Script(lastFrame, store);
    // Flushing first brings out write errors still held back by the buffer; a file that did not
    // open gives false too.
    return static_cast<bool>(file.flush());
}

std::string InputRecorder::Script(int64_t lastFrame, const platform::StoreValues& store) const {
    std::ostringstream ended;
    SimOutput output(ended);
    output.SetTime(static_cast<double>(lastFrame) / 30.0);
    output.Store(store);
    // The time limit lies 30 frames, one second, past the quit: with lastFrame 90 the quit is at
    // 3.000 and --seconds is 4.000.
    std::string script = "# sim: --seed " + std::to_string(seed_) + " --screen " +
                         std::to_string(width_) + "x" + std::to_string(height_) + " --safe-area " +
                         std::to_string(insets_.top) + "," + std::to_string(insets_.bottom) +
                         " --seconds " + TimeOf(lastFrame + 30) + "\n";
    script += "# A session of forgeslice play --record: forgeslice sim --input THIS replays it.\n";
    if (!start_.empty()) script += "# The store it began with:\n";
    for (const auto& [key, value] : start_)
        script += StoreLine(key, value) + "\n";
    for (const auto& [frame, line] : events_) {
        // With lastFrame 90, a line held for frame 91 is left out, as its time would lie after the
        // quit.
        if (frame <= lastFrame) script += line + "\n";
    }
    script += TimeOf(lastFrame) + " quit\n";
    script += "# The store it ended with, as sim prints it:\n# " + ended.str();
    return script;
}

}  // namespace app
