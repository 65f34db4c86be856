#pragma once

#include <cmath>
#include <utility>
#include <vector>

// The exponent k of the power law cost = c × size^k that fits the samples (size, cost) best, by
// least squares on their logarithms: about 1 for a cost that grows with the work, 2 for one that
// grows with its square. Needs two sizes or more, all costs above zero.
inline double GrowthExponent(const std::vector<std::pair<double, double>>& samples) {
    double meanX = 0.0;
    double meanY = 0.0;
    for (const auto& [size, cost] : samples) {
        meanX += std::log(size);
        meanY += std::log(cost);
    }
    meanX /= static_cast<double>(samples.size());
    meanY /= static_cast<double>(samples.size());
    double covariance = 0.0;
    double variance = 0.0;
    for (const auto& [size, cost] : samples) {
        const double x = std::log(size) - meanX;
        covariance += x * (std::log(cost) - meanY);
        variance += x * x;
    }
    return covariance / variance;
}
