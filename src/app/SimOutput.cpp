/*
 * Builds one JSON object for each report, stamps it with the time last set, and writes it as a
 * line to the stream. The reporting methods share one path: Line starts the object, the method
 * adds its fields, Dump makes the text, Print writes it, and Seen compares the line's kind or
 * event name with the one to stop after. Seen only raises a flag, so whoever drives the run has to
 * ask Stopped. After Close the lines are dropped.
 */
#include "app/SimOutput.h"

#include <cmath>

#include "app/Numbers.h"
#include "app/ObjectFields.h"
#include "platform/core/Json.h"

namespace app {

namespace {

using platform::Json;

// The time is rounded to thousandths: 1.23456 becomes 1234.56, then 1235, then 1.235.
Json Line(std::string_view kind, double seconds) {
    return Json{{"t", std::round(seconds * 1000.0) / 1000.0}, {"kind", kind}};
}

// Shortest keeps a float from being widened as it stands, which would print 0.1f as
// 0.10000000149011612.
Json Vector(const platform::Vector3& v) {
    return Json::array({Shortest(v.x), Shortest(v.y), Shortest(v.z)});
}

// Walks depth first and appends to one flat array, a parent before its children; the nesting shows
// only in each path. An inactive object ends the walk for its whole subtree.
void CollectObjects(const platform::SceneObject& object, Json& out) {
    if (!object.ActiveInHierarchy()) return;
    Json entry{{"path", object.Path()}, {"position", Vector(object.Position())}};
    AddObjectFields(object, entry);
    out.push_back(std::move(entry));
    for (const auto& child : object.Children())
        CollectObjects(*child, out);
}

bool MatchesOne(const platform::SceneObject& object, std::string_view name) {
    if (name.find('/') == std::string_view::npos) return object.Name() == name;
    const std::string path = object.Path();
    // The match has to begin at a path step. "Panel/Ok" fits "Root/Panel/Ok", where the character
    // before it is a slash, but not "Root/BigPanel/Ok", where it is a 'g'. The test for equal
    // sizes comes first because the index would wrap below zero for a path that is the whole name.
    return path.size() >= name.size() && path.ends_with(name) &&
           (path.size() == name.size() || path[path.size() - name.size() - 1] == '/');
}

// Names are separated by '|'.
bool Matches(const platform::SceneObject& object, std::string_view names) {
    for (std::size_t start = 0;;) {
        const std::size_t bar = names.find('|', start);
        // For the last name bar is npos, and substr cuts the oversized length down to what is
        // left.
        if (MatchesOne(object, names.substr(start, bar - start))) return true;
        if (bar == std::string_view::npos) return false;
        start = bar + 1;
    }
}

// The matching objects with everything under them; under a match nothing is matched again.
void CollectMatches(const platform::SceneObject& object, std::string_view name, Json& out) {
    if (!object.ActiveInHierarchy()) return;
    if (Matches(object, name)) {
        CollectObjects(object, out);
        return;
    }
    for (const auto& child : object.Children())
        CollectMatches(*child, name, out);
}

std::string Dump(const Json& line) {
    // A text that is not UTF-8 is printed with replacement characters rather than lost.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

// Close sets the flag, after which lines vanish without an error. Nothing is flushed here; Close
// does that.
void SimOutput::Print(const std::string& line) {
    if (!closed_) out_ << line << '\n';
}

// The flag is never lowered again. An empty until_ means that no line stops the run.
void SimOutput::Seen(std::string_view kindOrEvent) {
    if (!until_.empty() && kindOrEvent == until_) stopped_ = true;
}

void SimOutput::Scene(int buildIndex) {
    Json line = Line("scene", seconds_);
    line["build"] = buildIndex;
    Print(Dump(line));
    Seen("scene");
}

void SimOutput::LevelEvent(std::string_view name, int level) {
    Json line = Line("event", seconds_);
    line["name"] = name;
    line["level"] = level;
    Print(Dump(line));
    // An event line can be asked for in two ways, by its kind "event" or by its own name, such as
    // "level_failed".
    Seen("event");
    Seen(name);
}

void SimOutput::CustomEvent(std::string_view event, int param) {
    Json line = Line("event", seconds_);
    line["name"] = "custom";
    line["event"] = event;
    line["param"] = param;
    Print(Dump(line));
    Seen("event");
    // The stop word is the fixed "custom", not the text in event, so a custom event that happens
    // to be called "kill" does not end a run waiting for a kill line.
    Seen("custom");
}

void SimOutput::AppActivated() {
    Json line = Line("event", seconds_);
    line["name"] = "app_activated";
    Print(Dump(line));
    Seen("event");
    Seen("app_activated");
}

void SimOutput::Log(std::string_view text) {
    Json line = Line("log", seconds_);
    line["text"] = text;
    Print(Dump(line));
    Seen("log");
}

void SimOutput::Error(std::string_view text) {
    Json line = Line("error", seconds_);
    line["text"] = text;
    Print(Dump(line));
    Seen("error");
}

void SimOutput::Sound(std::string_view name) {
    Json line = Line("sound", seconds_);
    line["name"] = name;
    Print(Dump(line));
    Seen("sound");
}

void SimOutput::Haptic() {
    Print(Dump(Line("haptic", seconds_)));
    Seen("haptic");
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
            // The last alternative is taken to be text; std::get throws if StoreValue gains
            // another type without a branch here.
            entry = Json{{"type", "text"}, {"value", std::get<std::string>(value)}};
        }
        if (!members.empty()) members += ',';
        // Dumping the key as a JSON value gives it its quotes and escapes.
        members += Dump(Json(key));
        members += ':';
        members += Dump(entry);
    }
    std::string line = Dump(Line("store", seconds_));
    // Takes off the closing brace so that the values can be spliced in: {"t":1.5,"kind":"store"}
    // loses its last character, then gains ,"values":{ with the members and two closing braces.
    // The leading comma is right because Line has already written two members.
    line.pop_back();
    line += ",\"values\":{";
    line += members;
    line += "}}";
    Print(line);
    Seen("store");
}

void SimOutput::Objects(const platform::Scene& scene, std::string_view name) {
    // Made an array from the start, so that a scene without a match prints [] rather than null.
    Json objects = Json::array();
    for (const auto& root : scene.RootObjects()) {
        if (name.empty()) {
            CollectObjects(*root, objects);
        } else {
            CollectMatches(*root, name, objects);
        }
    }
    Json line = Line("objects", seconds_);
    line["objects"] = std::move(objects);
    Print(Dump(line));
    Seen("objects");
}

void SimOutput::TimeScale(float scale) {
    Json line = Line("timescale", seconds_);
    line["scale"] = Shortest(scale);
    Print(Dump(line));
    Seen("timescale");
}

void SimOutput::Layout(const std::string& file) {
    Json line = Line("layout", seconds_);
    line["file"] = file;
    Print(Dump(line));
    Seen("layout");
}

void SimOutput::Health(float health, float maximum) {
    Json line = Line("health", seconds_);
    line["health"] = Shortest(health);
    line["max"] = Shortest(maximum);
    Print(Dump(line));
    Seen("health");
}

void SimOutput::Punch(float damage, float health) {
    Json line = Line("punch", seconds_);
    line["damage"] = Shortest(damage);
    line["health"] = Shortest(health);
    Print(Dump(line));
    Seen("punch");
}

void SimOutput::Hit(const std::string& part, float hitPoints) {
    Json line = Line("hit", seconds_);
    line["part"] = part;
    line["hp"] = Shortest(hitPoints);
    Print(Dump(line));
    Seen("hit");
}

void SimOutput::Kill(const std::string& enemy) {
    Json line = Line("kill", seconds_);
    line["enemy"] = enemy;
    Print(Dump(line));
    Seen("kill");
}

void SimOutput::Credit(int64_t amount, std::string_view currency, std::string_view source,
                       int64_t balance) {
    Json line = Line("credit", seconds_);
    // Amount and balance stay 64-bit integers and are printed digit for digit, without passing
    // through a float.
    line["amount"] = amount;
    line["currency"] = currency;
    line["source"] = source;
    line["balance"] = balance;
    Print(Dump(line));
    Seen("credit");
}

void SimOutput::Block(const std::string& block, const platform::Vector3& position, float hitPoints,
                      int cuts, bool broken) {
    Json line = Line("block", seconds_);
    line["block"] = block;
    line["position"] = Vector(position);
    line["hp"] = Shortest(hitPoints);
    line["cuts"] = cuts;
    line["broken"] = broken;
    Print(Dump(line));
    Seen("block");
}

}  // namespace app
