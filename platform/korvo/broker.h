// The object broker: classes by name, their instances, and casts without RTTI.
#pragma once

#include <korvo/containers.h>
#include <korvo/status.h>

namespace nVDORB100 {

using nVDMDBG100::tStatus2;

enum class tClassID : uint64_t {};

/// The same in every module: a hash of the name of the class.
template <class Class>
consteval tClassID makeClassID()
{
    uint64_t hash = 0xCBF29CE484222325;
    for (const char letter : std::string_view(__PRETTY_FUNCTION__)) {
        hash = (hash ^ static_cast<uint8_t>(letter)) * 0x100000001B3;
    }
    return tClassID{hash};
}

template <class Class>
constexpr tClassID ___classID = makeClassID<Class>();

/// `object` as a `Class`; NULL when it is NULL or no such thing.
template <class Class, class Object>
Class* classCast(Object* object)
{
    auto* target = const_cast<std::remove_const_t<Object>*>(object);
    return target ? static_cast<Class*>(target->___CPPKRLDynamicCast(___classID<std::remove_const_t<Class>>)) : nullptr;
}

/// The body of a `___CPPKRLDynamicCast` whose object answers as each of `Classes`.
template <class... Classes, class Object>
void* castAmong(Object* object, tClassID id)
{
    void* found = nullptr;
    ((found = id == ___classID<Classes> ? static_cast<Classes*>(object) : found), ...);
    return found;
}

class tClass;

class tObject : public tPlatformAllocated {
public:
    virtual void* ___CPPKRLDynamicCast(tClassID id) = 0;
    virtual const tClass* getClass(tStatus2& status) const = 0;
    virtual ~tObject() = default;
};

class tClass {
public:
    /// Answers NULL when there is no memory.
    using tFactory = tObject* (*)();

    constexpr explicit tClass(tFactory factory) : _factory(factory) {}

    static const tClass* forName(const tString& name, tStatus2& status);
    tObject* newInstance(tStatus2& status) const;
    void deleteInstance(tObject* instance, tStatus2& status) const;

private:
    tFactory _factory;
};

class iCloneable : public virtual tObject {
public:
    /// A new instance, which the caller deletes through its class; NULL on failure.
    virtual tObject* clone(tStatus2& status) const = 0;
};

class iObjectWriter;
class iObjectReader;

class iExternalizable : public virtual tObject {
public:
    virtual void writeExternal(iObjectWriter& writer, tStatus2& status) const;
    virtual void readExternal(iObjectReader& reader, tStatus2& status);
};

class iCloneableExternalizable : public virtual iCloneable, public virtual iExternalizable {};

} // namespace nVDORB100
