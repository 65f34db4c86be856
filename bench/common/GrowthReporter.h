#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Growth.h"

// The console's table, then for each watched figure of a benchmark swept over sizes (its first
// argument) the figure at each size, its ratio to the smallest size and the fitted growth
// exponent (GrowthExponent). A figure is a counter's name, or "time" for the real time per
// iteration; with repetitions the medians are read.
class GrowthReporter : public benchmark::ConsoleReporter {
  public:
    // Each entry: the benchmark's function name and the figure.
    explicit GrowthReporter(std::initializer_list<std::pair<std::string, std::string>> watched)
        : watched_(watched) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool wanted =
                run.repetitions > 1 ? run.aggregate_name == "median" : run.aggregate_name.empty();
            if (!wanted || run.error_occurred || run.run_name.args.empty()) continue;
            const std::string& args = run.run_name.args;
            const std::string first = args.substr(0, args.find('/'));
            const double size = std::stod(first.substr(first.find(':') + 1));
            for (const auto& [name, figure] : watched_) {
                if (run.run_name.function_name != name) continue;
                double value = run.GetAdjustedRealTime();
                if (figure != "time") {
                    const auto counter = run.counters.find(figure);
                    if (counter == run.counters.end()) continue;
                    value = counter->second.value;
                }
                samples_[{name, figure}][size] = value;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [key, bySize] : samples_) {
            if (bySize.size() < 2) continue;
            std::vector<std::pair<double, double>> points(bySize.begin(), bySize.end());
            const double smallest = points.front().second;
            std::printf("%s %s:", key.first.c_str(), key.second.c_str());
            for (const auto& [size, value] : points)
                std::printf("  %g: %.4g (x%.2f)", size, value, value / smallest);
            std::printf("  growth exponent %.2f\n", GrowthExponent(points));
        }
    }

  private:
    std::vector<std::pair<std::string, std::string>> watched_;
    std::map<std::pair<std::string, std::string>, std::map<double, double>> samples_;
};
