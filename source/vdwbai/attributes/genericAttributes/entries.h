// Reading, setting and resetting what a lookup of the framework has answered, whoever owns the attributes.
//
// The owners differ in how they find the attributes of an ID and what they do around a change; the loops over what
// they found are these. `Attribute` is the class that the entries must have. The caller holds the owner's lock.
#pragma once

#include "attributes/tAttribute.h"
#include "frame/status/report.h"
#include "frame/tFunctionRef.h"

#include <span>

namespace nVDWBAI100 {

/// What a lookup found: a list of the framework's, or the one attribute of an owner that has one for each ID, which
/// needs no list and so no memory.
using tAttributeEntries = std::span<iAttribute* const>;

enum class tWhichValue { kActual, kDesired };

/// What a getter of several attributes demands of them.
struct tAgreement {
    tWhichValue which = tWhichValue::kActual;
    /// Recorded, with the attribute, when two of them differ.
    int32_t disagreement = 0;
    /// Whether the first value is delivered whatever becomes of the rest; otherwise only a call without error
    /// delivers.
    bool deliversFirst = false;
    /// Whether finding no attribute at all is an error.
    bool refusesNone = true;
};

namespace nEntries {

/// The value of the entry that a getter delivers, or NULL when the entry is of another class.
template <class Attribute, class T>
[[gnu::always_inline]] inline const T* valueOf(iAttribute* entry, tWhichValue which, tStatus2& status)
{
    Attribute* attribute = castToAttribute<Attribute>(entry, status);
    if (!attribute) {
        return nullptr;
    }
    if (which == tWhichValue::kDesired) {
        return &attribute->desiredValue;
    }
    if (attribute->retrievalStrategy) {
        attribute->_invokeRetrievalStrategy(status);
    }
    return &attribute->actualValue;
}

} // namespace nEntries

/// The one value of attributes that must agree. The entries after a disagreement are not read.
template <class Attribute, class T = typename Attribute::tValue>
void getAgreedValue(tAttributeEntries entries, tAttributeID id, const tAgreement& agreement, T* value, tStatus2& status)
{
    if (status.isFatal()) {
        return;
    }
    if (entries.empty()) {
        if (agreement.refusesNone) {
            setStatusWithPropertyID(id, kErrorNoSuchAttribute, status);
        }
        return;
    }
    const T* first = nEntries::valueOf<Attribute, T>(entries[0], agreement.which, status);
    if (!first) {
        return;
    }
    T candidate = copyValue(*first, status);
    for (size_t i = 1; i < entries.size() && status.isNotFatal(); ++i) {
        if (const T* other = nEntries::valueOf<Attribute, T>(entries[i], agreement.which, status);
            other && !isSameValue(*other, candidate)) {
            setStatusWithPropertyID(id, agreement.disagreement, status);
        }
    }
    if (status.isNotFatal() || agreement.deliversFirst) {
        *value = std::move(candidate);
    }
}

/// The actual value of an owner's one attribute of the ID, as `getAgreedValue` delivers that of a lookup which answers
/// with it alone, whatever its retrieval strategy says. A NULL entry is of no class, and so of the wrong one.
template <class Attribute, class T = typename Attribute::tValue>
[[gnu::always_inline]] inline void getSingleValue(iAttribute* entry, T* value, tStatus2& status)
{
    if (status.isFatal()) {
        return;
    }
    if (const T* actual = nEntries::valueOf<Attribute, T>(entry, tWhichValue::kActual, status)) {
        *value = copyValue(*actual, status);
    }
}

/// Where a class that may be observable is asked for, whether its plain class serves too.
enum class tObservance { kStrict, kLenient };

/// Answers whether the entry changed. A setter always takes the plain class where the observable one is missing.
template <class Attribute>
bool setEntry(iAttribute* entry, const typename Attribute::tValue& value, tStatus2& status)
{
    if constexpr (Observable<Attribute>) {
        if (auto* observable = nVDORB100::classCast<Attribute>(entry)) {
            return setAttributeValueObservable(*observable, value, status);
        }
    }
    auto* plain = castToAttribute<typename Attribute::tPlain>(entry, status);
    return plain && setAttributeValueUnlessHeld(*plain, value, status);
}

/// Answers whether the entry changed.
template <class Attribute, tObservance observance = tObservance::kStrict>
bool resetEntry(iAttribute* entry, tStatus2& status)
{
    if constexpr (Observable<Attribute>) {
        if (observance == tObservance::kStrict || nVDORB100::classCast<Attribute>(entry)) {
            Attribute* attribute = castToAttribute<Attribute>(entry, status);
            return attribute && resetAttributeValueObservable(*attribute, status);
        }
    }
    auto* plain = castToAttribute<typename Attribute::tPlain>(entry, status);
    return plain && commitAttribute(*plain, resetAttributeValue(*plain, status), status);
}

/// When an owner tells the task that its attributes need verifying again.
enum class tMarking {
    kAfterEachChange,
    kOnceAfterAll,
    kOnceOnOwnStatus, ///< once, on a status of its own that is merged afterwards
};

/// Answers whether it changed the entry.
using tEntryChange = tFunctionRef<bool(iAttribute* entry)>;
/// Told the index of the entry whose change failed.
using tFailureContext = tFunctionRef<void(uint32_t index)>;
inline constexpr auto kNoFailureContext = [](uint32_t /*index*/) {};

/// Applies `change` to each entry until one fails. Those that changed before a failure stay changed.
void changeEntries(tTask& task, tAttributeEntries entries, tMarking marking, tStatus2& status, tEntryChange change,
                   tFailureContext onFailure = kNoFailureContext);

/// Adds to the failure in `status` the text that `describe` writes, which says what the failure concerns. Its own
/// failures are dropped.
void addFailureContext(tStatus2& status, tFunctionRef<void(tWideString& context, tStatus2& scratch)> describe);

} // namespace nVDWBAI100
