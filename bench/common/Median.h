#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

// The middle of the samples (the upper middle of an even count); the samples must not be empty.
inline double Median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// The sample below which a share `fraction` of them lies (nearest rank); not empty.
inline double Percentile(std::vector<double> samples, double fraction) {
    std::sort(samples.begin(), samples.end());
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * samples.size()));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}
