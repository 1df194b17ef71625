// Work on the channels that a task already has: undoing failed creations, cold-junction compensation and custom
// attributes. Every function here needs the task's lock.
#pragma once

#include <korvo/broker.h>
#include <korvo/enumerations.h>
#include <korvo/status.h>

namespace nVDMSAI100 {

class tTask;

using nVDKVXA100::tCJCSource;

/// Removes what is left of the channels named in `channelNames` whose creation failed.
void KAPIRollbackFailedChannelCreations(tTask* task, const tWideString& channelNames, tStatus2& status);

/// Gives each of `channels` the cold-junction source `source` and, for a channel source, `cjcChannel`.
void KAPISetCJCParameters(tTask* task, const tList<tWideString>& channels, tCJCSource source,
                          const tWideString& cjcChannel, tStatus2& status);

} // namespace nVDMSAI100

namespace nVDMAS100 {

using nVDMDBG100::tStatus2;

class iChannelManager : public virtual nVDORB100::tObject {
public:
    static const nVDORB100::tClass& staticGetClass();

    /// The name under which `channel` is handed to the custom-attribute writer.
    virtual void getChannelNameForCustomAttributes(const tWideString& channel, tWideString& name, tStatus2& status) = 0;
};

} // namespace nVDMAS100

namespace nVDMSEL200 {

using nVDMDBG100::tStatus2;

/// Writes an attribute that the caller names onto each channel of a list. The operations keep this order.
class iCustomAttributesWriter : public virtual nVDORB100::tObject {
public:
    static const nVDORB100::tClass& staticGetClass();

    virtual void writeBool(const tList<tWideString>& channels, const tString& attribute, uint32_t value,
                           tStatus2& status) = 0;
    virtual void writeI32(const tList<tWideString>& channels, const tString& attribute, int32_t value,
                          tStatus2& status) = 0;
    virtual void writeF64(const tList<tWideString>& channels, const tString& attribute, double value,
                          tStatus2& status) = 0;
    virtual void writeString(const tList<tWideString>& channels, const tString& attribute, const tString& value,
                             tStatus2& status) = 0;
};

} // namespace nVDMSEL200
