// A status in its externalised form, as the kernel component reports it. Numbers are big-endian, and a text is a u32
// count followed by that many bytes (narrow) or 16-bit units (wide):
//
//     u16   the form of the stream, 1 (read by the object reader)
//     i32   code
//     text  component, then file
//     u32   line
//     u16   number of report items, each:
//             i32  key
//             u8   the type of its values, 1 + their index in `tExternalStatus::tValues`
//             u32  number of values, then the values
#include "standins/korvo/framework.h"

#include <korvo/objectReader.h>
#include <korvo/reportItems.h>

#include <bit>

using namespace nStandIn;
using namespace nStandIn::korvo;
using namespace nVDORB100;

namespace {

using tValues = tExternalStatus::tValues;

constexpr uint16_t kForm = 1;
// A status is a few lines of text: more than these is no status.
constexpr uint16_t kMostItems = 64;
constexpr uint32_t kMostValues = 1024;

constexpr tClass kOwnClass(nullptr);

template <size_t Size>
using tBits =
    std::conditional_t<Size == 1, uint8_t,
                       std::conditional_t<Size == 2, uint16_t, std::conditional_t<Size == 4, uint32_t, uint64_t>>>;

class tWriter {
public:
    template <class Number>
    void put(Number number)
    {
        const auto bits = std::bit_cast<tBits<sizeof number>>(number);
        for (size_t i = sizeof bits; i-- > 0;) {
            bytes.push_back(static_cast<uint8_t>(bits >> 8 * i));
        }
    }

    template <class Unit>
    void put(const std::basic_string<Unit>& text)
    {
        put(static_cast<uint32_t>(text.size()));
        for (const Unit unit : text) {
            put(std::bit_cast<tBits<sizeof unit>>(unit));
        }
    }

    std::vector<uint8_t> bytes;
};

/// The item that a status read from its external form carries.
class tValuesReportable final : public iVariantReportable {
public:
    explicit tValuesReportable(tValues values) : _values(std::move(values)) {}

    void* ___CPPKRLDynamicCast(tClassID id) override { return castAmong<iVariantReportable>(this, id); }
    const tClass* getClass(tStatus2& /*status*/) const override { return &kOwnClass; }
    bool equals(const iVariantReportable& other, tStatus2& /*status*/) const override { return &other == this; }

    tObject* clone(tStatus2& status) const override
    {
        auto* copy = new tValuesReportable(_values);
        expect(copy != nullptr, kErrorMemoryFull, status);
        return copy;
    }

    void toText(iReportableTranslator& translator, tWideString& text, tStatus2& /*status*/) const override
    {
        std::visit(
            [&](const auto& values) {
                for (size_t i = 0; i < values.size(); ++i) {
                    text.append(i == 0 ? u"" : translator.getSeparator());
                    text.append(toUtf16(textOf(values[i])));
                }
            },
            _values);
    }

private:
    template <class Value>
    static std::string textOf(const Value& value)
    {
        if constexpr (std::is_same_v<Value, std::string>) {
            return value;
        } else if constexpr (std::is_same_v<Value, std::u16string>) {
            return toUtf8(value);
        } else {
            return describe(value);
        }
    }

