#include "standins/korvo/tasks/task.h"

#include <korvo/taskSetup.h>

#include <cmath>
#include <cstring>

using namespace nVDMSRL100;

namespace nStandIn::korvo {
namespace {

const tAttributeRow kReaderAttributes[] = {
    {kReadTimeoutAttribute, 10.0},
    {kWaveformAttributeModeAttribute, static_cast<int32_t>(tWaveformAttributeMode::kTimingAndAttributes)},
    {kReadAllAvailableSamplesAttribute, 0U},
    {kReadChannelsToReadListAttribute, tVector<tWideString>()},
    {kReadAutoStartAttribute, 1U},
    {kReadOffsetAttribute, 0},
    {kReadLongOffsetAttribute, int64_t{-3}},
    {kReadRelativeToAttribute, 10425},
    {kReadRawDataWidthAttribute, 2U},
    {kReadAvailableSamplesAttribute, uint64_t{7}},
    {kReadTotalSamplesAttribute, uint64_t{1} << 40},
    {kReadChannelsToReadAttribute, tWideString()},
    {kReadLoggingFilePathAttribute, tWideString()},
    {kInputBufferSizeAttribute, uint64_t{10000}},
    {kInputOnboardBufferSizeAttribute, uint64_t{4095}},
    // Each commit of a 1 goes on logging in a new file.
    {kLoggingStartNewFileAttribute, 0U, tAttributeForm::kCommitted},
};

/// 0 for a channel that is no input.
size_t selectorIndexOf(tChannelType type)
{
    return type == tChannelType::kAnalogInput    ? 1
           : type == tChannelType::kDigitalInput ? 2
           : type == tChannelType::kCounterInput ? 3
                                                 : 0;
}

bool canDeliver(ReadChannelSelector selector, ScaledDataFormat format)
{
    using enum ScaledDataFormat;
    if (selector == ReadChannelSelector::kAnalog) {
        return format == kScaledF64 || format == kUnscaledI16 || format == kUnscaledI32 || format == kUnscaledU32;
    }
    if (selector == ReadChannelSelector::kCounter) {
        return format == kScaledF64 || format == kUnscaledU32 || format == kCounterFrequency ||
               format == kCounterTimes || format == kCounterTicks;
    }
    return selector == ReadChannelSelector::kDigital && (format == kLineBytes || format == kWaveformStates ||
                                                         format == kPortU8 || format == kPortU16 || format == kPortU32);
}

/// The lines that a sample of a port format can hold.
size_t portWidth(ScaledDataFormat format)
{
    using enum ScaledDataFormat;
    return format == kPortU8 ? 8 : format == kPortU16 ? 16 : format == kPortU32 ? 32 : SIZE_MAX;
}

/// What a channel was written: sample i is values[i * step + offset], for as many samples as there are.
struct tLoop {
    const std::vector<double>* values = nullptr;
    size_t step = 1;
    size_t offset = 0;
    double scale = 1;

