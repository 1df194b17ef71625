// The sizes of a task's buffers, which its reader and its writer keep.
#include "standins/korvo/attributeFunctions/typed.h"

#include <korvo/attributeFunctions.h>

using namespace nStandIn::korvo;

namespace nVDMSAI100 {
namespace {

constexpr tAttributeClass kBuffer = tAttributeClass::kBuffer;

} // namespace

void get186C(tTask* task, uint64_t& value, tStatus2& status)
{
    getAttribute(status, kBuffer, tOwner::of(task), kInputBufferSizeAttribute, value);
}
void set186C(tTask* task, uint64_t value, tStatus2& status)
{
    setAttribute(status, kBuffer, tOwner::of(task), kInputBufferSizeAttribute, value);
}
void reset186C(tTask* task, tStatus2& status)
{
    resetAttribute<uint64_t>(status, kBuffer, tOwner::of(task), kInputBufferSizeAttribute);
}

void get230A(tTask* task, uint64_t& value, tStatus2& status)
{
    getAttribute(status, kBuffer, tOwner::of(task), kInputOnboardBufferSizeAttribute, value);
}

void get186D(tTask* task, uint64_t& value, tStatus2& status)
{
    getAttribute(status, kBuffer, tOwner::of(task), kOutputBufferSizeAttribute, value);
}
void set186D(tTask* task, uint64_t value, tStatus2& status)
{
    setAttribute(status, kBuffer, tOwner::of(task), kOutputBufferSizeAttribute, value);
}
void reset186D(tTask* task, tStatus2& status)
{
    resetAttribute<uint64_t>(status, kBuffer, tOwner::of(task), kOutputBufferSizeAttribute);
}

void get230B(tTask* task, uint64_t& value, tStatus2& status)
{
    getAttribute(status, kBuffer, tOwner::of(task), kOutputOnboardBufferSizeAttribute, value);
}
void set230B(tTask* task, uint64_t value, tStatus2& status)
{
    setAttribute(status, kBuffer, tOwner::of(task), kOutputOnboardBufferSizeAttribute, value);
}
void reset230B(tTask* task, tStatus2& status)
{
    resetAttribute<uint64_t>(status, kBuffer, tOwner::of(task), kOutputOnboardBufferSizeAttribute);
}

} // namespace nVDMSAI100
