// The samples that the device delivers to reads, and what writes gave its outputs.
#pragma once

#include "standins/korvo/control/core.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace nStandIn::korvo {

/// What the last write gave the output channel of that name: a value per sample, for a digital channel a state per line
/// and sample, for a counter two values per sample. An analog output loops back to the input of its number, and a
/// digital line to the input of the same line, for the samples that were written.
std::vector<double> writtenTo(nVDMSAI100::tTask* task, const std::string& channel);
/// The bytes of the last raw write.
std::vector<uint8_t> writtenRaw(nVDMSAI100::tTask* task);

/// The t0 of a task's first sample, in seconds.
constexpr int64_t kStartTime = 1000;

/// The unscaled sample `index` of Dev1/in`input`: a triangle wave, higher and faster from each input to the next.
inline int16_t analogCounts(uint32_t input, uint64_t index)
{
    const auto phase = static_cast<int32_t>(index * (input + 1) % 64);
    return static_cast<int16_t>(1000 * static_cast<int32_t>(input) + 25 * std::min(phase, 64 - phase));
}

inline double analogVolts(uint32_t input, uint64_t index)
{
    return analogCounts(input, index) / 1024.0;
}

/// Sample `index` of a digital line; the lines of all ports are numbered through from 0.
inline uint8_t lineState(uint32_t line, uint64_t index)
{
    return index / (line + 1) % 2;
}

/// Sample `index` of Dev1/counter`counter`: a pulse in ticks of a 1 MHz timebase, longer from each counter to the next,
/// that changes with every sample and repeats after 16. A measurement in seconds or hertz is made from it, and a count
/// is that of the pulse's ticks.
struct tPulse {
    static constexpr double kTimebase = 1e6;

    uint32_t highTicks;
    uint32_t lowTicks;

    uint32_t ticks() const { return highTicks + lowTicks; }
    double highTime() const { return highTicks / kTimebase; }
    double lowTime() const { return lowTicks / kTimebase; }
    double frequency() const { return kTimebase / ticks(); }
    double dutyCycle() const { return static_cast<double>(highTicks) / ticks(); }
};

inline tPulse counterPulse(uint32_t counter, uint64_t index)
{
    const auto step = static_cast<uint32_t>(index % 16);
    return {100 * (counter + 1) + step, 400 - 10 * step};
}

/// Sample `index` of a channel of whole ports: line i of the channel is bit i.
inline uint32_t portState(std::span<const uint32_t> lines, uint64_t index)
{
    uint32_t state = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        state |= uint32_t{lineState(lines[i], index)} << i;
    }
    return state;
}

} // namespace nStandIn::korvo
