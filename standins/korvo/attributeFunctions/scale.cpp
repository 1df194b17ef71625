// The attributes of the scales that were made, as the exports of one attribute reach them. The scale keeps its values
// in its store; an attribute object stands in for one of them for one call, loaded as it is found and handing a new
// value back to the store.
#include "standins/korvo/attributeFunctions/named.h"
#include "standins/korvo/control/attributes.h"
#include "standins/korvo/storage/store.h"

namespace nStandIn::korvo {
namespace {

using nVDMEL200::iAttribute;
using nVDMEL200::iAttributeStrategy;
using nVDMEL200::tAttributeOf;

constexpr int32_t kUnitsOfAScaleWithout = 10348;

// How the values of a scale in its store are converted to those of its attributes and back.
template <class Stored>
const Stored& held(const tStoredValue& value, const tStoredValue& fallback)
{
    // A stored value of another type is treated like a missing one. The fallback must hold a
    // `Stored` itself, or std::get throws.
    const Stored* found = std::get_if<Stored>(&value);
    return found ? *found : std::get<Stored>(fallback);
}
// False when a text or list cannot get its memory; a plain number is copied without fail.
template <class T>
bool load(const tStoredValue& value, const tStoredValue& fallback, T& loaded)
{
    if constexpr (std::is_same_v<T, tWideString>) {
        return loaded.assign(held<std::u16string>(value, fallback));
    } else if constexpr (std::is_same_v<T, tVector<double>>) {
        return loaded.assign(std::span<const double>(held<std::vector<double>>(value, fallback)));
    } else {
        loaded = held<T>(value, fallback);
        return true;
    }
}

// Numbers go into the store as they are. The two overloads below win for texts and lists, which
// the store keeps as standard strings and vectors.
template <class T>
tStoredValue stored(const T& value)
{
    return value;
}
tStoredValue stored(const tWideString& value)
{
    return std::u16string(value.view());
}
tStoredValue stored(const tVector<double>& value)
{
    return std::vector<double>(value.begin(), value.end());
}

// The result points into `objects`, so it must not be used once they are moved away or resized.
tStoredObject* findScale(tObjects& objects, std::u16string_view name)
{
    const auto found = std::ranges::find_if(objects, [&](const tStoredObject& object) {
        return object.storageClass == kScaleClass && isSameName(object.name, name);
    });
    return found == objects.end() ? nullptr : &*found;
}

/// One value of one scale.
template <class T>
class tScaleValue final : public tAttributeOf<T>, iAttributeStrategy {
public:
    tScaleValue(tAttributeID id, tDecoratedName scale, uint32_t key)
        : tAttributeOf<T>(id), _scale(std::move(scale)), _key(key)
    {
        // A key of 0 means that the value has no place in the store, so no strategy is set and
        // nothing is written back.
        this->committalStrategy = _key ? this : nullptr;
    }

    /// What the scale holds now, or the default of a scale that was made without it.
    void load(const tStoredObject& scale, const tStoredValue& fallback, tStatus2& status)
    {
        // Without a key the search is skipped and the fallback is taken.
        const auto found = _key ? scale.attributes.find(_key) : scale.attributes.end();
        const tStoredValue& value = found == scale.attributes.end() ? fallback : found->second;
        // Qualified because this member function hides the free function of the same name.
        expectMemory(korvo::load(value, fallback, this->actualValue), status);
    }

private:
    // Writes the new value back: takes a snapshot of the store, changes the one attribute in it
    // and publishes the whole.
    uint32_t invoke(iAttribute& /*attribute*/, tStatus2& status) override
    {
        const std::shared_ptr store = openStore(_scale.location, status);
        tObjects objects = store->snapshot();
        // Looked up again by name, since the scale may have gone from the store after this object
        // was loaded. In that case an error is reported and nothing is published.
        tStoredObject* const scale = findScale(objects, _scale.object);
        if (expect(scale != nullptr, kErrorUnknownObject, status)) {
            scale->attributes[_key] = stored(this->actualValue);
            store->publish(std::move(objects));
        }
        return 1;
    }

