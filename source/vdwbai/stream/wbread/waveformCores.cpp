#include "stream/wbread/waveformCores.h"

#include "frame/host/manager.h"
#include "stream/hostWaveforms.h"
#include "stream/tWaveformAttributesCallback.h"
#include "stream/wbread/cores.h"
#include "stream/wbread/waveformViews.h"

namespace nVDWBAI100 {
namespace {

/// One read into waveforms that are at hand, with a view for each.
template <class Sample>
struct tWaveformTransfer {
    using tCores = tWaveformCores<Sample>;
    static constexpr ScaledDataFormat kFormat =
        tCores::kIsDigital ? ScaledDataFormat::kWaveformStates : ScaledDataFormat::kScaledF64;

    void prepare(uint32_t channel) const
    {
        if constexpr (tCores::kIsDigital) {
            prepareDigitalWaveformView(reader, channel, waveforms[channel], views[channel], samples, status);
        } else {
            prepareAnalogWaveformView(waveforms[channel], views[channel], samples, status);
        }
    }

    /// Reads unless the status holds an error, and in any case commits the views and cuts the waveforms to what was
    /// read. A view is valid until it is handed back, so no waveform is resized before its view has gone back.
    void run(tScalingStrategy& strategy, double timeout) const
    {
        using enum tWaveformAttributeMode;
        const tWaveformAttributeMode mode = task.waveformAttributeMode;
        tWaveformAttributesCallback callback(views);
        if (mode == kTimingAndAttributes) {
            callback.setWaveforms(waveforms);
        }
        iTaskReader::iWaveformAttributes* attributes =
            mode == kTiming || mode == kTimingAndAttributes ? &callback : nullptr;

        uint64_t samplesRead = 0;
        if (status.isNotFatal()) {
            samplesRead = runRead(task, reader, samples, timeout, status, [&](uint64_t* count) {
                reader.readWaveform(tCores::kSelector, samples, strategy, count, attributes, status);
            });
        }
        const bool isShort = samplesRead != samples && !waveforms.empty();
        if (isShort && samplesRead != 0) {
            // The second pass may write the timing into the views, so it comes before they go back.
            tStatus2 dropped;
            reader.finishShortWaveformRead(tCores::kSelector, attributes, dropped);
        }
        commit(attributes != nullptr);
        if (isShort) {
            shrink(static_cast<uint32_t>(samplesRead));
        }
    }

    /// Every view goes back, so that Wirebench gets back what it lent: the first failure is the one that counts. A
    /// view that failed to go back has gone all the same, and its waveform may be resized.
    void commit(bool hasTiming) const
    {
        tStatus2 commitStatus;
        for (size_t channel = 0; channel < waveforms.size(); ++channel) {
            tWaveformChannelView& view = views[channel];
            if (!hasTiming) {
                view.dt = 1.0;
            }
            if (waveforms[channel] && view.count != 0) {
                setStatus(commitStatus, waveforms[channel]->commitView(&view));
            }
        }
        mergeStatus(status, commitStatus);
    }

    /// Cuts every waveform to what was read.
    void shrink(uint32_t samplesRead) const
    {
        for (uint32_t channel = 0; channel < waveforms.size(); ++channel) {
            if constexpr (tCores::kIsDigital) {
                shrinkDigitalWaveform(reader, channel, waveforms[channel], samplesRead, status);
            } else {
                shrinkAnalogWaveform(waveforms[channel], samplesRead, status);
            }
        }
    }

    tTask& task;
    iTaskReader& reader;
    uint32_t samples;
    std::span<iHostWaveformElement*> waveforms;
    std::span<tWaveformChannelView> views;
    tStatus2& status;
};

} // namespace

template <class Sample>
void tWaveformCores<Sample>::readNChanNSamp1DWfmCore(tTask* task, int32_t numSamples, double timeout,
                                                     iHostWaveformArray& array, tStatus2& status)
{
    iTaskReader* reader = getReader(task, status);
    const uint32_t channels = reader ? reader->getNumberOfChannels(kSelector, status) : 0;
    uint32_t samples = resolveNumSamplesToRead(task, numSamples, status);
    if (!reader || status.isFatal()) {
        array.resize(kKind, channels, 0);
        return;
    }

    const auto views = newBlockPerChannel<tWaveformChannelView>(channels, status);
    const auto waveforms = newBlockPerChannel<iHostWaveformElement*>(channels, status);
    if (status.isFatal()) {
        return;
    }

    // A digital waveform needs its number of lines, so the array cannot size it.
    setStatus(status,
              array.resize(kKind, channels, kIsDigital ? iHostWaveformArray::kUnsized : static_cast<int32_t>(samples)));
    if (!kIsDigital && status.isFatal()) {
        array.resize(kKind, channels, 0);
        samples = 0;
    }

    const tWaveformTransfer<Sample> transfer{
        *task, *reader, samples, {waveforms.get(), channels}, {views.get(), channels}, status};
    tVector<void*>& destinations =
        kIsDigital ? task->readCache.digitalDestinations : task->readCache.analogDestinations;
    destinations.clear();
    for (uint32_t channel = 0; channel < channels && (!kIsDigital || status.isNotFatal()); ++channel) {
        setStatus(status, array.getElement(channel, &transfer.waveforms[channel]));
        transfer.prepare(channel);
        if (!destinations.push_back(transfer.views[channel].data)) {
            setBareCode(status, kErrorMemoryFull);
        }
    }

    tArrayPerChannelInputScalingStrategy<Sample> strategy(transfer.kFormat, destinations);
    transfer.run(strategy, timeout);

    for (iHostWaveformElement* waveform : transfer.waveforms) {
        if (waveform) {
            waveform->release();
        }
    }
}

template <class Sample>
void tWaveformCores<Sample>::read1ChanNSampWfmCore(tTask* task, int32_t numSamples, double timeout,
                                                   iHostWaveformElement& waveform, tStatus2& status)
{
    iTaskReader* reader = getReader(task, status);
    const uint32_t samples = resolveNumSamplesToRead(task, numSamples, status);
    if (!reader || status.isFatal()) {
        if constexpr (kIsDigital) {
            waveform.resizeDigital(0, 0, 0);
        } else {
            waveform.resizeSamples(0);
        }
        return;
    }

    // Without a digital channel there are no lines to size the waveform by; the reader then says what is wrong.
    const size_t channels = !kIsDigital || reader->getNumberOfChannels(kSelector, status) != 0 ? 1 : 0;
    iHostWaveformElement* element = &waveform;
    tWaveformChannelView view{};
    const tWaveformTransfer<Sample> transfer{*task, *reader, samples, {&element, channels}, {&view, channels}, status};
    if (channels != 0) {
        transfer.prepare(0);
    }

    tInterleavedInputScalingStrategy<Sample> strategy(transfer.kFormat, static_cast<Sample*>(view.data));
    strategy.channelCount = 1;
    transfer.run(strategy, timeout);
}

template struct tWaveformCores<double>;
template struct tWaveformCores<uint8_t>;

} // namespace nVDWBAI100