    uint64_t samples() const { return values ? values->size() / step : 0; }
    double at(uint64_t index) const { return (*values)[index * step + offset] * scale; }
};

/// Where something was written, the samples that it was given come first.
template <class T, class Signal>
void replay(void* destination, size_t stride, uint64_t first, uint64_t count, uint32_t number, Signal signal,
            tLoop loop = {})
{
    const uint64_t looped = loop.samples();
    auto* place = static_cast<char*>(destination);
    for (uint64_t i = first; i < first + count; ++i, place += stride) {
        const auto sample = static_cast<T>(i < looped ? loop.at(i) : signal(number, i));
        std::memcpy(place, &sample, sizeof sample);
    }
}

template <class T>
void store(char* place, const T& value)
{
    std::memcpy(place, &value, sizeof value);
}

/// A counter measures frequencies, unless it is asked for counts or for the parts of its pulses.
void replayPulses(void* destination, size_t stride, uint64_t first, uint64_t count, uint32_t counter,
                  ScaledDataFormat format)
{
    auto* place = static_cast<char*>(destination);
    for (uint64_t i = 0; i < count; ++i, place += stride) {
        const tPulse pulse = counterPulse(counter, first + i);
        switch (format) {
        case ScaledDataFormat::kUnscaledU32:
            store(place, pulse.ticks());
            break;
        case ScaledDataFormat::kCounterFrequency:
            store(place, tCounterDutyCycleAndFrequencyF64{pulse.dutyCycle(), pulse.frequency()});
            break;
        case ScaledDataFormat::kCounterTimes:
            store(place, tCounterHighAndLowTimesF64{pulse.highTime(), pulse.lowTime()});
            break;
        case ScaledDataFormat::kCounterTicks:
            store(place, tCounterHighAndLowTicks<uint32_t>{pulse.highTicks, pulse.lowTicks});
            break;
        default:
            store(place, pulse.frequency());
        }
    }
}

tSSTimeAbsolute toTime(double seconds)
{
    const double whole = std::floor(seconds);
    return {static_cast<uint64_t>((seconds - whole) * 0x1p64), static_cast<int64_t>(whole)};
}

void endShortRead(uint64_t delivered, int64_t asked, tStatus2& status)
{
    if (delivered < static_cast<uint64_t>(asked)) [[unlikely]] {
        report(status, theBehaviour.shortReadCode);
    }
}

} // namespace

uint32_t tSignalScaler::getScaledDataWidth(ScaledDataFormat /*format*/, tStatus2& status)
{
    return status.isFatal() ? 0 : static_cast<uint32_t>(channel.lines.size());
}

void tSignalScaler::scaleSamples(void* destination, size_t stride, const void* raw, const void* /*rawCompanion*/,
                                 uint64_t rawOffset, uint64_t count, ScaledDataFormat format, tStatus2& /*status*/)
{
    const uint64_t first = *static_cast<const uint64_t*>(raw) + rawOffset;
    if (channel.type == tChannelType::kCounterInput) {
        return replayPulses(destination, stride, first, count, channel.number, format);
    }
    const tLoop volts{_loop->keptForOutput(channel.number)};
    const tLoop counts{volts.values, 1, 0, 1024}; // a volt is 1024 counts
    // A line reads what was written to it, and after that its own signal.
    const auto line = [this](uint32_t number, uint64_t index) -> uint8_t {
        tLoop states;
        if (const tOutputScaler* output = _loop->findLine(number, states.offset)) {
            states.values = &output->kept;
            states.step = output->channel.lines.size();
        }
        return index < states.samples() ? states.at(index) != 0 : lineState(number, index);
    };
    const auto port = [this, &line](uint32_t /*number*/, uint64_t index) {
        uint32_t state = 0;
        for (size_t i = 0; i < channel.lines.size(); ++i) {
            state |= uint32_t{line(channel.lines[i], index)} << i;
        }
        return state;
    };
    switch (format) {
    case ScaledDataFormat::kScaledF64:
        return replay<double>(destination, stride, first, count, channel.number, analogVolts, volts);
    case ScaledDataFormat::kUnscaledI16:
        return replay<int16_t>(destination, stride, first, count, channel.number, analogCounts, counts);
    case ScaledDataFormat::kUnscaledI32:
    case ScaledDataFormat::kUnscaledU32:
        return replay<int32_t>(destination, stride, first, count, channel.number, analogCounts, counts);
    case ScaledDataFormat::kPortU8:
        return replay<uint8_t>(destination, stride, first, count, 0, port);
    case ScaledDataFormat::kPortU16:
        return replay<uint16_t>(destination, stride, first, count, 0, port);
    case ScaledDataFormat::kPortU32:
        return replay<uint32_t>(destination, stride, first, count, 0, port);
    default:
        const uint8_t high =
            format == ScaledDataFormat::kLineBytes ? theBehaviour.highLineByte.load(std::memory_order_relaxed) : 1;
        for (size_t i = 0; i < channel.lines.size(); ++i) {
            replay<uint8_t>(static_cast<char*>(destination) + i, stride, first, count, channel.lines[i],
                            [high, &line](uint32_t number, uint64_t index) { return line(number, index) * high; });
        }
    }
}

tReader::tReader(tSimulatedTask& task)
    : attributes(kReaderAttributes, *this), faults(newFaultAttributes(kReadFaults, *this)), _task(task)
{}

bool tReader::setChannels(const std::vector<tChannel>& channels, tStatus2& status)
{
    std::vector<tSignalScaler> signals;
    signals.reserve(channels.size());
    tVector<tScaler> scalers;
    decltype(_channelIDs) ids;

    // IDs run against the order of the channels, so that a strategy cannot take one for the other.
    for (const tChannel& channel : std::views::reverse(channels)) {
        if (const size_t selector = selectorIndexOf(channel.type)) {
            const auto id = static_cast<uint32_t>(signals.size());
            expect(scalers.push_back({&signals.emplace_back(channel, _task.output)}) && ids[selector].push_back(id),
                   kErrorMemoryFull, status);
        }
    }
    if (status.isFatal()) {
        return false;
    }
    std::ranges::for_each(ids, std::ranges::reverse);
    _signals = std::move(signals);
    _scalers = std::move(scalers);
    _channelIDs = std::move(ids);
    return true;
}

const tVector<uint32_t>& tReader::channelIDs(ReadChannelSelector selector) const
{
    return _channelIDs[static_cast<size_t>(selector) % _channelIDs.size()];
}

/// The caller holds the task's lock, but the task may have been destroyed while it waited for that.
template <class... Arguments>
bool tReader::enterRead(tCall call, const Arguments&... arguments)
{
    return expect(!_task.isDestroyed.load(std::memory_order_relaxed), kErrorNoTask, call.status) &&
           enter(call, arguments...);
}

nVDMEL200::iAttribute* tReader::getAttribute(tAttributeID id, tStatus2& status)
{
    const int32_t before = status.getCode(); // a scripted warning hides the attribute
    return enterRead(status, id) && status.getCode() == before ? attributes.find(id) : nullptr;
}

uint32_t tReader::getNumberOfChannels(ReadChannelSelector selector, tStatus2& status)
{
    return enterRead(status, selector) ? static_cast<uint32_t>(channelIDs(selector).size()) : 0;
}

/// Those of every kind of input come in the task's order, which the IDs run against.
void tReader::getChannelNames(ReadChannelSelector selector, tVector<tWideString>& names, tStatus2& status)
{
    if (!enterRead(status, selector)) {
        return;
    }
    std::vector<std::u16string> found;
    if (selector == ReadChannelSelector::kAllKinds) {
        for (const tSignalScaler& signal : std::views::reverse(_signals)) {
            found.push_back(signal.channel.name);
        }
    } else {
        for (const uint32_t id : channelIDs(selector)) {
            found.push_back(_signals[id].channel.name);
        }
    }
    names.clear();
    deliver(found, names, status);
}

uint32_t tReader::getNumberOfLines(ReadChannelSelector selector, uint32_t channel, ScaledDataFormat format,
                                   tStatus2& status)
{
    const tVector<uint32_t>& ids = channelIDs(selector);
    return expect(channel < ids.size() && canDeliver(selector, format), kErrorNoChannels, status)
               ? _signals[ids[channel]].getScaledDataWidth(format, status)
               : 0;
}

uint32_t tReader::getMaximumNumberOfLines(ReadChannelSelector selector, ScaledDataFormat format, tStatus2& status)
{
    uint32_t widest = 0;
    if (expect(canDeliver(selector, format), kErrorFormat, status)) {
        for (const uint32_t id : channelIDs(selector)) {
            widest = std::max(widest, _signals[id].getScaledDataWidth(format, status));
        }
    }
    return widest;
}

uint32_t tReader::getRawDataWidth(tStatus2& status)
{
    return enterRead(status) ? theBehaviour.rawBitsPerSample.load() : 0;
}

uint32_t tReader::getBytesPerChannel(ReadChannelSelector selector, ScaledDataFormat format, tStatus2& status)
{
    uint32_t widest = 0;
    if (enterRead(status, selector, format)) {
        for (const uint32_t id : channelIDs(selector)) {
            widest =
                std::max(widest, canDeliver(selector, format) ? _signals[id].getScaledDataWidth(format, status) : 0);
        }
    }
    return widest;
}

uint32_t tReader::getRawBitsPerScan(tStatus2& status)
{
    return getNumberOfChannels(ReadChannelSelector::kAnalog, status) * theBehaviour.rawBitsPerSample;
}

/// Answers how many samples there are to deliver.
uint64_t tReader::acquire(ReadChannelSelector selector, int64_t samples, tStatus2& status)
{
    if (!expect(!channelIDs(selector).empty(), kErrorNoChannels, status)) {
        return 0;
    }
    if (!_task.isRunning()) [[unlikely]] {
        _task.advance(nVDMAS100::tTaskState::kRunning, status);
    }
    if (theBehaviour.blocks.load(std::memory_order_relaxed) &&
        !_task.block(attributes.get<double>(kReadTimeoutAttribute), status)) [[unlikely]] {
        return 0;
    }
    const uint64_t acquired =
        std::min(static_cast<uint64_t>(samples), theBehaviour.readLimit.load(std::memory_order_relaxed));
    _task.events.passSamples(tTaskEventKind::kEveryNSamplesAcquiredIntoBuffer, acquired);
    return acquired;
}

bool tReader::fits(ReadChannelSelector selector, const tScalingStrategy& strategy, tStatus2& status) const
{
    const tVector<uint32_t>& ids = channelIDs(selector);
    const ScaledDataFormat format = strategy.getScaledDataFormat();
    const auto linesOf = [this](uint32_t id) { return _signals[id].channel.lines.size(); };

    expect(ids.empty() || strategy.channelCount == 0 || strategy.channelCount == ids.size(), kErrorChannelCount,
           status);
    expect(canDeliver(selector, format) &&
               std::ranges::all_of(ids, [&](uint32_t id) { return linesOf(id) <= portWidth(format); }),
           kErrorFormat, status);
    return expect(strategy.oneLinePerChannel == 0 ||
                      std::ranges::all_of(ids, [&](uint32_t id) { return linesOf(id) == 1; }),
                  kErrorLineCount, status);
}

uint64_t tReader::transfer(ReadChannelSelector selector, int64_t samples, tScalingStrategy& strategy, tStatus2& status)
{
    const tVector<uint32_t>& ids = channelIDs(selector);
    fits(selector, strategy, status);
    const uint64_t available = acquire(selector, samples, status);

    strategy.setScalerVtr(&_scalers);
    strategy.setChannelIDVtr(&ids);
    const void* raw = &_position;
    const void* companion = nullptr;
    for (uint64_t done = 0; done < available;) {
        const uint64_t batch =
            std::min<uint64_t>(available - done, theBehaviour.batchSize.load(std::memory_order_relaxed));
        strategy.scale(static_cast<uint64_t>(samples), done, batch, raw, companion, status);
        done += batch;
        _position += batch;
    }
    return available;
}

void tReader::read(ReadChannelSelector selector, int64_t samples, tScalingStrategy& strategy, uint64_t* samplesRead,
                   void* /*reserved*/, tStatus2& status)
{
    if (enterRead(status, selector, samples, strategy.getScaledDataFormat())) {
        *samplesRead = transfer(selector, samples, strategy, status);
        endShortRead(*samplesRead, samples, status);
        strategy.endScaling(static_cast<uint64_t>(samples), *samplesRead, status);
        *samplesRead = reportedSamples(*samplesRead);
    }
}

void tReader::readWaveform(ReadChannelSelector selector, int64_t samples, tScalingStrategy& strategy,
                           uint64_t* samplesRead, iWaveformAttributes* callback, tStatus2& status)
{
    if (enterRead(status, selector, samples, strategy.getScaledDataFormat(), callback != nullptr)) {
        *samplesRead = transfer(selector, samples, strategy, status);
        if (callback && status.isNotFatal()) {
            describeChannels(selector, _position - *samplesRead, *callback, status);
        }
        endShortRead(*samplesRead, samples, status);
        strategy.endScaling(static_cast<uint64_t>(samples), *samplesRead, status);
    }
}

void tReader::finishShortWaveformRead(ReadChannelSelector selector, iWaveformAttributes* callback, tStatus2& status)
{
    enterRead(status, selector, callback != nullptr);
}

void tReader::describeChannels(ReadChannelSelector selector, uint64_t firstSample, iWaveformAttributes& callback,
                               tStatus2& status) const
{
    const double dt = 1 / _task.timing.get<double>(kSampleRateAttribute);
    const tString names[] = {tString("Name"), tString("Gain"), tString("Input"), tString("Scaled")};
    expect(std::ranges::none_of(names, &tString::allocationFailed), kErrorMemoryFull, status);

    uint32_t index = 0;
    for (const uint32_t id : channelIDs(selector)) {
        const tChannel& channel = _signals[id].channel;
        const tString channelName(toUtf8(channel.name));
        expect(!channelName.allocationFailed(), kErrorMemoryFull, status);

        callback.setT0(index, toTime(kStartTime + static_cast<double>(firstSample) * dt), status);
        callback.setDt(index, toTime(dt), status);
        callback.setTextAttribute(index, names[0], channelName, status);
        callback.setDoubleAttribute(index, names[1], 0.5, status);
        callback.setIntegerAttribute(index, names[2], channel.number, status);
        callback.setBooleanAttribute(index++, names[3], 1, status);
    }
}

/// The low bits of each sample, packed from the lowest bit of the first byte on, scan after scan.
void tReader::readRaw(int64_t samples, void* destination, uint64_t* samplesRead, void* /*reserved*/, tStatus2& status)
{
    if (!enterRead(status, samples)) {
        return;
    }
    *samplesRead = acquire(ReadChannelSelector::kAnalog, samples, status);

    auto* bytes = static_cast<uint8_t*>(destination);
    size_t written = 0;
    for (uint64_t i = 0; i < *samplesRead; ++i, ++_position) {
        for (const uint32_t id : channelIDs(ReadChannelSelector::kAnalog)) {
            const int16_t sample = analogCounts(_signals[id].channel.number, _position);
            for (uint32_t bit = 0; bit < theBehaviour.rawBitsPerSample; ++bit, ++written) {
                const int earlier = written % 8 == 0 ? 0 : bytes[written / 8];
                bytes[written / 8] = static_cast<uint8_t>(earlier | (sample >> bit & 1) << written % 8);
            }
        }
    }
    endShortRead(*samplesRead, samples, status);
}

} // namespace nStandIn::korvo

uint32_t tScalingStrategy::_getMaximumScaledDataWidth(tStatus2& status) const
{
    uint32_t widest = 0;
    for (const uint32_t id : *_channelIDs) {
        widest = std::max(widest, (*_scalers)[id].scaler->getScaledDataWidth(_format, status));
    }
    return widest;
}

/// One sample on demand; else the rest of a finite acquisition, or as many as a continuous one buffers.
int64_t nVDMSAI100::KAPICalculateNumberOfSamplesToRead(tTask* task, tStatus2& status)
{
    using namespace nStandIn::korvo;

    const tTaskUse use = enterTask(status, task);
    if (!use || !use->isClocked()) {
        return use ? 1 : 0;
    }
    const auto total = use->timing.get<uint64_t>(kSamplesPerChannelAttribute);
    const bool isFinite = tAcquisitionType{use->timing.get<int32_t>(kSampleModeAttribute)} == tAcquisitionType::kFinite;
    return static_cast<int64_t>(total - (isFinite && use->isRunning() ? std::min(total, use->input.position()) : 0));
}
