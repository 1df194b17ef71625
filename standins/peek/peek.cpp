#include "standins/common/journal.h"
#include "standins/peek/control.h"

#include <peek/log.h>

#include <cstring>
#include <span>

namespace nStandIn {
namespace {

template <class T>
T load(const char* bytes)
{
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

/// How the tool reads the entries of one type code.
struct tTypeRule {
    uint32_t elementSize;
    char sort; ///< 'u', 'i' or 'f'
    bool isArray;
};

const std::map<uint32_t, tTypeRule> kTypeRules = {
    {1, {4, 'u', false}},   {2, {4, 'u', true}},   {3, {4, 'i', false}},  {4, {4, 'i', true}},   {5, {2, 'u', false}},
    {6, {2, 'u', true}},    {8, {2, 'i', true}},   {9, {1, 'u', false}},  {10, {1, 'u', true}},  {12, {1, 'i', true}},
    {15, {8, 'u', false}},  {19, {8, 'f', false}}, {20, {8, 'f', true}},  {21, {0, 'u', false}}, {22, {1, 'u', true}},
    {65, {8, 'u', false}},  {81, {8, 'f', false}}, {95, {8, 'u', false}}, {99, {4, 'u', false}}, {100, {4, 'u', false}},
    {101, {4, 'i', false}}, {102, {4, 'i', true}}, {103, {4, 'i', true}}, {110, {1, 'u', true}},
};

std::string describeNumber(const char* bytes, uint32_t size, char sort)
{
    if (sort == 'f' && size == sizeof(double)) {
        return describe(load<double>(bytes));
    }
    uint64_t bits = 0;
    std::memcpy(&bits, bytes, size);
    const uint32_t unused = 64 - 8 * size;
    return sort == 'i' ? describe(static_cast<int64_t>(bits << unused) >> unused) : describe(bits);
}

std::string describeEntry(const char* name, PeekTypeCode type, std::string_view bytes, uint32_t elementSize)
{
    std::string text = name + (':' + describe(type));
    const auto found = kTypeRules.find(static_cast<uint32_t>(type));
    if (found == kTypeRules.end() || elementSize == 0 || elementSize > 8 || bytes.size() % elementSize != 0 ||
        (!found->second.isArray && !bytes.empty() && bytes.size() != elementSize)) {
        return text + " !!type or size";
    }
    const tTypeRule& rule = found->second;
    text += elementSize == rule.elementSize ? "=" : '/' + describe(elementSize) + '=';

    if (type == PeekTypeCode::kText) {
        return text + describe(bytes);
    }
    if (type == PeekTypeCode::kEnumRecord && bytes.size() == sizeof(tPeekEnumRecord)) {
        const auto record = load<tPeekEnumRecord>(bytes.data());
        char id[16];
        std::snprintf(id, sizeof id, "0x%04X", record.attributeID);
        return text + '{' + id + ", " + describe(record.value) + '}';
    }
    std::vector<tWord> numbers;
    for (size_t offset = 0; offset < bytes.size(); offset += elementSize) {
        numbers.push_back({describeNumber(bytes.data() + offset, elementSize, rule.sort)});
    }
    // A number without its bytes is an empty entry.
    return text + (rule.isArray ? describe(numbers) : numbers.empty() ? "" : numbers[0].text);
}

struct tCall {
    enum tStage { kInputs, kOutputs, kReturned, kEnded };

    void expect(tStage expectedStage, uint32_t index)
    {
        text += stage == expectedStage && index == entries ? "" : " !!order or count";
    }

    void addEntry(tStage entryStage, uint32_t index, const std::string& entry)
    {
        expect(entryStage, index);
        text += (entries++ > 0 ? ", " : stage == kOutputs ? " -> (" : "") + entry;
    }

    std::string text;
    tStage stage = kInputs;
    uint32_t entries = 0;
};

struct tTool final : iPeekControl {
    void setTracing(bool isOn) override { mode = isOn; }
    void declineCalls(bool declinesCalls) override { declines = declinesCalls; }
    void onEndOfCall(std::function<void()> function) override { observer = std::move(function); }
    void setVersion(int32_t major, int32_t minor) override { version = {major, minor}; }
    void withholdModeWord() override { hasModeWord = false; }

    std::vector<std::string> take() override
    {
        const std::lock_guard guard(mutex);
        std::vector<std::string> lines;
        for (auto& [cookie, call] : calls) {
            lines.push_back(call.text + (call.stage == tCall::kReturned ? " !!not ended" : ""));
        }
        calls.clear();
        return lines;
    }

    /// A call that was taken while it ran is forgotten.
    template <class Change>
    void change(PeekCookie cookie, Change changeCall)
    {
        const std::lock_guard guard(mutex);
        if (const auto found = calls.find(cookie); found != calls.end()) {
            changeCall(found->second);
        } else if (cookie == 0 || cookie > lastCookie) {
            calls[cookie].text = "!!unknown cookie";
        }
    }

    PeekModeWord mode = 0;
    std::atomic<bool> declines = false;
    std::function<void()> observer;
    std::pair<int32_t, int32_t> version{2, 7};
    bool hasModeWord = true;

    std::mutex mutex;
    std::map<PeekCookie, tCall> calls;
    PeekCookie lastCookie = 0;
};

tTool tool;

} // namespace

iPeekControl* getPeekControl()
{
    return &tool;
}

} // namespace nStandIn

using namespace nStandIn;

void nPeek::VdPeekGetVersion(int32_t* major, int32_t* minor)
{
    std::tie(*major, *minor) = tool.version;
}

const PeekModeWord* nPeek::VdPeekModeLocation()
{
    return tool.hasModeWord ? &tool.mode : nullptr;
}

PeekCookie nPeek::VdPeekGetCookie(uint32_t product, uint32_t api, uint32_t version, const char* apiName)
{
    if (tool.declines) {
        return 0;
    }
    const std::lock_guard guard(tool.mutex);
    tool.calls[++tool.lastCookie].text =
        apiName + std::string(product == 5 && api == 1 && version == 1 ? "(" : " !!api(");
    return tool.lastCookie;
}

void nPeek::VdPeekSetParamElementSize_generic(PeekCookie cookie, uint32_t index, const void* data, uint32_t elementSize,
                                              uint64_t bytes, const char* name, PeekTypeCode type)
{
    const std::string entry = describeEntry(name, type, {static_cast<const char*>(data), bytes}, elementSize);
    tool.change(cookie, [&](tCall& call) { call.addEntry(tCall::kInputs, index, entry); });
}

void nPeek::VdPeekEndParams(PeekCookie cookie, uint32_t count)
{
    tool.change(cookie, [&](tCall& call) {
        call.expect(tCall::kInputs, count);
        call = {call.text + ')', tCall::kOutputs};
    });
}

void nPeek::VdPeekSetReturnElementSize_generic(PeekCookie cookie, uint32_t index, const void* data,
                                               uint32_t elementSize, uint64_t bytes, const char* name,
                                               PeekTypeCode type)
{
    const std::string entry = describeEntry(name, type, {static_cast<const char*>(data), bytes}, elementSize);
    tool.change(cookie, [&](tCall& call) { call.addEntry(tCall::kOutputs, index, entry); });
}

void nPeek::VdPeekSetFuncReturnElementSize_generic(PeekCookie cookie, uint32_t index, const int32_t* code,
                                                   uint32_t elementSize, uint64_t bytes, const char* name,
                                                   PeekTypeCode type, uint32_t succeeded)
{
    const bool isSound = elementSize == 4 && bytes == 4 && !name && static_cast<uint32_t>(type) == 23 &&
                         succeeded == (*code >= 0 ? 1U : 0U);
    tool.change(cookie, [&](tCall& call) {
        call.expect(tCall::kOutputs, index);
        call.text += (call.entries++ > 0 ? ") = " : " = ") + describe(*code) + (isSound ? "" : " !!return entry");
        call.stage = tCall::kReturned;
    });
}

void nPeek::VdPeekEndReturns(PeekCookie* cookie, uint32_t count)
{
    tool.change(std::exchange(*cookie, 0), [&](tCall& call) {
        call.expect(tCall::kReturned, count);
        call.stage = tCall::kEnded;
    });
    if (tool.observer) {
        tool.observer();
    }
}
