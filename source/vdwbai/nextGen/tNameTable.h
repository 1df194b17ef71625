#pragma once

#include "frame/status/status.h"
#include "frame/text/caseInsensitive.h"

#include <korvo/containers.h>

namespace nVDWBAI100 {

/// A hash table of records by name, whatever its case. Callers see the order of its buckets.
template <class Record>
class tNameTable {
public:
    tNameTable() = default;
    tNameTable(const tNameTable&) = delete;
    tNameTable& operator=(const tNameTable&) = delete;

    ~tNameTable()
    {
        for (tNode*& chain : _buckets) {
            while (chain) {
                delete std::exchange(chain, chain->next);
            }
        }
    }

    bool empty() const { return _count == 0; }

    Record* find(std::u16string_view name)
    {
        tNode* node = empty() ? nullptr : linkTo(name);
        return node ? &node->record : nullptr;
    }

    /// The record of that name, which is made if there is none. NULL when the status ends in error.
    Record* insert(std::u16string_view name, tStatus2& status, tWhere where = tWhere::current())
    {
        if (status.isFatal()) {
            return nullptr;
        }
        if (Record* record = find(name)) {
            return record;
        }
        tWideString key(name);
        tNode* node = !key.allocationFailed() && makeRoom() ? new tNode(std::move(key)) : nullptr;
        if (!require(node != nullptr, kErrorMemoryFull, status, where)) {
            return nullptr;
        }
        link(node, _buckets);
        ++_count;
        return &node->record;
    }

    /// The name must be in the table.
    void erase(std::u16string_view name)
    {
        tNode*& place = linkTo(name);
        delete std::exchange(place, place->next);
        --_count;
    }

    /// Calls `visit(name, record)`, bucket by bucket.
    template <class Visit>
    void forEach(Visit visit) const
    {
        for (const tNode* node : _buckets) {
            for (; node; node = node->next) {
                visit(node->name.view(), node->record);
            }
        }
    }

private:
    struct tNode : tPlatformAllocated {
        explicit tNode(tWideString key) : name(std::move(key)) {}

        tNode* next = nullptr;
        tWideString name;
        Record record;
    };

    static constexpr uint32_t kBucketCounts[] = {
        193,      389,       769,       1543,      3079,      6151,       12289,      24593,      49157,
        98317,    196613,    393241,    786433,    1572869,   3145739,    6291469,    12582917,   25165843,
        50331653, 100663319, 201326611, 402653189, 805306457, 1610612741, 3221225473, 4294967291,
    };

    static tNode*& bucketOf(std::u16string_view name, tVector<tNode*>& buckets)
    {
        return buckets[hashCaseInsensitive(name) % buckets.size()];
    }

    static void link(tNode* node, tVector<tNode*>& buckets)
    {
        node->next = std::exchange(bucketOf(node->name, buckets), node);
    }

    /// The link that points to the name's node, or the NULL at the end of its chain.
    tNode*& linkTo(std::u16string_view name)
    {
        tNode** place = &bucketOf(name, _buckets);
        while (*place && compareCaseInsensitive((*place)->name, name) != 0) {
            place = &(*place)->next;
        }
        return *place;
    }

    /// Keeps at least a bucket to a record. A table that is never used gets none.
    bool makeRoom()
    {
        if (_count < _buckets.size()) {
            return true;
        }
        const uint32_t* size = std::ranges::upper_bound(kBucketCounts, _count);
        tVector<tNode*> buckets;
        if (size == std::end(kBucketCounts) || !buckets.resize(*size)) {
            return false;
        }
        for (tNode*& chain : _buckets) {
            while (chain) {
                link(std::exchange(chain, chain->next), buckets);
            }
        }
        _buckets = std::move(buckets);
        return true;
    }

    tVector<tNode*> _buckets;
    size_t _count = 0;
};

} // namespace nVDWBAI100
