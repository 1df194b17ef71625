#include "timing/kernelStatusReader.h"

#include "timing/tArrayReader.h"

namespace nVDWBAI100 {
namespace {

using tStatusReader = nVDQXSL100::tVirtualDataReader<nVDQXSL100::tDataReader<nVDQXSL100::tArrayReader<uint8_t>>>;

/// The kernel's own result code says nothing about this library, and its record says so.
void recordResultCode(int32_t code, tStatus2& status)
{
    constexpr const char* kComponent = "vdwbai_nr_utf8 proxy";
    constexpr const char* kExplanation =
        "This is NOT an error in vdwbai_nr_utf8. See vdqxsl/tStatus2KernelProxyWrapper for information";
    constexpr uint32_t kLine = 363;

    if (mergeRuleAccepts(status.getCode(), code)) {
        status._allocateImplementationObject(code, kComponent, kExplanation, kLine, nullptr);
    }
}

/// A status word carries a code alone: where the reader found it is known here, and where the framework did is not.
void recordWord(int32_t word, const tStatusReader& reader, tStatus2& status)
{
    if (!mergeRuleAccepts(status.getCode(), word)) {
        return;
    }
    if (reader.reader().hasRecorded(word)) {
        setStatus(status, word, reader.reader().recordedAt());
    } else {
        setBareCode(status, word);
    }
}

void readReportedStatus(const KernelStatusReply& reply, tStatus2& status)
{
    tStatusReader reader(reply.status, uint32_t{sizeof reply.status});
    int32_t word = status.getCode();
    tStatus2 reported;
    {
        nVDORB100::tObjectReader objects(reader, &word);
        reported.readExternal(objects, &word);
    }
    recordWord(word, reader, status);
    if (reported.getCode() != 0) {
        mergeStatus(status, reported);
    }
}

} // namespace

void waitThroughKernelProxy(iKernelProxy& proxy, const uint32_t* timeout, KernelWaitResult& result, tStatus2& status)
{
    if (!requirePointer(timeout, status)) {
        return;
    }
    // Zeroed, so that a status that the kernel leaves short reads as a cut one and never as what the stack held.
    KernelStatusReply reply{};
    int32_t resultCode = 0;
    tKernelWaitParameters parameters{timeout, uint32_t{sizeof *timeout}, &reply, uint32_t{sizeof reply}, &resultCode};

    int32_t word = status.getCode();
    proxy.call(&parameters, kKernelWaitFunction, &result, uint32_t{sizeof result}, nullptr, 0, 0, &word);
    setBareCode(status, word);
    if (status.isFatal()) {
        return;
    }
    if (reply.present != 0) {
        readReportedStatus(reply, status);
    } else if (resultCode != 0) {
        recordResultCode(resultCode, status);
    }
}

} // namespace nVDWBAI100
