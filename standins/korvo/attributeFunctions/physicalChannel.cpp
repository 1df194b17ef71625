// The physical channels of Dev1: what each supports, and for an analog input the description of the sensor on it,
// which differs from one input to the next. Only an analog input carries a sensor description.
#include "standins/korvo/attributeFunctions/named.h"
#include "standins/korvo/tasks/channel.h"

namespace nStandIn::korvo {
namespace {

// The types that the channels support.
constexpr int32_t kVoltage = 10322;
constexpr int32_t kCurrent = 10134;
constexpr int32_t kTemperature = 10303;
constexpr int32_t kFunctionGeneration = 14750;
constexpr int32_t kCountEdges = 10125;
constexpr int32_t kFrequency = 10179;
constexpr int32_t kPeriod = 10256;
constexpr int32_t kPulseTime = 10269;
constexpr int32_t kPulseFrequency = 10119;

// What a sensor description says.
constexpr uint32_t kSensorMaker = 17;
constexpr uint32_t kFirstModel = 3000;
constexpr uint32_t kFirstSerial = 100000;
constexpr uint32_t kDescriptionVersion = 2;
constexpr size_t kDescriptionBytes = 32;
constexpr uint32_t kBasicTemplate = 25;
constexpr uint32_t kFirstOwnTemplate = 30;

// A list that cannot get its memory is reported in `status`, which attributeForCall checks before
// it uses the rows.
template <class T>
tVector<T> vectorOf(std::initializer_list<T> values, tStatus2& status)
{
    tVector<T> vector;
    expectMemory(vector.assign(std::span(values.begin(), values.size())), status);
    return vector;
}

// The four lists of types exist for every kind of channel, empty where they do not apply. The
// sensor rows exist for an input alone, so that asking another channel for them finds no row and
// answers null.
std::vector<tAttributeRow> rowsOf(const tResource& resource, tStatus2& status)
{
    const bool isInput = resource.kind == tResource::kInput;
    const bool isOutput = resource.kind == tResource::kOutput;
    const bool isCounter = resource.kind == tResource::kCounter;
    std::vector<tAttributeRow> rows;
    // Both branches give a tVector<int32_t>, so the attribute keeps one type whatever the channel
    // is.
    rows.push_back(
        {tAttributeID{0x2FD7}, isInput ? vectorOf({kVoltage, kCurrent, kTemperature}, status) : tVector<int32_t>()});
    rows.push_back({tAttributeID{0x2FD9},
                    isOutput ? vectorOf({kVoltage, kCurrent, kFunctionGeneration}, status) : tVector<int32_t>()});
    rows.push_back(
        {tAttributeID{0x2FDA}, isCounter ? vectorOf({kCountEdges, kFrequency, kPeriod}, status) : tVector<int32_t>()});
    rows.push_back(
        {tAttributeID{0x2FDB}, isCounter ? vectorOf({kPulseTime, kPulseFrequency}, status) : tVector<int32_t>()});
    if (!isInput) {
        return rows;
    }
    // The sensor values follow from the number of the input, so a test can work them out: input 3
    // has model 3003, serial 100003, letter D, bytes 96 to 127 and templates 25 and 33.
    const uint32_t input = resource.number;
    tWideString letter;
    // The letters start again after Z: input 26 has A, as input 0 does.
    deliver(std::u16string(1, static_cast<char16_t>(u'A' + input % 26)), letter, status);
    tVector<uint8_t> bytes;
    expectMemory(bytes.resize(kDescriptionBytes), status);
    // Goes by the size that the vector really has, not by the size asked for, which it may have
    // failed to get.
    for (size_t i = 0; i < bytes.size(); ++i) {
        // The cast keeps the low eight bits. Input 7 has 224 to 255, and input 8 starts at 256,
        // which becomes 0, so the bytes repeat every eight inputs.
        bytes[i] = static_cast<uint8_t>(input * kDescriptionBytes + i);
    }
    rows.push_back({tAttributeID{0x21DA}, kSensorMaker});
    rows.push_back({tAttributeID{0x21DB}, kFirstModel + input});
    rows.push_back({tAttributeID{0x21DC}, kFirstSerial + input});
    rows.push_back({tAttributeID{0x21DD}, kDescriptionVersion});
    rows.push_back({tAttributeID{0x21DE}, std::move(letter)});
    rows.push_back({tAttributeID{0x21DF}, std::move(bytes)});
    rows.push_back({tAttributeID{0x228F}, vectorOf({kBasicTemplate, kFirstOwnTemplate + input}, status)});
    return rows;
}

} // namespace

nVDMEL200::iAttribute* findPhysicalChannelAttribute(const tOwner& owner, tAttributeID id, tStatus2& status)
{
    // The resource is looked up by the object part alone, without the location.
    const tDecoratedName name = splitDecoratedName(owner.name->view());
    const std::optional resource = findResource(name.object);
    if (!resource) {
        reportName(status, kErrorNoSuchPhysicalChannel, name.object);
        return nullptr;
    }
    // The rows are made before the call starts, so a lack of memory in them is already in `status`
    // when it is checked there.
    return attributeForCall(owner, rowsOf(*resource, status), id, status);
}

} // namespace nStandIn::korvo
