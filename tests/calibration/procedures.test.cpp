// Every procedure of the device families, in one table: each hands its own distinct values to its framework function
// in the order that the function takes them, and traces them under their names in the order of its trace.
#include "calibration/procedures/adjustments.h"
#include "calibration/procedures/brix.h"
#include "calibration/procedures/generic.h"
#include "calibration/procedures/rowanAndFieldNode.h"
#include "calibration/procedures/sessionSettings.h"
#include "calibration/procedures/sonic.h"
#include "calibration/procedures/strata.h"

namespace nTest {
namespace {

std::string withHandle(std::string text, uint32_t calHandle)
{
    for (size_t at = text.find("{h}"); at != std::string::npos; at = text.find("{h}", at)) {
        text.replace(at, 3, describe(calHandle));
    }
    return text;
}

std::vector<ProcedureCase> allProcedures()
{
    std::vector<ProcedureCase> cases;
    for (auto family : {adjustmentProcedures, sonicProcedures, strataProcedures, sessionSettingProcedures,
                        rowanAndFieldNodeProcedures, genericProcedures, brixProcedures}) {
        std::ranges::move(family(), std::back_inserter(cases));
    }
    return cases;
}

class Procedures : public LibraryTest {
protected:
    Procedures() { EXPECT_EQ(KrvInitExtCal("Dev1"_h, nullptr, &calHandle, nullptr), 0); }

    uint32_t calHandle = 0;
    HostText error{"old"};
};

TEST_F(Procedures, EachPassesItsValuesInOrderAndTracesThemByName)
{
    watch();
    for (const ProcedureCase& procedure : allProcedures()) {
        const std::string traced = withHandle(procedure.traced, calHandle);
        SCOPED_TRACE(traced);
        const int32_t code = procedure.call(calHandle, error);
        EXPECT_EQ(code, 0);
        EXPECT_THAT(korvo::journal().take(), ElementsAre(withHandle(procedure.journaled, calHandle)));
        // A row that shows no outputs, nor the code that follows them, leaves them to the tests of its family.
        if (traced.find(" -> (") == std::string::npos && !traced.ends_with(" = 0")) {
            EXPECT_THAT(tracedCall(), StartsWith(traced + " -> ("));
        } else {
            EXPECT_EQ(tracedCall(), traced);
        }
    }
    EXPECT_EQ(error.text(), "old");
}

TEST_F(Procedures, EachRefusesAClosedSession)
{
    ASSERT_EQ(KrvCloseExtCal(calHandle, tEndCalAction::kCancel, nullptr), 0);
    korvo::journal().start();
    for (const ProcedureCase& procedure : allProcedures()) {
        SCOPED_TRACE(procedure.traced);
        HostText text;
        EXPECT_EQ(procedure.call(calHandle, text), korvo::nCalibration::kErrorUnknownCalibration);
        EXPECT_THAT(text.text(), StartsWith("Error -290301"));
    }
}

} // namespace
} // namespace nTest
