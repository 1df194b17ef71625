// String packs, and the reporter that turns a status into text with one of them.
#pragma once

#include <korvo/broker.h>

namespace nVDLEXI100 {

using nVDMDBG100::tStatus2;

/// A string pack: the texts of one language.
class iStringResource : public virtual nVDORB100::tObject {
public:
    virtual void getString(uint32_t table, uint32_t id, tStatus2& status, tWideString& text) = 0;
};

class tErrorReporter {
public:
    /// The name must outlive the reporter.
    explicit tErrorReporter(const tString& stringPackClass);

    void setDebugMode(uint32_t mode);
    /// `taskName` may be NULL. A report that could not be allocated leaves its mark on `text`.
    void createErrorReport(const tStatus2& status, const tWideString* taskName, tWideString& text) const;

private:
    const tString& _stringPackClass;
    uint32_t _debugMode = 1;
};

} // namespace nVDLEXI100

namespace nVDMSAI100 {

/// Answers the framework's requests for a text in the user's language.
class iLocalizedStringResourceCallback : public tPlatformAllocated {
public:
    virtual ~iLocalizedStringResourceCallback() = default;
    virtual void getLocalizedString(uint32_t id, tWideString& text, tStatus2& status) = 0;
};

} // namespace nVDMSAI100
