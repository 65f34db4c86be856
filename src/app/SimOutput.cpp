/*
 * Builds a JSON object for each report and prints it as one line. The methods start from Line,
 * which gives the time and the kind, add any members of their own and hand the text to Print,
 * which drops it once the output is closed. The time is the one last given to SetTime, so it has
 * to be set before a frame's reports arrive.
 */
#include "app/SimOutput.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/core/Json.h"

namespace app {

namespace {

using platform::Json;

// A float as the double whose shortest form is the float's shortest form: 0.1f prints "0.1".
double Shortest(float value) {
    // Widening 0.1f directly would print 0.10000000149011612. The shortest text of a float is far
    // below 32 characters, which leaves room for the terminator that to_chars does not write and
    // strtod needs. strtod also follows the process locale, so the decimal point must be a dot.
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    *end = '\0';
    return std::strtod(text, nullptr);
}

Json Line(std::string_view kind, double seconds) {
    // Rounds to whole milliseconds: the first frame's 1/30 s becomes 0.033.
    return Json{{"t", std::round(seconds * 1000.0) / 1000.0}, {"kind", kind}};
}

Json Vector(const platform::Vector3& v) {
    return Json::array({Shortest(v.x), Shortest(v.y), Shortest(v.z)});
}

// Parents are listed before their children, and an inactive object ends the walk for its whole
// branch.
void CollectObjects(const platform::SceneObject& object, Json& out) {
    if (!object.ActiveInHierarchy()) return;
    out.push_back(Json{{"path", object.Path()}, {"position", Vector(object.Position())}});
    for (const auto& child : object.Children())
        CollectObjects(*child, out);
}

std::string Dump(const Json& line) {
    // A text that is not UTF-8 is printed with replacement characters rather than lost.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

void SimOutput::Print(const std::string& line) {
    if (!closed_) out_ << line << '\n';
}

void SimOutput::Scene(int buildIndex) {
    Json line = Line("scene", seconds_);
    line["build"] = buildIndex;
    Print(Dump(line));
}

void SimOutput::LevelEvent(std::string_view name, int level) {
    Json line = Line("event", seconds_);
    line["name"] = name;
    line["level"] = level;
    Print(Dump(line));
}

void SimOutput::CustomEvent(std::string_view event, int param) {
    Json line = Line("event", seconds_);
    // The name is a fixed word here; the event's own name goes under "event".
    line["name"] = "custom";
    line["event"] = event;
    line["param"] = param;
    Print(Dump(line));
}

void SimOutput::AppActivated() {
    Json line = Line("event", seconds_);
    line["name"] = "app_activated";
    Print(Dump(line));
}

void SimOutput::Log(std::string_view text) {
    Json line = Line("log", seconds_);
    line["text"] = text;
    Print(Dump(line));
}

void SimOutput::Error(std::string_view text) {
    Json line = Line("error", seconds_);
    line["text"] = text;
    Print(Dump(line));
}

void SimOutput::Sound(std::string_view name) {
    Json line = Line("sound", seconds_);
    line["name"] = name;
    Print(Dump(line));
}

void SimOutput::Haptic() {
    Print(Dump(Line("haptic", seconds_)));
}

void SimOutput::Store(const platform::StoreValues& values) {
    // Written member by member: an ordered object searches its keys at every insertion.
    std::string members;
    for (const auto& [key, value] : values) {
        Json entry;
        if (const auto* i = std::get_if<int32_t>(&value)) {
            entry = Json{{"type", "int"}, {"value", *i}};
        } else if (const auto* f = std::get_if<float>(&value)) {
            entry = Json{{"type", "float"}, {"value", Shortest(*f)}};
        } else {
            // std::get throws on a mismatch, so another type in the variant would need a branch of
            // its own.
            entry = Json{{"type", "text"}, {"value", std::get<std::string>(value)}};
        }
        if (!members.empty()) members += ',';
        // Dumping the key as JSON adds its quotes and escapes.
        members += Dump(Json(key));
        members += ':';
        members += Dump(entry);
    }
    std::string line = Dump(Line("store", seconds_));
    // Removes the object's closing brace so that the values can be appended as text; the "}}"
    // below closes both the values and the line. An empty store gives "values":{}.
    line.pop_back();
    line += ",\"values\":{";
    line += members;
    line += "}}";
    Print(line);
}

void SimOutput::Objects(const platform::Scene& scene) {
    Json objects = Json::array();
    for (const auto& root : scene.RootObjects())
        CollectObjects(*root, objects);
    Json line = Line("objects", seconds_);
    line["objects"] = std::move(objects);
    Print(Dump(line));
}

}  // namespace app