    tValues _values;
};

template <class Value>
Value readValue(iDataReader& data, int32_t* status)
{
    if constexpr (std::is_same_v<Value, int8_t>) {
        return data.readI8(status);
    } else if constexpr (std::is_same_v<Value, uint8_t>) {
        return data.readU8(status);
    } else if constexpr (std::is_same_v<Value, int16_t>) {
        return data.readI16(status);
    } else if constexpr (std::is_same_v<Value, uint16_t>) {
        return data.readU16(status);
    } else if constexpr (std::is_same_v<Value, int32_t>) {
        return data.readI32(status);
    } else if constexpr (std::is_same_v<Value, uint32_t>) {
        return data.readU32(status);
    } else if constexpr (std::is_same_v<Value, int64_t>) {
        return data.readI64(status);
    } else if constexpr (std::is_same_v<Value, uint64_t>) {
        return data.readU64(status);
    } else if constexpr (std::is_same_v<Value, float>) {
        return data.readF32(status);
    } else if constexpr (std::is_same_v<Value, double>) {
        return data.readF64(status);
    } else if constexpr (std::is_same_v<Value, std::string>) {
        return std::string(data.readString(status).view());
    } else {
        return std::u16string(data.readWideString(status).view());
    }
}

/// Empty values of the type at `index`.
template <size_t... Index>
tValues valuesOfType(size_t index, std::index_sequence<Index...> /*indices*/)
{
    tValues values;
    ((index == Index ? (void)values.emplace<Index>() : void()), ...);
    return values;
}

void fail(int32_t* status, int32_t code)
{
    if (code < 0 && *status >= 0) {
        *status = code;
    }
}

/// Reads on while `*status` stays as it was: after the end of the data there is nothing more to read.
void readItem(iDataReader& data, int32_t initialStatus, tStatus2Description& description, int32_t* status)
{
    const int32_t key = data.readI32(status);
    const uint8_t type = data.readU8(status);
    const uint32_t count = data.readU32(status);
    if (*status != initialStatus) {
        return;
    }
    if (type == 0 || type > std::variant_size_v<tValues> || count > kMostValues) {
        fail(status, kErrorNotAStatus);
        return;
    }
    tValues values = valuesOfType(type - 1U, std::make_index_sequence<std::variant_size_v<tValues>>());
    std::visit(
        [&](auto& list) {
            for (uint32_t i = 0; i < count && *status == initialStatus; ++i) {
                list.push_back(readValue<typename std::decay_t<decltype(list)>::value_type>(data, status));
            }
        },
        values);
    tStatus2 added;
    description.addReportItem(key, tValuesReportable(std::move(values)), added);
    fail(status, added.getCode());
}

} // namespace

std::vector<uint8_t> nStandIn::korvo::externalize(const tExternalStatus& status)
{
    tWriter writer;
    writer.put(kForm);
    writer.put(status.code);
    writer.put(status.component);
    writer.put(status.file);
    writer.put(status.line);
    writer.put(static_cast<uint16_t>(status.items.size()));
    for (const auto& [key, values] : status.items) {
        writer.put(key);
        writer.put(static_cast<uint8_t>(values.index() + 1));
        std::visit(
            [&](const auto& list) {
                writer.put(static_cast<uint32_t>(list.size()));
                for (const auto& value : list) {
                    writer.put(value);
                }
            },
            values);
    }
    return std::move(writer.bytes);
}

namespace nVDORB100 {

tObjectReader::tObjectReader(iDataReader& reader, int32_t* status) : _reader(reader)
{
    if (*status >= 0 && _reader.readU16(status) != kForm) {
        fail(status, kErrorNotAStatus);
    }
}

iDataReader& tObjectReader::getDataReader()
{
    return _reader;
}

} // namespace nVDORB100

void nVDMDBG100::tStatus2::readExternal(iObjectReader& reader, int32_t* status)
{
    const int32_t initialStatus = *status;
    iDataReader& data = reader.getDataReader();
    const int32_t code = data.readI32(status);
    const tString component = data.readString(status);
    const tString file = data.readString(status);
    const uint32_t line = data.readU32(status);
    const uint16_t items = data.readU16(status);
    if (items > kMostItems) {
        fail(status, kErrorNotAStatus);
    }

    tStatus2 dropped;
    tStatus2Description description(dropped);
    for (uint16_t i = 0; i < items && *status == initialStatus; ++i) {
        readItem(data, initialStatus, description, status);
    }
    if (*status < 0) {
        return;
    }
    _allocateImplementationObject(code, component.c_str(), file.c_str(), line, items == 0 ? nullptr : &description);
}
