// The procedures of Brix modules pass what they are given, test none of it, and return the framework's code.
#include "calibration/procedureCase.h"

namespace nTest {
namespace {

class BrixProcedures : public LibraryTest {
protected:
    BrixProcedures() { EXPECT_EQ(KrvInitExtCal("Dev1"_h, nullptr, &calHandle, nullptr), 0); }

    uint32_t calHandle = 0;
    HostText error{"old"};
};

TEST_F(BrixProcedures, NoChannelsAndNoGainArePassedOn)
{
    watch();
    EXPECT_EQ(KrvBrix3510CalSetup(calHandle, nullptr, 0.0, error), 0);
    EXPECT_THAT(korvo::journal().take(),
                ElementsAre("brixAIChanGainCalSetup(" + describe(calHandle) + R"(, "", 0, 13593))"));
    EXPECT_EQ(tracedCall(), "KrvBrix3510CalSetup(calHandle:1=" + describe(calHandle) +
                                R"(, physicalChannelNames:110="", gain:19=0))" + kTracedSuccess);
}

TEST_F(BrixProcedures, AnAdjustmentReturnsTheFrameworksCode)
{
    watch();
    for (const int32_t code : {-200077, 200012}) {
        SCOPED_TRACE(code);
        korvo::journal().script("brixAIChanFreqCalAdjust", code);
        HostText text("old");
        EXPECT_EQ(KrvBrix3526CalAdjust(calHandle, 1, 2, text), code);
        if (code < 0) {
            EXPECT_THAT(text.text(), StartsWith("Error -200077"));
        } else {
            EXPECT_EQ(text.text(), "old");
        }
        EXPECT_THAT(tracedCall(), EndsWith(") = " + std::to_string(code)));
    }
}

} // namespace
} // namespace nTest
