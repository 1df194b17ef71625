#include "standins/korvo/tasks/task.h"

#include <cstring>

using namespace nVDMSRL100;

namespace nStandIn::korvo {
namespace {

/// The attribute behind the task's auto-start setting, which has no ID of its own.
constexpr tAttributeID kAutoStartSetting{0x7A10};

const tAttributeRow kWriterAttributes[] = {
    {kWriteTimeoutAttribute, 10.0},
    {kWriteOffsetAttribute, 0},
    {kWriteLongOffsetAttribute, int64_t{5}},
    {kWriteRegenerationModeAttribute, 10097},
    {kWriteSpaceAvailableAttribute, 4096U},
    {kWriteTotalSamplesAttribute, uint64_t{1} << 33},
    {kAutoStartSetting, 0U},
    {kOutputBufferSizeAttribute, uint64_t{1000}},
    {kOutputOnboardBufferSizeAttribute, uint64_t{8191}},
};

/// 0 for a channel that is no output.
size_t selectorIndexOf(tChannelType type)
{
    return type == tChannelType::kAnalogOutput    ? 1
           : type == tChannelType::kDigitalOutput ? 2
           : type == tChannelType::kCounterOutput ? 3
                                                  : 0;
}

bool canTake(WriteChannelSelector selector, ScaledDataFormat format)
{
    using enum ScaledDataFormat;
    switch (selector) {
    case WriteChannelSelector::kAnalog:
        return format == kScaledF64 || format == kUnscaledI16 || format == kUnscaledI32;
    case WriteChannelSelector::kDigital:
        return format == kPortU8 || format == kPortU16 || format == kPortU32 || format == kLineBytes ||
               format == kWaveformStates;
    case WriteChannelSelector::kCounter:
        return format == kCounterFrequency || format == kCounterTimes || format == kCounterTicks;
    }
    return false;
}

/// The bytes of a sample in a format of fixed width.
uint32_t widthOf(ScaledDataFormat format)
{
    using enum ScaledDataFormat;
    switch (format) {
    case kPortU8:
        return 1;
    case kUnscaledI16:
    case kPortU16:
        return 2;
    case kPortU32:
    case kUnscaledI32:
    case kUnscaledU32:
        return 4;
    case kCounterFrequency:
    case kCounterTimes:
        return 16;
    default:
        return 8;
    }
}

template <class T>
T load(const char* place)
{
    T value;
    std::memcpy(&value, place, sizeof value);
    return value;
}

/// The values of one sample, as the scaler keeps them.
void take(const char* place, ScaledDataFormat format, size_t lines, double* values)
{
    using enum ScaledDataFormat;
    const auto takeBits = [&](uint32_t port) {
        for (size_t line = 0; line < lines; ++line) {
            values[line] = port >> line & 1;
        }
    };
    switch (format) {
    case kScaledF64:
        values[0] = load<double>(place);
        return;
    case kUnscaledI16:
        values[0] = load<int16_t>(place) / 1024.0;
        return;
    case kUnscaledI32:
        values[0] = load<int32_t>(place) / 1024.0;
        return;
    case kPortU8:
        return takeBits(load<uint8_t>(place));
    case kPortU16:
        return takeBits(load<uint16_t>(place));
    case kPortU32:
        return takeBits(load<uint32_t>(place));
    case kCounterFrequency:
    case kCounterTimes:
        values[0] = load<double>(place);
        values[1] = load<double>(place + 8);
        return;
    case kCounterTicks:
        values[0] = load<uint32_t>(place);
        values[1] = load<uint32_t>(place + 4);
        return;
    default:
        for (size_t line = 0; line < lines; ++line) {
            values[line] = place[line] != 0 ? 1 : 0;
        }
    }
}

size_t valuesPerSample(const tChannel& channel, ScaledDataFormat format)
{
    using enum ScaledDataFormat;
    return channel.type == tChannelType::kDigitalOutput                                        ? channel.lines.size()
           : format == kCounterFrequency || format == kCounterTimes || format == kCounterTicks ? 2
                                                                                               : 1;
}

} // namespace

uint32_t tOutputScaler::getScaledDataWidth(ScaledDataFormat format, tStatus2& status)
{
    if (status.isFatal()) {
        return 0;
    }
    return format >= ScaledDataFormat::kFirstOfVariableWidth ? static_cast<uint32_t>(channel.lines.size())
                                                             : widthOf(format);
}

void tOutputScaler::scaleSamples(void* source, size_t stride, const void* raw, const void* /*rawCompanion*/,
                                 uint64_t rawOffset, uint64_t count, ScaledDataFormat format, tStatus2& /*status*/)
{
    const uint64_t first = *static_cast<const uint64_t*>(raw) + rawOffset;
    const size_t values = valuesPerSample(channel, format);
    kept.resize((first + count) * values);
    const auto* place = static_cast<const char*>(source);
    for (uint64_t i = 0; i < count; ++i, place += stride) {
        take(place, format, channel.lines.size(), &kept[(first + i) * values]);
    }
}

tWriter::tWriter(tSimulatedTask& task)
    : attributes(kWriterAttributes, *this), faults(newFaultAttributes(kWriteFaults, *this)), _task(task)
{
    task.autoStart = static_cast<nVDMEL200::tAttributeOf<uint32_t>*>(attributes.find(kAutoStartSetting));
    task.writeCache.timeout = attributes.get<double>(kWriteTimeoutAttribute);
}

bool tWriter::setChannels(const std::vector<tChannel>& channels, tStatus2& status)
{
    std::vector<tOutputScaler> outputs;
    outputs.reserve(channels.size());
    tVector<tScaler> scalers;
    decltype(_channelIDs) ids;

    // IDs run against the order of the channels, so that a strategy cannot take one for the other.
    for (const tChannel& channel : std::views::reverse(channels)) {
        if (const size_t selector = selectorIndexOf(channel.type)) {
            const auto id = static_cast<uint32_t>(outputs.size());
            expect(scalers.push_back({&outputs.emplace_back(channel)}) && ids[selector].push_back(id), kErrorMemoryFull,
                   status);
        }
    }
    if (status.isFatal()) {
        return false;
    }
    std::ranges::for_each(ids, std::ranges::reverse);
    _outputs = std::move(outputs);
    _scalers = std::move(scalers);
    _channelIDs = std::move(ids);
    return true;
}

const tOutputScaler* tWriter::find(std::u16string_view channel) const
{
    const auto found =
        std::ranges::find_if(_outputs, [&](const auto& output) { return output.channel.name == channel; });
    return found == _outputs.end() ? nullptr : &*found;
}

const std::vector<double>* tWriter::keptForOutput(uint32_t number) const
{
    for (const tOutputScaler& output : _outputs) {
        if (output.channel.type == tChannelType::kAnalogOutput && output.channel.number == number) {
            return &output.kept;
        }
    }
    return nullptr;
}

const tOutputScaler* tWriter::findLine(uint32_t line, size_t& position) const
{
    for (const tOutputScaler& output : _outputs) {
        if (const auto found = std::ranges::find(output.channel.lines, line); found != output.channel.lines.end()) {
            position = static_cast<size_t>(found - output.channel.lines.begin());
            return &output;
        }
    }
    return nullptr;
}

const tVector<uint32_t>& tWriter::channelIDs(WriteChannelSelector selector) const
{
    return _channelIDs[static_cast<size_t>(selector) % _channelIDs.size()];
}

nVDMEL200::iAttribute* tWriter::getAttribute(tAttributeID id, tStatus2& status)
{
    const int32_t before = status.getCode(); // a scripted warning hides the attribute
    return enter(status, id) && status.getCode() == before ? attributes.find(id) : nullptr;
}

uint32_t tWriter::bytesPerScan() const
{
    return static_cast<uint32_t>(channelIDs(WriteChannelSelector::kAnalog).size()) * theBehaviour.rawBitsPerSample / 8;
}

uint32_t tWriter::getRawBytesPerScan(tStatus2& status)
{
    return enter(status) ? bytesPerScan() : 0;
}

uint32_t tWriter::getRawDataWidth(tStatus2& status)
{
    return enter(status) ? theBehaviour.rawBitsPerSample.load() : 0;
}

uint32_t tWriter::getNumberOfChannels(WriteChannelSelector selector, tStatus2& status)
{
    return enter(status, selector) ? static_cast<uint32_t>(channelIDs(selector).size()) : 0;
}

uint32_t tWriter::getBytesPerChannel(WriteChannelSelector selector, ScaledDataFormat format, tStatus2& status)
{
    uint32_t widest = 0;
    if (enter(status, selector, format)) {
        for (const uint32_t id : channelIDs(selector)) {
            widest = std::max(widest, _outputs[id].getScaledDataWidth(format, status));
        }
    }
    return widest;
}

/// A write that names channels, lines or a format that the task does not have would read the wrong memory.
bool tWriter::fits(WriteChannelSelector selector, const tScalingStrategy& strategy, tStatus2& status) const
{
    const tVector<uint32_t>& ids = channelIDs(selector);
    const auto hasLines = [&](size_t position, uint32_t lines) {
        return _outputs[ids[position]].channel.lines.size() == lines;
    };
    bool linesFit = strategy.lineCounts == nullptr || strategy.lineCounts->size() == ids.size();
    for (size_t k = 0; k < ids.size() && linesFit; ++k) {
        linesFit = (strategy.linesPerChannel == 0 || hasLines(k, strategy.linesPerChannel)) &&
                   (strategy.lineCounts == nullptr || hasLines(k, (*strategy.lineCounts)[k]));
    }
    return expect(!ids.empty(), kErrorNoChannels, status) &&
           expect(strategy.channelCount == 0 || strategy.channelCount == ids.size(), kErrorChannelCount, status) &&
           expect(canTake(selector, strategy.getScaledDataFormat()), kErrorFormat, status) &&
           expect(linesFit, kErrorLineCount, status);
}

bool tWriter::start(tStatus2& status)
{
    if (!_task.isRunning() && _task.autoStart->desiredValue != 0) {
        _task.advance(nVDMAS100::tTaskState::kRunning, status);
    }
    return !theBehaviour.blocks.load(std::memory_order_relaxed) ||
           _task.block(attributes.get<double>(kWriteTimeoutAttribute), status);
}

void tWriter::writeSamples(WriteChannelSelector selector, uint64_t samplesPerChannel, tScalingStrategy& strategy,
                           uint64_t& samplesWritten, tStatus2& status)
{
    if (!enter(status, selector, samplesPerChannel, strategy.getScaledDataFormat()) ||
        !fits(selector, strategy, status) || !start(status)) {
        return;
    }
    const tVector<uint32_t>& ids = channelIDs(selector);
    for (const uint32_t id : ids) {
        _outputs[id].kept.clear();
    }
    strategy.setScalerVtr(&_scalers);
    strategy.setChannelIDVtr(&ids);
    const void* companion = nullptr;
    for (uint64_t done = 0; done < samplesPerChannel;) {
        const uint64_t batch =
            std::min<uint64_t>(samplesPerChannel - done, theBehaviour.batchSize.load(std::memory_order_relaxed));
        const void* first = &done;
        strategy.scale(samplesPerChannel, done, batch, first, companion, status);
        done += batch;
    }
    samplesWritten = reportedSamples(samplesPerChannel);
    strategy.endScaling(samplesPerChannel, samplesPerChannel, status);
    _task.events.passSamples(tTaskEventKind::kEveryNSamplesTransferredFromBuffer, samplesPerChannel);
}

void tWriter::writeRaw(uint32_t samplesPerChannel, const void* bytes, uint64_t& samplesWritten, tStatus2& status)
{
    if (!enter(status, samplesPerChannel) || !expect(hasChannels(), kErrorNoChannels, status) || !start(status)) {
        return;
    }
    const auto* first = static_cast<const uint8_t*>(bytes);
    raw.assign(first, first + uint64_t{samplesPerChannel} * bytesPerScan());
    samplesWritten = reportedSamples(samplesPerChannel);
    _task.events.passSamples(tTaskEventKind::kEveryNSamplesTransferredFromBuffer, samplesPerChannel);
}

} // namespace nStandIn::korvo

namespace nStandIn::korvo {

std::vector<double> writtenTo(tTask* task, const std::string& channel)
{
    const tOutputScaler* output = simulated(task).output.find(toUtf16(channel));
    return output ? output->kept : std::vector<double>();
}

std::vector<uint8_t> writtenRaw(tTask* task)
{
    return simulated(task).output.raw;
}

} // namespace nStandIn::korvo
