/// A stream of random numbers that a seed replays exactly, on every machine.
#pragma once

#include <cmath>
#include <cstdint>
#include <iterator>

namespace stage {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// In [0, 1).
    double unit()
    {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
    }
    /// In [-reach, reach).
    double spread(double reach) { return (2 * unit() - 1) * reach; }
    /// A whole number; both ends can come.
    int between(int low, int high) { return low + static_cast<int>(unit() * (high - low + 1.0)); }
    bool chance(double probability) { return unit() < probability; }
    /// One entry of a list that is not empty.
    auto pick(const auto& list) { return list[between(0, static_cast<int>(std::ssize(list)) - 1)]; }

private:
    std::uint64_t state_;
};

} // namespace stage
