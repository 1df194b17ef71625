// The framework's helpers behind an attribute, as a test scripts them.
#pragma once

#include "attributes/tAttribute.h"
#include "support/fixture.h"

namespace nTest {

struct Validator final : nVDMEL200::iStateValidator {
    uint32_t isChangeBlocked(tStatus2& /*status*/) override { return blocks; }

    bool blocks = false;
};

/// A committal or retrieval strategy, or an observer.
struct Step final : nVDMEL200::iAttributeStrategy, nVDMEL200::iAttributeObserver {
    uint32_t invoke(iAttribute& /*attribute*/, tStatus2& status) override
    {
        ++calls;
        setStatus(status, code);
        return answer;
    }

    void notify(const iAttribute& before, iAttribute& attribute, tStatus2& status) override
    {
        inspect(before);
        invoke(attribute, status);
    }

    int calls = 0;
    int32_t code = 0;
    uint32_t answer = 1;
    std::function<void(const iAttribute&)> inspect = [](const iAttribute&) {};
};

/// An attribute with the ID 0x1234 whose default is in force.
template <class Class>
struct TestAttribute : Class {
    explicit TestAttribute(const typename Class::tValue& value = {}) : Class(tAttributeID{0x1234})
    {
        this->stateValidator = &validator;
        this->state = tValueState::kDefault;
        this->flag = 9;
        this->defaultValue = this->desiredValue = this->actualValue = value;
    }

    Validator validator;
};

/// State, flag, desired and actual value.
template <class Attribute>
std::string fieldsOf(const Attribute& attribute)
{
    return describe(attribute.state) + ' ' + describe(attribute.flag) + ' ' + describe(attribute.desiredValue) + ' ' +
           describe(attribute.actualValue);
}

inline tVector<tWideString> textsOf(std::initializer_list<const char16_t*> texts)
{
    tVector<tWideString> vector;
    std::ranges::for_each(texts, [&](const char16_t* text) { vector.push_back(tWideString(text)); });
    return vector;
}

} // namespace nTest
