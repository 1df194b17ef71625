// Tasks live in a fixed array of slots, so that a task pointer can be judged by its address alone: without a lock,
// and without touching a task that is gone.
#include "standins/korvo/tasks/task.h"

#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(address, size)
#define ASAN_UNPOISON_MEMORY_REGION(address, size)
#endif

using namespace nStandIn;
using namespace nStandIn::korvo;

namespace {

struct tTaskMutex : tMutexWrapper {
    void addReference() { ++_references; }
    bool isReferenced() const { return _references != 0; }
    bool isLocked() const { return _contenders != 0; }
    bool isContended() const { return _contenders > 1; }

    // The event: each signal lets one waiter through.
    std::mutex eventMutex;
    std::condition_variable event;
    int signals = 0;
};

struct alignas(128) tSlot {
    tSimulatedTask& task() { return *std::launder(reinterpret_cast<tSimulatedTask*>(storage)); }

    alignas(tSimulatedTask) std::byte storage[sizeof(tSimulatedTask)];
    tTaskMutex mutex;
    std::atomic<bool> isAlive = false;
    bool holdsTask = false; ///< also a destroyed one that is still referenced
};

constexpr size_t kSlotCount = 256;

/// Never freed, because a thread may still be in a call when the process ends.
const std::span<tSlot, kSlotCount> slots(new tSlot[kSlotCount], kSlotCount);

std::mutex poolMutex; ///< for making and destroying only
size_t tasksMade = 0;
size_t namesMade = 0;

tSlot* slotOf(const tTask* task)
{
    const uintptr_t offset = reinterpret_cast<uintptr_t>(task) - reinterpret_cast<uintptr_t>(slots.data());
    return offset < slots.size_bytes() && offset % sizeof(tSlot) == 0 ? &slots[offset / sizeof(tSlot)] : nullptr;
}

/// Frees the destroyed tasks that nobody refers to any more, and answers how many tasks are left.
int reap()
{
    int left = 0;
    for (tSlot& slot : slots) {
        if (slot.holdsTask && !slot.isAlive && !slot.mutex.isReferenced()) {
            std::destroy_at(&slot.task());
            ASAN_POISON_MEMORY_REGION(slot.storage, sizeof slot.storage);
            slot.holdsTask = false;
        }
        left += slot.holdsTask ? 1 : 0;
    }
    return left;
}

void retire(tSlot& slot)
{
    if (slot.isAlive.exchange(false)) {
        slot.task().isDestroyed = true;
        slot.task().events.clear();
        slot.task().retreat(nVDMAS100::tTaskState::kUnverified, nVDMAS100::tRuntimeState::kAborted);
    }
}

} // namespace

namespace nStandIn::korvo {

tTaskUse newTask(std::u16string_view name, tStatus2& status)
{
    const std::lock_guard guard(poolMutex);
    const std::u16string taskName = name.empty() ? toUtf16("unnamed-" + describe(++namesMade)) : std::u16string(name);
    if (std::ranges::any_of(slots,
                            [&](tSlot& slot) { return slot.isAlive && isSameName(slot.task().name, taskName); })) {
        reportName(status, kErrorTaskNameInUse, taskName);
    }
    if (!expect(reap() < static_cast<int>(kSlotCount), kErrorTooManyTasks, status)) {
        return {nullptr, status};
    }

    // The slots are taken in turn, so that the address of a destroyed task stays dead for a long while.
    while (slots[tasksMade % kSlotCount].holdsTask) {
        ++tasksMade;
    }
    tSlot& slot = slots[tasksMade++ % kSlotCount];
    ASAN_UNPOISON_MEMORY_REGION(slot.storage, sizeof slot.storage);
    tTask* task = new (slot.storage) tSimulatedTask(taskName);
    slot.holdsTask = true;
    slot.isAlive = true;
    return {task, status};
}

void destroyTask(tTask* task)
{
    const std::lock_guard guard(poolMutex);
    retire(*slotOf(task));
    reap();
}

void resetTasks()
{
    const std::lock_guard guard(poolMutex);
    std::ranges::for_each(slots, retire);
    reap();
    namesMade = 0;
}

int liveTasks()
{
    const std::lock_guard guard(poolMutex);
    return reap();
}

bool isLocked(tTask* task)
{
    return slotOf(task) && slotOf(task)->mutex.isLocked();
}

bool isAnyTaskLocked()
{
    return std::ranges::any_of(slots, [](const tSlot& slot) { return slot.mutex.isLocked(); });
}

bool isReferenced(tTask* task)
{
    return slotOf(task) && slotOf(task)->mutex.isReferenced();
}

bool isContended(tTask* task)
{
    return slotOf(task) && slotOf(task)->mutex.isContended();
}

} // namespace nStandIn::korvo

namespace nVDMSAI100 {

tTaskSyncManager tTaskSyncManager::_instance;

tMutexWrapper* tTaskSyncManager::getTaskMutex(tTask* task, tStatus2& status)
{
    tSlot* slot = slotOf(task);
    if (!expect(slot != nullptr, kErrorNoTask, status)) {
        return nullptr;
    }
    // The reference comes first: a task that is alive after that cannot be reaped.
    slot->mutex.addReference();
    if (!expect(slot->isAlive, kErrorNoTask, status)) {
        slot->mutex.dropReference();
        return nullptr;
    }
    return &slot->mutex;
}

void tTaskSyncManager::getTaskName(tTask* task, tWideString& name, tStatus2& status)
{
    if (const tTaskUse use(task, status); use && enter(status)) {
        deliver(use->name, name, status);
    }
}

void tMutexWrapper::waitForEvent()
{
    auto& self = static_cast<tTaskMutex&>(*this);
    std::unique_lock lock(self.eventMutex);
    self.event.wait(lock, [&] { return self.signals > 0; });
    --self.signals;
}

void tMutexWrapper::signalEvent()
{
    auto& self = static_cast<tTaskMutex&>(*this);
    const std::lock_guard guard(self.eventMutex);
    ++self.signals;
    self.event.notify_one();
}

} // namespace nVDMSAI100
