/*
 * Runs the game without a window for a set number of frames and writes what happens to the output.
 * The arguments, joined by those in the script's first line, are parsed and checked before an
 * engine is built; then the store, observers and scenes are set up and the chosen scene is loaded.
 * Each frame sets the output's time, feeds the script's input, runs the engine and carries out the
 * commands that wait for the frame's end. Quitting the engine, the final store values and closing
 * the output come last, in that order.
 */
#include "app/Sim.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>

#include "app/SafeAreaOption.h"
#include "app/ScriptFeed.h"
#include "app/ScriptPlayer.h"
#include "app/SimObservers.h"
#include "app/SimOptions.h"
#include "app/SimOutput.h"
#include "app/StartingStore.h"
#include "content/Scenes.h"
#include "content/run/RunLayout.h"
#include "platform/backends/sqlite/SqliteStore.h"
#include "platform/core/Engine.h"
#include "platform/setup/EngineSetup.h"
#include "platform/store/Store.h"

namespace app {

namespace {

constexpr int kBadUse = 2;
constexpr int kOutputFailed = 1;

constexpr const char* kStdin = "<stdin>";

// The --input file named on the command line, if any.
std::optional<std::string> InputFile(const std::vector<std::string>& args) {
    // Runs before the options are parsed, so it must bear any arguments: an --input with nothing
    // after it is passed over and left for the parser to judge.
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--input" && args[i + 1] != "-") return args[i + 1];
    }
    return std::nullopt;
}

// The options of a script file's first line `# sim: ...` that describe the run, ahead of the
// command line's, so that the command line wins. A recording replays with its seed and screen.
std::vector<std::string> WithScriptOptions(const std::vector<std::string>& args) {
    const std::optional<std::string> file = InputFile(args);
    std::ifstream in;
    if (file) in.open(*file);
    std::string first;
    // With no file named, or one that cannot be opened, no line can be read, and the arguments
    // come back unchanged.
    if (!in || !std::getline(in, first) || first.rfind("# sim:", 0) != 0) return args;
    std::istringstream words(first.substr(6));
    std::vector<std::string> taken;
    std::string name, value;
    // Words are taken two at a time as name and value. A pair whose name is not in kScriptOptions
    // is dropped whole, and so is a last word without a partner.
    while (words >> name >> value) {
        if (std::find(std::begin(kScriptOptions), std::end(kScriptOptions), name) !=
            std::end(kScriptOptions)) {
            taken.push_back(name);
            taken.push_back(value);
        }
    }
    taken.insert(taken.end(), args.begin(), args.end());
    return taken;
}

// The script's store and commands, or a message for each bad line; an empty script without
// --input.
bool LoadScript(const SimOptions& options, std::ostream& err, ParsedScript& script) {
    if (!options.inputPath) return true;
    const std::string& name = *options.inputPath;
    std::error_code ec;
    // Asked before opening, because on some systems a folder opens as a stream and fails only when
    // read, which would look like an empty script.
    if (std::filesystem::is_directory(name, ec)) {
        err << "forgeslice sim: " << name << ": the input script is a folder\n";
        return false;
    }
    std::ifstream file(name);
    if (!file) {
        err << "forgeslice sim: " << name << ": the input script cannot be read\n";
        return false;
    }
    script = ParseInputScript(file, options.screenWidth, options.screenHeight);
    // Every bad line is reported before the script is refused, so they can all be mended in one
    // go.
    for (const ScriptError& e : script.errors)
        err << "forgeslice sim: " << name << ":" << e.line << ": " << e.message << "\n";
    if (!script.errors.empty()) return false;
    // Either would be the store the run begins with; a save is never overwritten by a script's.
    if (options.savePath && !script.store.empty()) {
        err << "forgeslice sim: --save: " << name
            << " sets the store the run begins with (its store lines); it is not run on a save "
               "file\n";
        return false;
    }
    return true;
}

// A save file that does not exist yet is accepted, as long as its folder does; only something else
// standing at that path, such as a folder, is refused.
bool CheckSavePath(const SimOptions& options, std::ostream& err) {
    if (!options.savePath) return true;
    const std::filesystem::path path(*options.savePath);
    std::error_code ec;
    if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec)) {
        err << "forgeslice sim: --save: " << *options.savePath << " is not a file\n";
        return false;
    }
    // A bare file name has no parent path, so the current folder is checked instead.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    if (!std::filesystem::is_directory(folder, ec)) {
        err << "forgeslice sim: --save: the folder " << folder.string() << " does not exist\n";
        return false;
    }
    return true;
}

}  // namespace

