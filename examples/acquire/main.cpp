// Does what a Wirebench program would: makes a task of two channels, clocks it and reads it as waveforms. Then it makes
// a mistake, to show an error text. With --trace it also prints what the tracing tool saw.
#include "standins/peek/control.h"
#include "standins/wirebench/control.h"

#include <vdwbai/vdwbai.h>

#include <wirebench/manager.h>

#include <cstdio>

using namespace nVDWBAI100;
using namespace nWirebench;

namespace {

/// A string in Wirebench's memory.
class Text {
public:
    explicit Text(std::string_view text = "")
        : _handle(static_cast<HostStringHandle>(DSNewHandle(sizeof(HostString) + text.size())))
    {
        (*_handle)->count = static_cast<int32_t>(text.size());
        MoveBlock(text.data(), (*_handle)->bytes(), text.size());
    }
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    ~Text() { DSDisposeHandle(_handle); }

    operator HostStringHandle() const { return _handle; }
    std::string string() const { return {(*_handle)->bytes(), static_cast<size_t>((*_handle)->count)}; }

private:
    HostStringHandle _handle;
};

void plot(std::span<const double> samples)
{
    constexpr int kTopRow = 6;

    const auto [lowest, highest] = std::ranges::minmax(samples);
    const double voltsPerRow = (highest - lowest) / kTopRow;
    for (int row = kTopRow; row >= 0; --row) {
        const double level = lowest + row * voltsPerRow;
        std::printf("  %6.3f V |", level);
        for (const double sample : samples) {
            std::putchar(std::abs(sample - level) <= voltsPerRow / 2 ? '*' : ' ');
        }
        std::putchar('\n');
    }
}

void show(iHostWaveformArray& waveforms)
{
    int32_t count = 0;
    waveforms.count(&count);
    for (int32_t i = 0; i < count; ++i) {
        iHostWaveformElement* waveform = nullptr;
        waveforms.getElement(i, &waveform);
        tWaveformChannelView view{};
        waveform->getView(HostViewMode::kRead, &view);

        const double t0 = static_cast<double>(view.t0.seconds) + static_cast<double>(view.t0.fraction) * 0x1p-64;
        std::printf("\nChannel %d: t0 = %.3f s, dt = %.3f s, %d samples\n", i, t0, view.dt, view.count);
        plot({static_cast<const double*>(view.data), static_cast<size_t>(view.count)});

        waveform->commitView(&view);
        waveform->release();
    }
}

} // namespace

int main(int argc, char** argv)
{
    nStandIn::getPeekControl()->setTracing(argc > 1 && argv[1] == std::string_view("--trace"));

    const Text error;
    const auto check = [&error](int32_t code) {
        if (code < 0) {
            std::fprintf(stderr, "%s\n", error.string().c_str());
            std::exit(1);
        }
    };

    HostRefnum refnum{};
    check(KrvCreateTask140(nullptr, &refnum, Text("Demo"), nullptr, true, nullptr, error));
    void* session = nullptr;
    UDCookieToSesn(refnum, &session);
    auto* task = static_cast<tTask*>(session);

    const Text channels;
    check(KrvCreateAIVoltageChan(nullptr, refnum, Text("Dev1/in0:1"), nullptr, {}, -10, 10, {}, nullptr, channels,
                                 error));
    check(KrvCfgSampClkTiming(task, nullptr, 1000, {}, tAcquisitionType::kFinite, 64, error));
    check(KrvControl(task, TaskControlMode::kStart, error));
    std::printf("Reading %s\n", channels.string().c_str());

    iHostWaveformArray* waveforms = nStandIn::NewWaveformArray();
    check(KrvReadNChanNSamp1DWfm(task, 64, 10, waveforms, error));
    show(*waveforms);

    const int32_t mistake = KrvReadNChanNSamp1DWfm(task, -5, 10, waveforms, error);
    std::printf("\nNow a mistake: reading -5 samples.\n%s\n", error.string().c_str());

    nStandIn::DisposeWaveformArray(waveforms);
    check(KrvDestroyTask110(refnum, error));

    for (const std::string& call : nStandIn::getPeekControl()->take()) {
        std::printf("\n%s\n", call.c_str());
    }
    return mistake < 0 ? 0 : 1;
}
