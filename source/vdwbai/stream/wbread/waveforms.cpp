// Analog and digital waveforms, by a number of samples or by a duration.
#include "frame/tEntryCall.h"
#include "stream/hostWaveforms.h"
#include "stream/read.h"
#include "stream/wbread/waveformCores.h"

#include <vdwbai/reads.h>

namespace nVDWBAI100 {
namespace {

int32_t toNumSamples(int32_t numSamples, tTask* /*task*/, ReadChannelSelector /*selector*/, tStatus2& /*status*/,
                     tWhere /*where*/)
{
    return numSamples;
}

/// A task without channels to read is refused at `where`, the export's own place.
int32_t toNumSamples(double duration, tTask* task, ReadChannelSelector selector, tStatus2& status, tWhere where)
{
    iTaskReader* reader = getReader(task, status);
    return reader && require(reader->getNumberOfChannels(selector, status) != 0, kErrorNoChannelsToRead, status, where)
               ? convertDurationToNumSamples(*task, duration, status)
               : 0;
}

/// `length` is a number of samples or a duration; `Output` is an array of waveforms or a single one.
template <class Cores, class Length, class Output>
int32_t readWaveforms(const char* traceName, tTask* task, Length length, double timeout, Output* output,
                      HostStringHandle errorText, tWhere where = tWhere::current())
{
    constexpr bool kIsArray = std::is_same_v<Output, iHostWaveformArray>;

    tEntryCall call(traceName, task, errorText);
    call.traceInputs(TaskName{task}, Value{std::is_integral_v<Length> ? "numSamples" : "duration", length},
                     Value{"timeout", timeout});

    if (requirePointer(output, call.status())) {
        // The core runs after a failure too, to empty the waveforms.
        const int32_t numSamples =
            call.lockTask() ? toNumSamples(length, task, Cores::kSelector, call.status(), where) : 0;
        if constexpr (kIsArray) {
            Cores::readNChanNSamp1DWfmCore(task, numSamples, timeout, *output, call.status());
        } else {
            Cores::read1ChanNSampWfmCore(task, numSamples, timeout, *output, call.status());
        }
    }
    return call.finish(std::conditional_t<kIsArray, WaveformArray, Waveform>{output, Cores::kKind});
}

} // namespace

#define WAVEFORM_READ(name, Cores, Length, Output)                                                                     \
    int32_t name(tTask* task, Length length, double timeout, std::add_pointer_t<Output> waveforms,                     \
                 HostStringHandle errorText)                                                                           \
    {                                                                                                                  \
        return readWaveforms<Cores>(#name, task, length, timeout, waveforms, errorText);                               \
    }

// clang-format off
WAVEFORM_READ(KrvReadNChanNSamp1DWfm,            tAnalogWaveforms,  int32_t, iHostWaveformArray)
WAVEFORM_READ(KrvReadNChanNSamp1DDigWfm,         tDigitalWaveforms, int32_t, iHostWaveformArray)
WAVEFORM_READ(KrvRead1ChanNSampWfm,              tAnalogWaveforms,  int32_t, iHostWaveformElement)
WAVEFORM_READ(KrvRead1ChanNSampDigWfm,           tDigitalWaveforms, int32_t, iHostWaveformElement)
WAVEFORM_READ(KrvReadNChanNSamp1DWfmDuration,    tAnalogWaveforms,  double,  iHostWaveformArray)
WAVEFORM_READ(KrvReadNChanNSamp1DDigWfmDuration, tDigitalWaveforms, double,  iHostWaveformArray)
WAVEFORM_READ(KrvRead1ChanNSampWfmDuration,      tAnalogWaveforms,  double,  iHostWaveformElement)
WAVEFORM_READ(KrvRead1ChanNSampDigWfmDuration,   tDigitalWaveforms, double,  iHostWaveformElement)
// clang-format on

} // namespace nVDWBAI100
