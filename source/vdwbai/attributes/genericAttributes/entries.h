// Reading, setting and resetting what a lookup of the framework has answered, whoever owns the attributes.
//
// `Attribute` is the class that the entries must have.
#pragma once

#include "attributes/tAttribute.h"
#include "frame/status/report.h"

namespace nVDWBAI100 {

enum class tWhichValue { kActual, kDesired };

/// The one value of attributes that must agree. `*value` is written only when the status ends without an error.
template <class Attribute, class T = typename Attribute::tValue>
void getAgreedValue(const tAttributeList& entries, tAttributeID id, tWhichValue which, int32_t disagreement, T* value,
                    tStatus2& status)
{
    const auto valueOf = [&](iAttribute* entry) -> const T* {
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
    };

    if (entries.empty()) {
        if (status.isNotFatal()) {
            setStatusWithPropertyID(id, kErrorNoSuchAttribute, status);
        }
        return;
    }
    const T* first = valueOf(entries[0]);
    if (!first) {
        return;
    }
    T candidate = copyValue(*first, status);
    for (size_t i = 1; i < entries.size() && status.isNotFatal(); ++i) {
        if (const T* other = valueOf(entries[i]); other && !isSameValue(*other, candidate)) {
            setStatusWithPropertyID(id, disagreement, status);
        }
    }
    if (status.isNotFatal()) {
        *value = std::move(candidate);
    }
}

/// Answers whether the entry changed. Where an observable class is asked for, its plain class serves too.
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
template <class Attribute>
bool resetEntry(iAttribute* entry, tStatus2& status)
{
    Attribute* attribute = castToAttribute<Attribute>(entry, status);
    if constexpr (Observable<Attribute>) {
        return attribute && resetAttributeValueObservable(*attribute, status);
    } else {
        return attribute && commitAttribute(*attribute, resetAttributeValue(*attribute, status), status);
    }
}

} // namespace nVDWBAI100
