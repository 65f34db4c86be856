#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/backends/sqlite/SqliteStore.h"
#include "platform/core/Core.h"
#include "platform/setup/EngineSetup.h"
#include "platform/store/Store.h"

// A fresh folder per test, removed afterwards.
class TempFolder {
  public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("fs-store-" + std::to_string(::getpid()) + "-" + info->name());
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

// Every log line of the running engine, by level.
class LogLines {
  public:
    LogLines() {
        id_ = platform::Log::AddObserver([this](platform::LogLevel level, const std::string& t) {
            (level == platform::LogLevel::Error ? errors : infos).push_back(t);
        });
    }
    ~LogLines() { platform::Log::RemoveObserver(id_); }
    std::vector<std::string> errors;
    std::vector<std::string> infos;

  private:
    int id_ = 0;
};

// One launch of the game on the save file: an engine whose store is the file.
struct Launch {
    explicit Launch(const std::filesystem::path& path)
        : engine(platform::EngineSetup({.seed = 1,
                                        .echoLog = false,
                                        .store = [path] { return platform::OpenSaveFile(path); },
                                        .connect = [this](platform::Engine&) { log.emplace(); }})),
          store(&engine.Module<platform::StoreModule>()) {}
    std::optional<LogLines> log;  // listening before the file opens
    platform::Engine engine;
    platform::StoreModule* store;
};
