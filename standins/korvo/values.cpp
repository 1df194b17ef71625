#include "standins/korvo/values.h"

#include <korvo/reportItems.h>

using namespace nVDAVL100;

namespace nStandIn::korvo {
namespace {

constexpr const char* kTypeNames[] = {"none", "u32",   "i32",  "u64",  "i64", "f64",
                                      "text", "texts", "u32s", "i32s", "f64s"};

/// What the framework holds for each kind of kept value.
template <class Kept>
struct tFrameworkType {
    using type = Kept;
};
template <>
struct tFrameworkType<std::u16string> {
    using type = tWideString;
};
template <class Element>
struct tFrameworkType<std::vector<Element>> {
    using type = tVector<typename tFrameworkType<Element>::type>;
};
template <class Kept>
using tFrameworkOf = typename tFrameworkType<Kept>::type;

template <size_t... Indices>
consteval bool isInTypeOrder(std::index_sequence<Indices...> /*indices*/)
{
    return ((kValueTypeOf<tFrameworkOf<std::variant_alternative_t<Indices, tHeldValue>>> ==
             static_cast<tValueType>(Indices + 1)) &&
            ...);
}
static_assert(isInTypeOrder(std::make_index_sequence<std::variant_size_v<tHeldValue>>()));

template <class Kept>
void toFramework(const Kept& kept, tFrameworkOf<Kept>& held, tStatus2& status)
{
    if constexpr (std::is_arithmetic_v<Kept>) {
        held = kept;
    } else if constexpr (std::is_same_v<Kept, std::u16string> || std::is_same_v<Kept, std::vector<std::u16string>>) {
        held.clear();
        deliver(kept, held, status);
    } else {
        expectMemory(held.assign(kept), status);
    }
}

template <class Kept>
Kept fromFramework(const tFrameworkOf<Kept>& held)
{
    if constexpr (std::is_arithmetic_v<Kept>) {
        return held;
    } else if constexpr (std::is_same_v<Kept, std::u16string>) {
        return Kept(held.view());
    } else {
        Kept kept;
        for (const auto& element : held) {
            kept.push_back(fromFramework<typename Kept::value_type>(element));
        }
        return kept;
    }
}

/// The holder's value as the stand-in keeps it.
tHeldValue keep(const iValue& holder)
{
    tHeldValue kept;
    [&]<size_t... Indices>(std::index_sequence<Indices...> /*indices*/) {
        const auto take = [&]<size_t Index>(std::integral_constant<size_t, Index> /*index*/) {
            using tKept = std::variant_alternative_t<Index, tHeldValue>;
            if (const auto* held = holder.as<tFrameworkOf<tKept>>()) {
                kept = fromFramework<tKept>(*held);
            }
        };
        (take(std::integral_constant<size_t, Indices>()), ...);
    }(std::make_index_sequence<std::variant_size_v<tHeldValue>>());
    return kept;
}

} // namespace

tValueEntry* findEntry(tValueTable& table, tAttributeID id)
{
    const auto found = std::ranges::find(table, id, &tValueEntry::id);
    return found == table.end() ? nullptr : &*found;
}

tValueEntry* findEntry(tValueTable& table, tAttributeID id, tStatus2& status)
{
    constexpr int32_t kAttributeKey = 43;

    tValueEntry* entry = findEntry(table, id);
    if (!entry) {
        tStatus2 dropped;
        tStatus2Description description(dropped);
        description.addReportItem(kAttributeKey, tPropertyIDReportable(id, dropped), dropped);
        report(status, kErrorNoSuchAttribute, &description);
    }
    return entry;
}

void readEntry(const tValueEntry& entry, iValue& holder, tStatus2& status)
{
    std::visit(
        [&]<class Kept>(const Kept& kept) {
            auto* held = holder.as<tFrameworkOf<Kept>>();
            if (expect(held != nullptr, kErrorWrongClass, status)) {
                toFramework(kept, *held, status);
            }
        },
        entry.value);
}

void writeEntry(tValueEntry& entry, const iValue& holder, tStatus2& status)
{
    if (expect(holder.getValueType() == static_cast<tValueType>(entry.value.index() + 1), kErrorWrongClass, status)) {
        entry.value = keep(holder);
    }
}

bool putEntry(tValueTable& table, tAttributeID id, tHeldValue value)
{
    tValueEntry* entry = findEntry(table, id);
    if (!entry || entry->value.index() != value.index()) {
        return false;
    }
    entry->value = std::move(value);
    return true;
}

tWord describeHolder(const iValue& holder, bool withValue)
{
    const auto type = static_cast<size_t>(holder.getValueType());
    std::string text = type < std::size(kTypeNames) ? kTypeNames[type] : "unknown";
    if (withValue && type != 0 && type < std::size(kTypeNames)) {
        text += ' ' + std::visit([](const auto& kept) { return describe(kept); }, keep(holder));
    }
    return {text};
}

} // namespace nStandIn::korvo
