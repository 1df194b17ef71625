#include "storage/road.h"
#include "support/fixture.h"

namespace nTest {
namespace {

/// Stands for a writer: it keeps the code of the status that it is given and the GUIDs that reach it.
struct Recipient {
    void set(const tSSGUID& object, tAttributeID /*id*/, const tSSGUID& value, tStatus2& status)
    {
        calls.push_back(status.getCode());
        objects = {describe(object), describe(value)};
    }

    std::vector<int32_t> calls;
    std::vector<std::string> objects;
};

using StorageRoad = LibraryTest;

TEST_F(StorageRoad, CallsTheFrameworkWithTheStatusThatAFailedConversionLeft)
{
    const std::string guid = "0123abcd-0000-1111-2222-333344445555";
    const struct {
        std::string object;
        std::string value;
        int32_t code;
        std::vector<std::string> objects;
    } cases[] = {
        {guid, guid, 0, {guid, guid}},
        {"x", guid, -52005, {"00000000-0000-0000-0000-000000000000", "00000000-0000-0000-0000-000000000000"}},
        {guid, "x", -52005, {guid, "00000000-0000-0000-0000-000000000000"}},
    };
    for (const auto& [object, value, code, objects] : cases) {
        tStatus2 status;
        Recipient recipient;
        const HostText objectText(object);
        const HostText valueText(value);
        GuidText objectGuid{objectText};
        tAttributeID id{1};
        GuidValue valueGuid{valueText};
        nStorageRoad::call(status, NoAnswer{}, &Recipient::set, recipient, objectGuid, id, valueGuid);
        EXPECT_THAT(recipient.calls, ElementsAre(code)) << object << " " << value;
        EXPECT_EQ(recipient.objects, objects);
    }
}

} // namespace
} // namespace nTest
