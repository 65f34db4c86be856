/*
 * Draws random numbers from the one RandomState held by the current Engine, so all static
 * functions here share a single sequence and an extra draw anywhere shifts what later callers get.
 * Seed spreads a 64-bit seed over the state, Next steps it, and the rest map its 32-bit output to
 * floats, integers and points.
 */
#include "platform/core/Random.h"

#include <cmath>

#include "platform/core/Engine.h"

namespace platform {

namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

RandomState& Rng() {
    return Engine::Current().Rng();
}

// [0, 1) with 24 bits.
float Unit(RandomState& r) {
    return static_cast<float>(r.Next() >> 8) * (1.0f / 16777216.0f);
}

}  // namespace

void RandomState::Seed(uint64_t seed) {
    uint64_t x = seed;
    const uint64_t a = SplitMix(x);
    const uint64_t b = SplitMix(x);
    s_[0] = static_cast<uint32_t>(a);
    s_[1] = static_cast<uint32_t>(a >> 32);
    s_[2] = static_cast<uint32_t>(b);
    s_[3] = static_cast<uint32_t>(b >> 32);
    // An all-zero state would stay zero forever, because Next just multiplies, shifts, rotates and
    // XORs it.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t RandomState::Next() {
    const uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

void Random::InitState(uint64_t seed) {
    Rng().Seed(seed);
}

float Random::Value() {
    // Dividing by 2^24 - 1, where Unit divides by 2^24, lets the largest draw, 16777215, reach
    // 1.0.
    return static_cast<float>(Rng().Next() >> 8) * (1.0f / 16777215.0f);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    // An empty or reversed range returns min without a draw, so the sequence does not advance.
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Scales the 32-bit draw to [0, span) by multiply and shift: with span 6, a draw of 0x80000000
    // gives 3.
    const uint64_t pick = (static_cast<uint64_t>(Rng().Next()) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(pick));
}

int Random::RangeInclusive(int min, int max) {
    if (max <= min) return min;
    // For the full int range span is 2^32, which fits only because the sum is done in 64 bits.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;
    const uint64_t pick = (static_cast<uint64_t>(Rng().Next()) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(pick));
}

Vector2 Random::InsideUnitCircle() {
    RandomState& r = Rng();
    // Points outside the circle are redrawn, which keeps the density even but makes the number of
    // draws per call vary.
    for (;;) {
        const Vector2 p(Unit(r) * 2.0f - 1.0f, Unit(r) * 2.0f - 1.0f);
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vector3 Random::InsideUnitSphere() {
    RandomState& r = Rng();
    for (;;) {
        const Vector3 p(Unit(r) * 2.0f - 1.0f, Unit(r) * 2.0f - 1.0f, Unit(r) * 2.0f - 1.0f);
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vector3 Random::OnUnitSphere() {
    for (;;) {
        const Vector3 p = InsideUnitSphere();
        const float len = glm::length(p);
        // A point almost at the centre is redrawn, since its length is too small to divide by.
        if (len > 1e-4f) return p / len;
    }
}

}  // namespace platform
