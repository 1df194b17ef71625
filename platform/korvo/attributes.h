// Attribute objects. The framework owns them; setting, committing and resetting their fields is left to its callers.
#pragma once

#include <korvo/attributeIDs.h>
#include <korvo/broker.h>

namespace nVDMEL200 {

using nVDKVXA100::tAttributeID;
using nVDMDBG100::tStatus2;

class iAttribute : public tPlatformAllocated {
public:
    virtual void* ___CPPKRLDynamicCast(nVDORB100::tClassID id) = 0;
    virtual ~iAttribute() = default;
    virtual tAttributeID getID(tStatus2& status) const = 0;
};

class iStateValidator {
public:
    virtual uint32_t isChangeBlocked(tStatus2& status) = 0;

protected:
    ~iStateValidator() = default;
};

/// A committal or a retrieval strategy.
class iAttributeStrategy {
public:
    virtual uint32_t invoke(iAttribute& attribute, tStatus2& status) = 0;

protected:
    ~iAttributeStrategy() = default;
};

template <class T>
class iCoercer {
public:
    virtual void coerce(T& value, tAttributeID id, void* context, tStatus2& status) = 0;

protected:
    ~iCoercer() = default;
};

/// Who chose an attribute's value.
enum class tValueState : uint32_t {
    kDefault = 0,
    kSetByUser = 1,
    kDerived = 2,
    kFresh = 3,
};

class tAttributeBase : public iAttribute {
public:
    explicit tAttributeBase(tAttributeID id) : ID(id) {}

    tAttributeID getID(tStatus2& /*status*/) const override { return ID; }

    /// Answers whether the commit changed anything.
    uint32_t _invokeCommittalStrategy(tStatus2& status);
    void _invokeRetrievalStrategy(tStatus2& status);
    void setStatusAndDescription(int32_t code, tStatus2& status) const;

    tAttributeID ID;
    iStateValidator* stateValidator = nullptr;
    iAttributeStrategy* committalStrategy = nullptr; ///< may be NULL
    iAttributeStrategy* retrievalStrategy = nullptr; ///< may be NULL
    uint32_t flag = 0;
    tValueState state = tValueState::kFresh;
};

// How a value is saved. Attributes of one value type that differ in this are of different classes.
struct tAttributeSerializationStrategy;
struct tChannelNameAttributeSerializationStrategy;
struct tScaleNameAttributeSerializationStrategy;

template <class T, class Strategy>
class tAttribute : public tAttributeBase {
public:
    using tValue = T;
    using tPlain = tAttribute;

    using tAttributeBase::tAttributeBase;

    void* ___CPPKRLDynamicCast(nVDORB100::tClassID id) override { return nVDORB100::castAmong<tAttribute>(this, id); }

    T defaultValue{};
    T desiredValue{};
    T actualValue{};                ///< the desired value after coercion
    iCoercer<T>* coercer = nullptr; ///< may be NULL
    void* coercionContext = nullptr;
};

class iAttributeObserver {
public:
    virtual void notify(const iAttribute& before, iAttribute& attribute, tStatus2& status) = 0;

protected:
    ~iAttributeObserver() = default;
};

template <class T, class Strategy>
class tAttributeObservable : public tAttribute<T, Strategy> {
public:
    using tAttribute<T, Strategy>::tAttribute;

    void* ___CPPKRLDynamicCast(nVDORB100::tClassID id) override
    {
        return nVDORB100::castAmong<tAttributeObservable, tAttribute<T, Strategy>>(this, id);
    }

    iAttributeObserver* observer = nullptr; ///< may be NULL
};

template <class T>
using tAttributeOf = tAttribute<T, tAttributeSerializationStrategy>;
template <class T>
using tObservableOf = tAttributeObservable<T, tAttributeSerializationStrategy>;

} // namespace nVDMEL200

namespace nVDMEL200 {

/// What the framework keeps of a change to several attributes, so that it can tell their owners once it is over.
class iAttributeTransaction {
protected:
    ~iAttributeTransaction() = default;
};

} // namespace nVDMEL200

namespace nVDMSAI100 {

class tTask;

using tAttributeList = tList<nVDMEL200::iAttribute*>;
using tAttributeTransactionList = tVector<nVDMEL200::iAttributeTransaction*>;

// All of these need the task's lock.

void verifyAttributes(tTask& task, tStatus2& status);
/// Acts even when the status holds an error.
void setAttributeStateNotVerified(tTask& task, tStatus2& status);

// These append the attributes of one ID in the timing objects that `names` reach: in all, or only in the masters.
void getTimingAttributePtrList(tTask& task, const tList<tWideString>& names, nVDKVXA100::tAttributeID id,
                               tAttributeList& attributes, tStatus2& status);
void getClockMasterTimingAttributePtrList(tTask& task, const tList<tWideString>& names, nVDKVXA100::tAttributeID id,
                                          tAttributeList& attributes, tStatus2& status);
void getTriggerMasterTimingAttributePtrList(tTask& task, const tList<tWideString>& names, nVDKVXA100::tAttributeID id,
                                            tAttributeList& attributes, tStatus2& status);

// The attribute of one ID in each of the named channels, in their order; an empty list names all of the task's
// channels. The second form also hands out the transactions that a change of them runs in.
void getChannelAttributeList(tTask& task, nVDKVXA100::tAttributeID id, const tList<tWideString>& channels,
                             tAttributeList& attributes, tStatus2& status);
void getChannelAttributeList(tTask& task, nVDKVXA100::tAttributeID id, const tList<tWideString>& channels,
                             tAttributeList& attributes, tAttributeTransactionList& transactions, tStatus2& status);
void beginAttributeTransaction(tAttributeTransactionList& transactions, nVDKVXA100::tAttributeID id, tStatus2& status);
/// Ends them with the outcome in `status`, which it may change.
void endAttributeTransaction(tAttributeTransactionList& transactions, nVDKVXA100::tAttributeID id, tStatus2& status);
/// Names the channel of the attribute at `index` of what `getChannelAttributeList` answered.
void getChannelAttributeErrorContext(tTask& task, nVDKVXA100::tAttributeID id, const tList<tWideString>& channels,
                                     uint32_t index, tWideString& context, tStatus2& status);

/// The attribute of one ID in each of the task's devices. An entry may be NULL.
void getDeviceAttributePtrVtr(tTask& task, nVDKVXA100::tAttributeID id, tVector<nVDMEL200::iAttribute*>& attributes,
                              tStatus2& status);
/// The one attribute that stands for the named devices together; NULL when there is none.
nVDMEL200::iAttribute* getDeviceMultiAttributePtr(tTask& task, const tList<tWideString>& devices,
                                                  nVDKVXA100::tAttributeID id, tStatus2& status);
/// The attribute of one ID in each of the named devices, in their order.
void getDeviceMultiAttributeList(tTask& task, nVDKVXA100::tAttributeID id, const tList<tWideString>& devices,
                                 tAttributeList& attributes, tStatus2& status);
/// Names the device of the attribute at `index` of what `getDeviceMultiAttributeList` answered.
void getDeviceMultiAttributeErrorContext(tTask& task, nVDKVXA100::tAttributeID id, const tList<tWideString>& devices,
                                         uint32_t index, tWideString& context, tStatus2& status);

// The attribute of the task's reader or writer; NULL when it has none of that ID.
nVDMEL200::iAttribute* getReadAttributePtr(tTask& task, nVDKVXA100::tAttributeID id, tStatus2& status);
nVDMEL200::iAttribute* getWriteAttributePtr(tTask& task, nVDKVXA100::tAttributeID id, tStatus2& status);

} // namespace nVDMSAI100
