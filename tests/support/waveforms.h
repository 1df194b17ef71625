// Waveforms of the host that is in use.
#pragma once

#include "support/fixture.h"

#include <memory>

namespace nTest {

struct WaveformContents {
    double t0;
    double dt;
    uint32_t lines;
    std::vector<double> samples; ///< of a digital waveform, each line of each sample
};

// Copies the contents out and gives the view back at once, so the waveform can be resized again
// afterwards.
inline WaveformContents contentsOf(iHostWaveformElement* waveform)
{
    tWaveformChannelView view{};
    waveform->getView(HostViewMode::kRead, &view);
    // The fraction counts units of 2^-64 seconds: 2^63 of them add 0.5 to the whole seconds.
    WaveformContents contents{view.t0.seconds + view.t0.fraction * 0x1p-64, view.dt, view.lines, {}};
    if (view.kind == HostWaveformKind::kAnalog) {
        std::copy_n(static_cast<double*>(view.data), view.count, std::back_inserter(contents.samples));
    } else {
        // A digital sample takes one byte for each line, so 3 samples of 2 lines give 6 numbers.
        std::copy_n(static_cast<uint8_t*>(view.data), view.count * view.lines, std::back_inserter(contents.samples));
    }
    waveform->commitView(&view);
    return contents;
}

class HostWaveform {
public:
    /// An analog waveform of zeros.
    explicit HostWaveform(uint32_t count = 0, double dt = 0)
    {
        tWaveformChannelView view{};
        // The resize must come before the view is taken, as a waveform refuses to change its size
        // while a view is out.
        _waveform->resizeSamples(count);
        _waveform->getView(HostViewMode::kFill, &view);
        std::fill_n(static_cast<double*>(view.data), count, 0);
        view.dt = dt;
        _waveform->commitView(&view);
    }

    operator iHostWaveformElement*() const { return _waveform.get(); }

private:
    // Copies of this object share one waveform, and the last of them disposes of it.
    std::shared_ptr<iHostWaveformElement> _waveform{HOST(nStandIn, NewWaveform)(), HOST(nStandIn, DisposeWaveform)};
};

class HostWaveforms {
public:
    operator iHostWaveformArray*() const { return _array.get(); }

    /// It stays valid until the array is resized.
    iHostWaveformElement* at(uint32_t index) const
    {
        iHostWaveformElement* waveform = nullptr;
        _array->getElement(index, &waveform);
        // The reference that came with the element is given back at once. The array's own keeps
        // the waveform alive, so the caller has nothing to release.
        waveform->release();
        return waveform;
    }

    /// The samples of each waveform.
    std::vector<std::vector<double>> samples() const
    {
        int32_t count = 0;
        _array->count(&count);
        std::vector<std::vector<double>> all;
        for (int32_t i = 0; i < count; ++i) {
            all.push_back(contentsOf(at(i)).samples);
        }
        return all;
    }

private:
    std::shared_ptr<iHostWaveformArray> _array{HOST(nStandIn, NewWaveformArray)(),
                                               HOST(nStandIn, DisposeWaveformArray)};
};

/// What the stand-in's inputs deliver, one input after the other.
template <class T = double>
std::vector<T> signalOf(std::initializer_list<uint32_t> inputs, uint64_t count, uint64_t first = 0)
{
    std::vector<T> samples;
    for (const uint32_t input : inputs) {
        for (uint64_t i = first; i < first + count; ++i) {
            // Integral types get raw counts and the others volts. Inputs {0, 1} with a count of 2
            // and a first of 5 give samples 5 and 6 of input 0, then 5 and 6 of input 1.
            samples.push_back(std::is_integral_v<T> ? korvo::analogCounts(input, i) : korvo::analogVolts(input, i));
        }
    }
    return samples;
}

} // namespace nTest
