/*
 * Turns script commands into input calls on the running engine, frame by frame. BeforeFrame first
 * runs the steps that earlier commands left for this frame, then begins the commands the feed
 * hands over; a gesture that lasts, such as a drag, acts at once and queues the rest of itself
 * through Later. Commands that look at the result of a frame wait in afterFrame_ until AfterFrame.
 * The caller must therefore call BeforeFrame, run the frame and call AfterFrame, with rising frame
 * numbers.
 */
#include "app/ScriptPlayer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/SimVerbs.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/store/Store.h"

namespace app {

namespace {

using platform::Vector2;
using platform::Vector3;

platform::InputModule& InputState() {
    return platform::Engine::Current().Module<platform::InputModule>();
}

int64_t FramesOf(float seconds) {
    return std::max<int64_t>(1, std::llround(static_cast<double>(seconds) * 30.0));
}

Vector3 FirstPoint(const ScriptCommand& c) {
    return {c.point[0], c.point[1], c.point[2]};
}

}  // namespace

ScriptPlayer::ScriptPlayer(ScriptFeed& feed, SimOutput& out) : feed_(feed), out_(out) {}

void ScriptPlayer::Later(int64_t frame, std::function<void()> step) {
    steps_.emplace(frame, std::move(step));
}

// Only reports, with the script line's number and text; the caller must itself skip or end the
// gesture.
void ScriptPlayer::Fail(const ScriptCommand& command, const std::string& why) {
    out_.Error("line " + std::to_string(command.line) + " '" + command.text + "': " + why);
}

void ScriptPlayer::BeforeFrame(int64_t frame) {
    // Steps go before new commands, so a key tapped on frame 10 is released on frame 11 before a
    // command of frame 11 can press it again.
    while (!steps_.empty() && steps_.begin()->first <= frame) {
        // Moved out and erased before it is called, so the step may itself add to steps_ without
        // disturbing the loop.
        auto step = std::move(steps_.begin()->second);
        steps_.erase(steps_.begin());
        step();
    }
    afterFrame_.clear();
    for (const ScriptCommand& command : feed_.Take(frame))
        Begin(command, frame);
}

void ScriptPlayer::Begin(const ScriptCommand& c, int64_t frame) {
    platform::InputModule& input = InputState();
    std::string error;
    switch (c.verb) {
        case Verb::Key: {
            input.KeyDown(c.key);
            const platform::KeyCode key = c.key;
            // Captures the key by value: the command belongs to the list Take returned, which is
            // gone by the next frame.
            Later(frame + 1, [key] { InputState().KeyUp(key); });
            break;
        }
        case Verb::KeyDown:
            input.KeyDown(c.key);
            break;
        case Verb::KeyUp:
            input.KeyUp(c.key);
            break;
        case Verb::Down:
            input.PointerDown(c.point[0], c.point[1]);
            break;
        case Verb::Move:
            input.PointerMove(c.point[0], c.point[1]);
            break;
        case Verb::Up:
            input.PointerUp(c.point[0], c.point[1]);
            break;
        case Verb::Tap: {
            input.PointerDown(c.point[0], c.point[1]);
            const Vector2 at(c.point[0], c.point[1]);
            Later(frame + 1, [at] { InputState().PointerUp(at.x, at.y); });
            break;
        }
        case Verb::DownWorld:
        case Verb::MoveWorld:
        case Verb::UpWorld: {
            // The point is projected with the view as it stands before this frame runs; a point
            // that cannot be projected sends no input at all.
            const auto screen = SimWorldToScreen(FirstPoint(c), error);
            if (!screen) {
                Fail(c, error);
            } else if (c.verb == Verb::DownWorld) {
                input.PointerDown(screen->x, screen->y);
            } else if (c.verb == Verb::MoveWorld) {
                input.PointerMove(screen->x, screen->y);
            } else {
                input.PointerUp(screen->x, screen->y);
            }
            break;
        }
        case Verb::DragWorld:
            BeginDrag(c, frame);
            break;
        case Verb::Swipe:
            BeginSwipe(c, frame);
            break;
        case Verb::Press:
        case Verb::Hold: {
            const auto centre = SimUiElementCentre(c.name, error);
            if (!centre) {
                Fail(c, error);
                break;
            }
            input.PointerDown(centre->x, centre->y);
            // Press lets go on the next frame, Hold after its time: a hold of 0.5 s begun on frame
            // 10 is released on frame 25.
            const int64_t up = frame + (c.verb == Verb::Press ? 1 : FramesOf(c.amount));
            // The release goes where the press went, even if the element has moved or disappeared
            // meanwhile.
            const Vector2 at = *centre;
            Later(up, [at] { InputState().PointerUp(at.x, at.y); });
            break;
        }
        case Verb::Slide:
            if (!SimSlide(c.name, c.amount, error)) Fail(c, error);
            break;
        case Verb::Screen: {
            const int width = static_cast<int>(c.point[0]);
            const int height = static_cast<int>(c.point[1]);
            input.SetScreenSize(width, height);
            input.SetSafeAreaInsets(
                {static_cast<int>(c.point[2]), static_cast<int>(c.point[3]), 0, 0});
            break;
        }
        case Verb::AppPause:
        case Verb::AppResume: {
            // As a platform tells it: only a change.
            platform::Engine& engine = platform::Engine::Current();
            const bool paused = c.verb == Verb::AppPause;
            if (engine.ApplicationPaused() != paused) engine.SetApplicationPaused(paused);
            break;
        }
        case Verb::Dump:
        case Verb::Objects:
        case Verb::Quit:
            // Copied, since the command must outlast the list it came in until AfterFrame acts on
            // it.
            afterFrame_.push_back(c);
            break;
    }
}

// Down at the first point, one move a frame along the straight line for SECONDS, up at the second
// point on the frame after the last move. Each point is projected on the frame it is reached.
void ScriptPlayer::BeginDrag(const ScriptCommand& c, int64_t frame) {
    std::string error;
    const Vector3 from = FirstPoint(c);
    const Vector3 to(c.point[3], c.point[4], c.point[5]);
    const auto start = SimWorldToScreen(from, error);
    // Nothing has been pressed or queued yet, so a start that cannot be projected drops the whole
    // drag.
    if (!start) {
        Fail(c, error);
        return;
    }
    InputState().PointerDown(start->x, start->y);
    // Shared by all the steps of one drag: where the pointer was last put, and whether the drag
    // was given up.
    struct Drag {
        Vector2 last;
        bool broken = false;
    };
    auto drag = std::make_shared<Drag>(Drag{*start});
    const int64_t moves = FramesOf(c.amount);
    auto command = std::make_shared<const ScriptCommand>(c);
    for (int64_t k = 1; k <= moves; ++k) {
        // The k-th of the moves lies k / moves of the way along. A drag of 0.1 s begun on frame 10
        // has 3 moves, on frames 11, 12 and 13 at 1/3, 2/3 and the end, and lifts on frame 14.
        const Vector3 point = from + (to - from) * (static_cast<float>(k) / moves);
        Later(frame + k, [this, drag, point, command] {
            // Queued steps are not taken back when a drag breaks, so each one left checks this and
            // does nothing.
            if (drag->broken) return;
            std::string why;
            const auto screen = SimWorldToScreen(point, why);
            if (!screen) {
                // Lift the finger where it was rather than leave it held.
                Fail(*command, why);
                drag->broken = true;
                InputState().PointerUp(drag->last.x, drag->last.y);
                return;
            }
            drag->last = *screen;
            InputState().PointerMove(screen->x, screen->y);
        });
    }
    // Lifts at the last projected position instead of projecting the end again; a broken drag has
    // already lifted.
    Later(frame + moves + 1, [drag] {
        if (!drag->broken) InputState().PointerUp(drag->last.x, drag->last.y);
    });
}

// Down at the first point, one move a frame along the straight line for SECONDS, up at the second
// point on the frame after the last move.
void ScriptPlayer::BeginSwipe(const ScriptCommand& c, int64_t frame) {
    const Vector2 from(c.point[0], c.point[1]);
    const Vector2 to(c.point[2], c.point[3]);
    InputState().PointerDown(from.x, from.y);
    const int64_t moves = FramesOf(c.amount);
    // Screen points need no projection, so the whole path is fixed here and no step can fail.
    for (int64_t k = 1; k <= moves; ++k) {
        const Vector2 point = from + (to - from) * (static_cast<float>(k) / moves);
        Later(frame + k, [point] { InputState().PointerMove(point.x, point.y); });
    }
    Later(frame + moves + 1, [to] { InputState().PointerUp(to.x, to.y); });
}

bool ScriptPlayer::AfterFrame() {
    for (const ScriptCommand& command : afterFrame_) {
        switch (command.verb) {
            case Verb::Dump:
                out_.Store(platform::Engine::Current().Module<platform::StoreModule>().Values());
                break;
            case Verb::Objects:
                out_.Objects(platform::Engine::Current().ActiveScene(), command.name);
                break;
            // Begin puts only dump, objects and quit in the list, so this is quit. The flag is
            // never reset: each later call returns true as well.
            default:
                quit_ = true;
                break;
        }
    }
    afterFrame_.clear();
    return quit_;
}

}  // namespace app