int RunSim(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err) {
    return RunSim(args, in, out, err, content::RegisterScenes);
}

int RunSim(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err, const std::function<void(platform::Engine&)>& registerScenes) {
    const SimOptionsResult parsed = ParseSimOptions(WithScriptOptions(args));
    if (parsed.help) {
        out << kSimUsage << "\n";
        return 0;
    }
    if (!parsed.error.empty()) {
        err << "forgeslice sim: " << parsed.error << "\n" << kSimUsage << "\n";
        return kBadUse;
    }
    const SimOptions& options = parsed.options;
    // Standard input is read as the game runs; a file is read and checked whole first.
    const bool fromStdin = options.inputPath == "-";
    ParsedScript script;
    if ((!fromStdin && !LoadScript(options, err, script)) || !CheckSavePath(options, err))
        return kBadUse;
    // The feed keeps a pointer to this reader, so it must be declared first and outlive the feed.
    ScriptReader reader(in, options.screenWidth, options.screenHeight);
    // Only the commands are moved out; script.store stays whole for the store made below.
    ScriptFeed feed = fromStdin ? ScriptFeed(reader) : ScriptFeed(std::move(script.commands));

    // Declared ahead of the engine, whose observers hold a reference to it, so that it is
    // destroyed after the engine.
    SimOutput output(out);
    if (!options.until.empty()) output.StopAfter(options.until);
    platform::EngineConfig config{
        .seed = options.seed,
        .echoLog = false,
        .screenWidth = options.screenWidth,
        .screenHeight = options.screenHeight,
        .safeAreaInsets = SafeAreaFor(options.safeArea, options.screenWidth, options.screenHeight)};
    // Opened after the observers are connected, so a moved-aside save is reported in the output.
    config.connect = [&output](platform::Engine& engine) { ConnectSimObservers(engine, output); };
    if (options.savePath) {
        config.store = [path = *options.savePath] { return platform::OpenSaveFile(path); };
    } else if (!script.store.empty()) {
        // Holds the script by reference, which is sound because the script lives until this
        // function returns.
        config.store = [&script] { return MemoryStoreWith(script.store); };
    }
    platform::Engine engine{platform::EngineSetup(std::move(config))};
    // These errors go into the output as error lines, unlike bad arguments, which go to `err`; the
    // exit code is the same.
    if (const std::vector<std::string> bad = content::RunLayoutErrors(); !bad.empty()) {
        for (const std::string& line : bad)
            output.Error(line);
        return kBadUse;
    }
    registerScenes(engine);
    if (!engine.IsSceneRegistered(options.scene)) {
        err << "forgeslice sim: --scene: no scene has the build number " << options.scene << "\n";
        return kBadUse;
    }

    engine.LoadSceneNow(options.scene);
    ScriptPlayer player(feed, output);
    // 2.5 s gives 75 frames. The loop counts whole frames from 1 and derives the time from the
    // count, so no rounding error builds up: frame 45 is 1.5 s.
    const auto frames = static_cast<int64_t>(std::llround(options.seconds * 30.0));
    for (int64_t frame = 1; frame <= frames; ++frame) {
        output.SetTime(static_cast<double>(frame) / 30.0);
        player.BeforeFrame(frame);
        // Set by the Take inside BeforeFrame, so it is tested before the engine runs; the frame on
        // which a bad line turns up is not played.
        if (const std::optional<ScriptError>& bad = feed.Error()) {
            err << "forgeslice sim: " << kStdin << ":" << bad->line << ": " << bad->message << "\n";
            output.Close();
            return kBadUse;
        }
        // In the background nothing runs, as on a phone; the script's clock goes on.
        if (!engine.ApplicationPaused()) engine.HeadlessFrame();
        // AfterFrame stands first, so a dump or objects command still acts on the frame that meets
        // the --until condition.
        if (player.AfterFrame() || output.Stopped()) break;
    }
    // Comes before the store is written out, so that values the game sets while quitting are
    // included.
    engine.Quit();
    output.Store(platform::StoreModule::Get().Values());
    if (!output.Close()) {
        err << "forgeslice sim: the output could not be written\n";
        return kOutputFailed;
    }
    return 0;
}

}  // namespace app