    tDecoratedName _scale;
    uint32_t _key;
};

/// Where each kind keeps an attribute among the values it was made with; 0 for a kind that lacks it.
struct tKeys {
    // The members are chosen through the pointers to members in kKinds.
    uint32_t linear, map, polynomial, table;
};
// Offsets from kScaleValuesAttribute, which itself holds the name of the kind. What an offset
// means depends on the kind: kValue1 belongs to 0x1227 for a linear scale, but to 0x1234 for a
// polynomial one.
constexpr uint32_t kValue1 = kScaleValuesAttribute + 1;
constexpr uint32_t kValue2 = kScaleValuesAttribute + 2;
constexpr uint32_t kValue3 = kScaleValuesAttribute + 3;
constexpr uint32_t kValue4 = kScaleValuesAttribute + 4;
constexpr uint32_t kValue5 = kScaleValuesAttribute + 5;
constexpr uint32_t kValue6 = kScaleValuesAttribute + 6;
/// Below what saving adds.
constexpr uint32_t kDescription = kSavedByAttribute - 1;

struct tScaleAttribute {
    uint32_t id;
    tKeys keys;
    /// Of the type of the attribute.
    tStoredValue fallback;
};
// A row gives an ID, its key for each kind in the order of tKeys, and a fallback. 0x18F7, for
// example, is at offset 3 of a linear scale and at 5 of a map. The type of the fallback also
// decides the type of the attribute, so a double must be written 0.0, not 0.
const tScaleAttribute kAttributes[] = {
    {0x1226, {kDescription, kDescription, kDescription, kDescription}, u""},
    {0x191B, {kValue4, kValue6, kValue4, kValue4}, u""},
    {0x18F7, {kValue3, kValue5, kValue3, kValue3}, kUnitsOfAScaleWithout},
    {0x1227, {kValue1, 0, 0, 0}, 0.0},
    {0x1228, {kValue2, 0, 0, 0}, 0.0},
    {0x1230, {0, kValue1, 0, 0}, 0.0},
    {0x1229, {0, kValue2, 0, 0}, 0.0},
    {0x1232, {0, kValue3, 0, 0}, 0.0},
    {0x1231, {0, kValue4, 0, 0}, 0.0},
    {0x1234, {0, 0, kValue1, 0}, std::vector<double>{}},
    {0x1235, {0, 0, kValue2, 0}, std::vector<double>{}},
    {0x1237, {0, 0, 0, kValue1}, std::vector<double>{}},
    {0x1236, {0, 0, 0, kValue2}, std::vector<double>{}},
};
constexpr uint32_t kScaleTypeAttribute = 0x1929;

struct tKind {
    std::u16string_view name;
    tScaleType type;
    // Picks this kind's column of a row in kAttributes.
    uint32_t tKeys::*keys;
};
constexpr tKind kKinds[] = {
    {u"linear", kLinearScale, &tKeys::linear},
    {u"map", kMapScale, &tKeys::map},
    {u"polynomial", kPolynomialScale, &tKeys::polynomial},
    {u"table", kTableScale, &tKeys::table},
};

// Null when the name of the kind is missing, is not a text or matches none of kKinds exactly.
const tKind* kindOf(const tStoredObject& scale)
{
    const auto found = scale.attributes.find(kScaleValuesAttribute);
    const auto* name = found == scale.attributes.end() ? nullptr : std::get_if<std::u16string>(&found->second);
    for (const tKind& kind : kKinds) {
        if (name && *name == kind.name) {
            return &kind;
        }
    }
    return nullptr;
}

/// Made for one call, which keeps it.
template <class T>
iAttribute* loaded(const tOwner& owner, const tDecoratedName& name, const tStoredObject& scale, uint32_t id,
                   uint32_t key, const tStoredValue& fallback, tStatus2& status)
{
    // The owner shares ownership from here on, which keeps the returned pointer valid after this
    // function ends.
    const auto value = std::make_shared<tScaleValue<T>>(tAttributeID{id}, name, key);
    value->load(scale, fallback, status);
    owner.held = value;
    return value.get();
}

} // namespace

iAttribute* findScaleAttribute(const tOwner& owner, tAttributeID id, tStatus2& status)
{
    const tDecoratedName name = splitDecoratedName(owner.name->view());
    // `scale` points into this snapshot, which must therefore last until the value has been loaded
    // from it.
    tObjects objects = openStore(name.location, status)->snapshot();
    const tStoredObject* const scale = findScale(objects, name.object);
    if (!scale) {
        reportName(status, kErrorUnknownObject, name.object);
        return nullptr;
    }
    const tKind* const kind = kindOf(*scale);
    if (!kind) {
        return nullptr;
    }
    // The type follows from the kind and has no key of its own. Passing 0 makes load take the
    // fallback, and nothing is written back.
    if (id == kScaleTypeAttribute) {
        return loaded<int32_t>(owner, name, *scale, id, 0, int32_t{kind->type}, status);
    }
    const auto* const attribute =
        std::ranges::find_if(kAttributes, [&](const tScaleAttribute& row) { return row.id == id; });
    // An unknown ID and an attribute that this kind lacks both come out as 0, so one check answers
    // null for both. It also ensures that `attribute` can be dereferenced below.
    const uint32_t key = attribute == std::end(kAttributes) ? 0 : attribute->keys.*(kind->keys);
    if (key == 0) {
        return nullptr;
    }
    // Visited for its type alone. Numbers keep theirs, a text becomes a tWideString, and what
    // remains must be a list of doubles.
    return std::visit(
        [&]<class T>(const T& /*fallback*/) -> iAttribute* {
            if constexpr (std::is_same_v<T, double> || std::is_same_v<T, int32_t>) {
                return loaded<T>(owner, name, *scale, id, key, attribute->fallback, status);
            } else if constexpr (std::is_same_v<T, std::u16string>) {
                return loaded<tWideString>(owner, name, *scale, id, key, attribute->fallback, status);
            } else {
                return loaded<tVector<double>>(owner, name, *scale, id, key, attribute->fallback, status);
            }
        },
        attribute->fallback);
}

} // namespace nStandIn::korvo
