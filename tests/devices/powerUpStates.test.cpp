/*
 * Calls the exports that set and read power-up states and checks them from three sides: the code
 * and arrays that the caller gets, the line traced for the call, and the framework calls in the
 * journal. A read is compared with what earlier sets in the same test stored. watch() or
 * journal().start() comes before the first checked call. tracedCall(), peek().take() and
 * journal().take() remove what they return, so the trace of an unchecked call has to be dropped
 * before the next trace is compared.
 */
#include "support/fixture.h"

#include <vdwbai/deviceConfiguration.h>

namespace nTest {
namespace {

// Each test gets its own error text "old", so that a success can be seen to leave the caller's
// text alone and a failure to replace it.
class PowerUpStates : public LibraryTest {
protected:
    HostText error{"old"};
};

/// The names of a list traced under `name`: its size, then at most five elements.
std::string tracedTexts(const std::string& name, const std::vector<std::string>& texts)
{
    // The size is the full one even when the names below it are cut: eleven names give "size:3=11"
    // and five entries.
    std::string entries = name + ".size:3=" + describe(texts.size());
    for (size_t i = 0; i < std::min<size_t>(texts.size(), 5); ++i) {
        // The index counts towards the 31 characters that an element's name may have.
        // "commaDelimitedPhysChanArray" has 27, so "[0]" still fits, while a name of 34 loses its
        // last three characters and the whole index.
        entries += ", " + (name + '[' + describe(i) + ']').substr(0, 31) + ":110=\"" + texts[i] + '"';
    }
    return entries;
}

// States are stored under a target, a device and a kind of state, and a read must find just its
// own entry.
TEST_F(PowerUpStates, OfDigitalLinesAreKeptPerTargetAndDeviceAndReadBack)
{
    HostText device(" Dev1\t"), lab("\tlab "), empty(nullptr);
    const HostTexts lines({" Dev1/port0/line0 ", "Dev1/port0/line1"});
    const HostNumbers<int32_t> states({1, 0});
    watch();
    EXPECT_EQ(KrvSetPowerUpStatesDigital(device.variable(), lines.variable(), states.variable(), error.variable()), 0);
    EXPECT_EQ(tracedCall(), "KrvSetPowerUpStatesDigital(deviceID:110=\" Dev1\t\", " +
                                tracedTexts("commaDelimitedPhysChanArray", {" Dev1/port0/line0 ", "Dev1/port0/line1"}) +
                                ", powerUpStatesValue.size:3=2, powerUpStatesValue:4=[1, 0]) -> "
                                "(extendedErrorInfoHdlPtr:110=\"old\") = 0");
    // This 5 goes to the states of "lab", and the 1 below to its pull-ups for the same line, so a
    // read that mixes up the two kinds returns the wrong number.
    const HostNumbers<int32_t> pulls({5});
    const HostTexts line({"Dev1/port0/line1"});
    EXPECT_EQ(KrvSetRemotePowerUpStatesDigital(lab, device.variable(), line.variable(), pulls.variable(), nullptr), 0);
    const HostNumbers<int32_t> pullUp({1});
    EXPECT_EQ(
        KrvSetPowerUpStatesDigitalPullUpPullDown(lab, device.variable(), line.variable(), pullUp.variable(), nullptr),
        0);
    (void)peek().take();
    // The device arrives as "Dev1" and the target as "lab", both trimmed, yet " Dev1/port0/line0 "
    // keeps its spaces. The export without a target passes none on.
    EXPECT_THAT(
        korvo::journal().take("KAPI"),
        ElementsAre(R"(KAPISetPowerUpStatesDigital("Dev1", [" Dev1/port0/line0 ", "Dev1/port0/line1"], [1, 0]))",
                    R"(KAPISetPowerUpStatesDigital("lab", "Dev1", ["Dev1/port0/line1"], [5]))",
                    R"(KAPISetPullUpPullDownDigital("lab", "Dev1", ["Dev1/port0/line1"], [1]))"));

    // This machine is the empty target, whichever export names it.
    HostTexts names({"stale"});
    // Three old values stand against two stored states, so the read must shorten the array to [1,
    // 0] as well as overwrite it.
    HostNumbers<int32_t> values({7, 7, 7});
    EXPECT_EQ(KrvGetRemotePowerUpStatesDigital(empty, device.variable(), names.variable(), values.variable(),
                                               error.variable()),
              0);
    EXPECT_EQ(names.texts(), (std::vector<std::string>{" Dev1/port0/line0 ", "Dev1/port0/line1"}));
    EXPECT_EQ(values.values(), (std::vector<int32_t>{1, 0}));
    // Outputs are traced after the arrow with their new contents. The literal holds a real tab
    // after Dev1, because a raw string does not turn \t into one; spaces in its place would break
    // the comparison.
    EXPECT_EQ(tracedCall(),
              R"(KrvGetRemotePowerUpStatesDigital(targetMachine:110="", deviceID:110=" Dev1	") -> ()" +
                  tracedTexts("physChanNamesArrayOut", names.texts()) +
                  ", powerUpStateValueArrayOut.size:3=2, powerUpStateValueArrayOut:4=[1, 0], "
                  "extendedErrorInfoHdlPtr:110=\"old\") = 0");

    // The pack takes zero or one argument before the device, so one helper serves exports with and
    // without a target. It reuses names and values between reads, and each result thus also shows
    // that the contents of the read before are gone.
    const auto readBack = [&](auto* get, auto... place) {
        EXPECT_EQ(get(place..., device.variable(), names.variable(), values.variable(), nullptr), 0);
        return std::pair{names.texts(), values.values()};
    };
    using tStates = std::pair<std::vector<std::string>, std::vector<int32_t>>;
    EXPECT_EQ(readBack(KrvGetPowerUpStatesDigital), tStates({" Dev1/port0/line0 ", "Dev1/port0/line1"}, {1, 0}));
    EXPECT_EQ(readBack(KrvGetRemotePowerUpStatesDigital, HostStringInput(lab)), tStates({"Dev1/port0/line1"}, {5}));
    EXPECT_EQ(readBack(KrvGetPowerUpStatesDigitalPullUpPullDown, HostStringInput(lab)),
              tStates({"Dev1/port0/line1"}, {1}));
    // Pull-ups were set only on "lab". The empty target has states for Dev1 but no pull-ups, so
    // the read succeeds and empties both arrays.
    EXPECT_EQ(readBack(KrvGetPowerUpStatesDigitalPullUpPullDown, HostStringInput(empty)), tStates());
    // The first set and the first read were given this handle, and both succeeded without changing
    // its text.
    EXPECT_EQ(error.text(), "old");
}

// Eleven entries exceed both limits of the trace. Only the traced line is cut; the read gives the
// caller all eleven back.
TEST_F(PowerUpStates, OfDigitalLinesTraceFiveNamesAndEightValues)
{
    std::vector<std::string> lines;
    std::vector<int32_t> states;
    for (int32_t i = 0; i < 11; ++i) {
        lines.push_back("Dev1/port0/line" + describe(i));
        // The values run from 100 to 110, so the eight that the trace shows end at 107.
        states.push_back(100 + i);
    }
    HostText device("Dev1");
    const HostTexts given(lines);
    const HostNumbers<int32_t> values(states);
    watch();
    EXPECT_EQ(KrvSetPowerUpStatesDigital(device.variable(), given.variable(), values.variable(), nullptr), 0);
    const std::string traced =
        "powerUpStatesValue.size:3=11, powerUpStatesValue:4=[100, 101, 102, 103, 104, 105, 106, 107]";
    EXPECT_THAT(tracedCall(), HasSubstr(tracedTexts("commaDelimitedPhysChanArray", lines) + ", " + traced + ") -> "));

    HostTexts names;
    HostNumbers<int32_t> read;
    EXPECT_EQ(KrvGetPowerUpStatesDigital(device.variable(), names.variable(), read.variable(), nullptr), 0);
    EXPECT_EQ(names.texts(), lines);
    EXPECT_EQ(read.values(), states);
    // No error handle was given, and the trace shows that as an empty text instead of leaving the
    // entry out.
    EXPECT_THAT(tracedCall(), HasSubstr(" -> (" + tracedTexts("physChanNamesArrayOut", lines) +
                                        ", powerUpStateValueArrayOut.size:3=11, powerUpStateValueArrayOut:4=[100, 101, "
                                        "102, 103, 104, 105, 106, 107], extendedErrorInfoHdlPtr:110=\"\") = 0"));
}

// Without a list of lines a set does nothing and still returns 0: the framework is not called, and
// the trace leaves the list out but shows the values that came with it.
TEST_F(PowerUpStates, OfDigitalLinesAreNotSetWithoutTheirList)
{
    HostText device("Dev1");
    const HostNumbers<int32_t> values({1, 2, 3});
    const HostStringArrayInput noList = nullptr;
    watch();
    // A caller can omit the list in two ways: with no pointer at all, or with a pointer to a
    // variable that holds null. Both must give the same result.
    for (const HostStringArrayInput* lines : {static_cast<const HostStringArrayInput*>(nullptr), &noList}) {
        EXPECT_EQ(KrvSetPowerUpStatesDigital(device.variable(), lines, values.variable(), error.variable()), 0);
        EXPECT_EQ(tracedCall(), R"(KrvSetPowerUpStatesDigital(deviceID:110="Dev1", powerUpStatesValue.size:3=3, )"
                                R"(powerUpStatesValue:4=[1, 2, 3]) -> (extendedErrorInfoHdlPtr:110="old") = 0)");
        // The pull-up export must do the same. Its trace is dropped afterwards, so that
        // tracedCall() in the next round returns the line of that round's own set.
        EXPECT_EQ(
            KrvSetPowerUpStatesDigitalPullUpPullDown(nullptr, device.variable(), lines, values.variable(), nullptr), 0);
        (void)tracedCall();
    }
    EXPECT_THAT(korvo::journal().take("KAPI"), IsEmpty());
}

// The device and target names are converted even when the list is missing, so a failed allocation
// is reported although the set would have had nothing to do.
TEST_F(PowerUpStates, OfDigitalLinesWithoutTheirListStillFailForANameThatCannotBeHeld)
{
    HostText device("Dev1"), lab("lab");
    const HostNumbers<int32_t> values({1});
    const std::function<int32_t()> sets[] = {
        [&] { return KrvSetPowerUpStatesDigital(device.variable(), nullptr, values.variable(), error.variable()); },
        [&] {
            return KrvSetRemotePowerUpStatesDigital(lab, device.variable(), nullptr, values.variable(),
                                                    error.variable());
        },
        [&] {
            return KrvSetPowerUpStatesDigitalPullUpPullDown(lab, device.variable(), nullptr, values.variable(),
                                                            error.variable());
        },
    };
    // The journal must be running before the sets, or the empty result at the end would prove
    // nothing.
    korvo::journal().start();
    for (const auto& set : sets) {
        int32_t code = 0;
        // The set runs again for each allocation that is made to fail, and the second lambda
        // checks the code that this run left behind.
        failEachAllocation(
            korvo::allocations(), [&] { code = set(); },
            [&] {
                EXPECT_EQ(code, -50352);
                EXPECT_THAT(error.text(), StartsWith("Error -50352"));
            });
    }
    // Neither a failed conversion nor a missing list lets a call through to the framework.
    EXPECT_THAT(korvo::journal().take("KAPI"), IsEmpty());
}

// The arrays keep their old contents whether the framework fails, the export refuses the call or
// the names have nowhere to go.
TEST_F(PowerUpStates, OfDigitalLinesReachTheCallerOnlyWhenTheyAreRead)
{
    HostText device("Dev1");
    HostTexts names({"kept"});
    HostNumbers<int32_t> values({9});
    watch();

    // The framework's failure leaves both arrays as they were; the trace shows the text that the caller had.
    korvo::journal().script("KAPIGetPullUpPullDownDigital", korvo::kErrorInvalidDevice);
    EXPECT_EQ(KrvGetPowerUpStatesDigitalPullUpPullDown(nullptr, device.variable(), names.variable(), values.variable(),
                                                       error.variable()),
              korvo::kErrorInvalidDevice);
    EXPECT_EQ(names.texts(), std::vector<std::string>{"kept"});
    EXPECT_EQ(values.values(), std::vector<int32_t>{9});
    EXPECT_THAT(error.text(), StartsWith("Error -200220"));
    // The caller's text already holds the new message here, but the trace still says "old": this
    // export traces the text from before the failure was written. The exports with output types
    // trace the new message instead.
    EXPECT_EQ(tracedCall(), R"(KrvGetPowerUpStatesDigitalPullUpPullDown(targetMachine:110="", deviceID:110="Dev1") )"
                            R"(-> (physChanNamesArrayOut.size:3=1, physChanNamesArrayOut[0]:110="kept", )"
                            R"(powerUpStateValueArrayOut.size:3=1, powerUpStateValueArrayOut:4=[9], )"
                            R"(extendedErrorInfoHdlPtr:110="old") = -200220)");

    // Nowhere for the values: refused before the framework is asked. Nowhere for the names: no array can be made.
    EXPECT_EQ(KrvGetPowerUpStatesDigital(device.variable(), names.variable(), nullptr, nullptr), -200604);
    // The values have no entry because they have no place, while the names keep theirs with the
    // old contents.
    EXPECT_THAT(tracedCall(), HasSubstr(R"( -> (physChanNamesArrayOut.size:3=1, physChanNamesArrayOut[0]:110="kept", )"
                                        R"(extendedErrorInfoHdlPtr:110="") = -200604)"));
    // The one entry is from the scripted failure above, so the refused call did not get this far.
    // Taking it also empties the journal for the next check.
    EXPECT_THAT(korvo::journal().take("KAPI"), ElementsAre(StartsWith("KAPIGetPullUpPullDownDigital")));
    // Here the framework is asked first and the names fail afterwards. The values still hold 9, so
    // they are not written once the names have failed.
    EXPECT_EQ(KrvGetPowerUpStatesDigital(device.variable(), nullptr, values.variable(), nullptr), -50352);
    EXPECT_EQ(values.values(), std::vector<int32_t>{9});
    EXPECT_THAT(korvo::journal().take("KAPI"), ElementsAre(R"(KAPIGetPowerUpStatesDigital("Dev1"))"));
    // The logic family follows the rule of the values: without a place for the result the
    // framework is not asked.
    EXPECT_EQ(KrvGetPowerUpStatesDigitalLogicFamily(nullptr, device.variable(), nullptr, error.variable()), -200604);
    EXPECT_THAT(korvo::journal().take("KAPI"), IsEmpty());
}

// The names exist in the trace alone; the framework gets and returns the number.
TEST_F(PowerUpStates, OfTheLogicFamilyAreTracedByTheirNames)
{
    HostText lab(" lab"), device("Dev1 ");
    // The last row is a number without a name: 7 is stored and read back like the others, and only
    // its traced text is empty.
    const struct {
        int32_t family;
        const char* name;
    } cases[] = {{14619, "LogicFamily5V"}, {14620, "LogicFamily2Point5V"}, {14621, "LogicFamily3Point3V"}, {7, ""}};
    for (const auto& [family, name] : cases) {
        SCOPED_TRACE(family);
        watch();
        EXPECT_EQ(KrvSetPowerUpStatesDigitalLogicFamily(lab.variable(), device.variable(), family, error.variable()),
                  0);
        EXPECT_EQ(tracedCall(),
                  R"(KrvSetPowerUpStatesDigitalLogicFamily(targetMachine:110=" lab", deviceID:110="Dev1 ", )"
                  R"(logicFamily:110=")" +
                      std::string(name) + R"(") -> (extendedErrorInfoHdlPtr:110="old") = 0)");
        int32_t read = 0;
        EXPECT_EQ(KrvGetPowerUpStatesDigitalLogicFamily(lab.variable(), device.variable(), &read, error.variable()), 0);
        EXPECT_EQ(read, family);
        EXPECT_EQ(tracedCall(),
                  R"(KrvGetPowerUpStatesDigitalLogicFamily(targetMachine:110=" lab", deviceID:110="Dev1 ") )"
                  R"(-> (logicFamily:110=")" +
                      std::string(name) + R"(", extendedErrorInfoHdlPtr:110="old") = 0)");
        EXPECT_THAT(korvo::journal().take("KAPI"),
                    ElementsAre(R"(KAPISetPowerUpStatesDigitalLogicFamily("lab", "Dev1", )" + describe(family) + ")",
                                R"(KAPIGetPowerUpStatesDigitalLogicFamily("lab", "Dev1"))"));
    }
    // Another target and device have none.
    int32_t other = 5;
    // The families were set on "lab" only. The null target asks elsewhere, where 0 with success
    // means that none was set; other starts at 5 to show that the 0 was written.
    EXPECT_EQ(KrvGetPowerUpStatesDigitalLogicFamily(nullptr, device.variable(), &other, nullptr), 0);
    EXPECT_EQ(other, 0);
}

// The analog exports take the types before the values and the static ones the values before the
// types. Each passes them on in its own order.
TEST_F(PowerUpStates, WithOutputTypesPassValuesAndTypesInTheFrameworksOrder)
{
    HostText lab(" lab\n");
    const HostTexts outputs({"Dev1/ao0", " Dev1/ao1"});
    const HostNumbers<int32_t> types({2, 3});
    const HostNumbers<double> values({1.5, 2.5});
    // One expected text serves both set exports, because their traces put the values before the
    // types whatever the order of the arguments. The newline of the target and the space in "
    // Dev1/ao1" are kept in it.
    const std::string traced = "(targetMachine:110=\" lab\n\", " +
                               tracedTexts("commaDelimitedPhysChanArray", {"Dev1/ao0", " Dev1/ao1"}) +
                               ", valuesArray.size:3=2, valuesArray:20=[1.5, 2.5], typesArray.size:3=2, "
                               "typesArray:4=[2, 3])" +
                               kTracedSuccess;
    watch();
    EXPECT_EQ(
        KrvSetAnalogPowerUpStatesWithOutputType(lab, outputs.variable(), types.variable(), values.variable(), error),
        0);
    EXPECT_EQ(tracedCall(), "KrvSetAnalogPowerUpStatesWithOutputType" + traced);
    EXPECT_EQ(KrvSetSubsetPowerUpStatesWithOutputTypeStaticAO(lab, outputs.variable(), values.variable(),
                                                              types.variable(), error),
              0);
    EXPECT_EQ(tracedCall(), "KrvSetSubsetPowerUpStatesWithOutputTypeStaticAO" + traced);
    EXPECT_THAT(
        korvo::journal().take("KAPI"),
        ElementsAre(
            R"(KAPISetAnalogPowerUpStatesWithOutputType("lab", ["Dev1/ao0", " Dev1/ao1"], [2, 3], [1.5, 2.5]))",
            R"(KAPISetSubsetPowerUpStatesWithOutputTypeStaticAO("lab", ["Dev1/ao0", " Dev1/ao1"], [1.5, 2.5], [2, 3]))"));

    // Only ao1 is set anew, to type 4 and value -1. ao0 keeps type 2 and value 1.5, so the reads
    // below must combine both sets into [2, 4] and [1.5, -1].
    const HostNumbers<int32_t> otherTypes({4});
    const HostNumbers<double> otherValues({-1});
    const HostTexts second({"Dev1/ao1"});
    EXPECT_EQ(KrvSetAnalogPowerUpStatesWithOutputType(lab, second.variable(), otherTypes.variable(),
                                                      otherValues.variable(), nullptr),
              0);

    HostTexts names;
    HostNumbers<double> readValues;
    HostNumbers<int32_t> readTypes;
    // One text asks for both outputs as a range, and the answer lists them singly. " Dev1/ao1" was
    // set with a space but comes back without it.
    const std::string asked = R"((targetMachine:110="lab", physChanString:110=" Dev1/ao0:1 ") -> ()" +
                              tracedTexts("physChanNamesArrayOut", {"Dev1/ao0", "Dev1/ao1"});
    // Values and types are separate pieces because reads, unlike sets, are traced in the order of
    // their arguments: values first for the static export, types first for the analog one.
    const std::string valuesOut = ", valuesArrayOut.size:3=2, valuesArrayOut:20=[1.5, -1]";
    const std::string typesOut = ", typesArrayOut.size:3=2, typesArrayOut:4=[2, 4]";
    (void)tracedCall();
    EXPECT_EQ(KrvGetSubsetPowerUpStatesWithOutputTypeStaticAO("lab"_h, " Dev1/ao0:1 "_h, names.variable(),
                                                              readValues.variable(), readTypes.variable(), error),
              0);
    EXPECT_EQ(tracedCall(), "KrvGetSubsetPowerUpStatesWithOutputTypeStaticAO" + asked + valuesOut + typesOut +
                                R"(, extendedErrorInfoForPeek:110="") = 0)");
    EXPECT_EQ(KrvGetAnalogPowerUpStatesWithOutputType("lab"_h, " Dev1/ao0:1 "_h, names.variable(), readTypes.variable(),
                                                      readValues.variable(), error),
              0);
    EXPECT_EQ(tracedCall(), "KrvGetAnalogPowerUpStatesWithOutputType" + asked + typesOut + valuesOut +
                                R"(, extendedErrorInfoForPeek:110="") = 0)");
    EXPECT_EQ(readValues.values(), (std::vector<double>{1.5, -1}));
    EXPECT_EQ(readTypes.values(), (std::vector<int32_t>{2, 4}));
    // The narrower prefix leaves out the second set, which was also recorded since the last take.
    EXPECT_THAT(korvo::journal().take("KAPIGet"),
                ElementsAre(R"(KAPIGetSubsetPowerUpStatesWithOutputTypeStaticAO("lab", "Dev1/ao0:1"))",
                            R"(KAPIGetAnalogPowerUpStatesWithOutputType("lab", "Dev1/ao0:1"))"));
}

// Unlike the digital sets, these still call the framework when the channels are missing. Values
// and types that came without channels are dropped, so all three lists arrive empty, while the
// trace shows what the caller gave.
TEST_F(PowerUpStates, WithOutputTypesReachTheFrameworkEmptyWithoutTheirChannels)
{
    const HostNumbers<int32_t> types({2});
    const HostNumbers<double> values({1.5});
    watch();
    EXPECT_EQ(
        KrvSetSubsetPowerUpStatesWithOutputTypeStaticAO(nullptr, nullptr, values.variable(), types.variable(), error),
        0);
    EXPECT_EQ(tracedCall(), R"(KrvSetSubsetPowerUpStatesWithOutputTypeStaticAO(targetMachine:110="", )"
                            R"(valuesArray.size:3=1, valuesArray:20=[1.5], typesArray.size:3=1, typesArray:4=[2]))" +
                                kTracedSuccess);
    const HostStringArrayInput noChannels = nullptr;
    EXPECT_EQ(KrvSetAnalogPowerUpStatesWithOutputType(nullptr, &noChannels, types.variable(), values.variable(), error),
              0);
    EXPECT_THAT(korvo::journal().take("KAPI"),
                ElementsAre(R"(KAPISetSubsetPowerUpStatesWithOutputTypeStaticAO("", [], [], []))",
                            R"(KAPISetAnalogPowerUpStatesWithOutputType("", [], [], []))"));
}

TEST_F(PowerUpStates, WithOutputTypesAreLeftAsTheyWereWhenTheyCannotBeRead)
{
    HostTexts names({"kept"});
    HostNumbers<double> values({9});
    HostNumbers<int32_t> types({8});
    watch();
    EXPECT_EQ(KrvGetAnalogPowerUpStatesWithOutputType(nullptr, "Dev1/ao7"_h, names.variable(), types.variable(),
                                                      values.variable(), nullptr),
              korvo::kErrorNoSuchPhysicalChannel);
    EXPECT_EQ(names.texts(), std::vector<std::string>{"kept"});
    EXPECT_EQ(values.values(), std::vector<double>{9});
    EXPECT_EQ(types.values(), std::vector<int32_t>{8});
    // The message is traced although the caller gave no handle for it.
    EXPECT_THAT(tracedCall(), HasSubstr(R"(typesArrayOut:4=[8], valuesArrayOut.size:3=1, valuesArrayOut:20=[9], )"
                                        R"(extendedErrorInfoForPeek:110="Error -200170)"));

    EXPECT_EQ(KrvGetSubsetPowerUpStatesWithOutputTypeStaticAO(nullptr, nullptr, names.variable(), nullptr,
                                                              types.variable(), error),
              -200604);
    EXPECT_THAT(korvo::journal().take("KAPI"), ElementsAre(StartsWith("KAPIGetAnalogPowerUpStatesWithOutputType")));

    // The values are written before the types, so that a failure between them never leaves new types with old values.
    const HostTexts output({"Dev1/ao0"});
    const HostNumbers<int32_t> setTypes({3});
    const HostNumbers<double> setValues({0.5});
    ASSERT_EQ(KrvSetAnalogPowerUpStatesWithOutputType(nullptr, output.variable(), setTypes.variable(),
                                                      setValues.variable(), nullptr),
              0);
    // Made once outside the lambda, so that the repeated runs create no channel text of their own.
    const HostText setOutput("Dev1/ao0");
    std::optional<HostNumbers<double>> oldValues(std::vector<double>{9});
    std::optional<HostNumbers<int32_t>> oldTypes(std::vector<int32_t>{8});
    int32_t code = 0;
    // The host's allocations fail here, since the point is how the results are handed over to the
    // caller.
    failEachAllocation(
        host().allocations(),
        [&] {
            code = KrvGetAnalogPowerUpStatesWithOutputType(nullptr, setOutput, names.variable(), oldTypes->variable(),
                                                           oldValues->variable(), nullptr);
        },
        [&] {
            EXPECT_EQ(code, -50352);
            // New types prove that the values were already written, so these must be 0.5. With the
            // types still at 8 nothing more is checked, as the values may be 9 or 0.5 depending on
            // where the run failed.
            if (oldTypes->values() != std::vector<int32_t>{8}) {
                EXPECT_EQ(oldValues->values(), std::vector<double>{0.5});
            }
            // Without fresh arrays the next run could start from values already at 0.5 and would
            // not show a wrong order. names needs no reset, because nothing checks it again.
            oldValues.emplace(std::vector<double>{9});
            oldTypes.emplace(std::vector<int32_t>{8});
        });
}

// Voltages and currents travel through one call as two independent pairs of lists. A pair without
// its names is passed on empty and leaves what was stored for it before.
TEST_F(PowerUpStates, OfStaticOutputsKeepTheirGroupsApart)
{
    std::vector<std::string> voltages;
    // Six outputs are one more than the trace lists, and the ten values below are two more than it
    // shows.
    for (int i = 0; i < 6; ++i) {
        voltages.push_back("Dev1/ao" + describe(i));
    }
    const std::vector<double> tenValues = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const HostTexts voltageOutputs(voltages), currentOutputs({"Dev1/ao6"});
    const HostNumbers<double> voltageValues({0.5, 1, 1.5, 2, 2.5, 3}), currentValues({0.02}), ten(tenValues);
    watch();

    // Only currents: the voltages reach the framework empty, even with values given.
    EXPECT_EQ(KrvSetPowerUpStatesStaticAO(nullptr, " Dev1"_h, nullptr, voltageValues.variable(),
                                          currentOutputs.variable(), currentValues.variable(), error),
              0);
    EXPECT_THAT(korvo::journal().take("KAPI"),
                ElementsAre(R"(KAPISetPowerUpStatesStaticAO("", "Dev1", [], [], ["Dev1/ao6"], [0.02]))"));
    // The size follows the device directly: there is no entry for the missing voltage names.
    EXPECT_THAT(tracedCall(), HasSubstr(R"(deviceID:110=" Dev1", voltagePowerUpStatesValue.size:3=6, )"));

    EXPECT_EQ(KrvSetPowerUpStatesStaticAO(nullptr, "Dev1"_h, voltageOutputs.variable(), voltageValues.variable(),
                                          nullptr, ten.variable(), error),
              0);
    // Spelled out without tracedTexts to pin down the cut. The array's name has 34 characters and
    // is cut to 31, so the five entries lose their index and share one name, while the size entry
    // keeps the name whole.
    std::string cutNames = "commaDelimitedVoltagePhysChanArray.size:3=6";
    for (int i = 0; i < 5; ++i) {
        cutNames += ", commaDelimitedVoltagePhysChanAr:110=\"Dev1/ao" + describe(i) + '"';
    }
    EXPECT_THAT(tracedCall(),
                HasSubstr(cutNames + ", voltagePowerUpStatesValue.size:3=6, voltagePowerUpStatesValue:20=[0.5, "
                                     "1, 1.5, 2, 2.5, 3], currentPowerUpStatesValue.size:3=10, "
                                     "currentPowerUpStatesValue:20=[0, 1, 2, 3, 4, 5, 6, 7]) -> "));

    HostTexts voltageNames, currentNames;
    HostNumbers<double> voltagesRead, currentsRead;
    // Asks for "dev1" although "Dev1" was set, so case must not matter. The current of ao6 comes
    // from the first set, since the second, which had no current names, did not clear it.
    EXPECT_EQ(KrvGetPowerUpStatesStaticAO(nullptr, "dev1"_h, voltageNames.variable(), voltagesRead.variable(),
                                          currentNames.variable(), currentsRead.variable(), error),
              0);
    EXPECT_EQ(voltageNames.texts(), voltages);
    EXPECT_EQ(voltagesRead.values(), (std::vector<double>{0.5, 1, 1.5, 2, 2.5, 3}));
    EXPECT_EQ(currentNames.texts(), std::vector<std::string>{"Dev1/ao6"});
    EXPECT_EQ(currentsRead.values(), std::vector<double>{0.02});
    // These names just fit: "voltagePhysChanNamesArrayOut" has 28 characters, and "[0]" brings it
    // to exactly 31.
    EXPECT_THAT(tracedCall(),
                HasSubstr(" -> (" + tracedTexts("voltagePhysChanNamesArrayOut", voltages) +
                          ", voltagePowerUpStateValueArrayOut.size:3=6, voltagePowerUpStateValueArrayOut:20=[0.5, 1, "
                          "1.5, 2, 2.5, 3], currentPhysChanNamesArrayOut.size:3=1, currentPhysChanNamesArrayOut[0]:110="
                          "\"Dev1/ao6\", currentPowerUpStateValueArrayOut.size:3=1, "
                          "currentPowerUpStateValueArrayOut:20=[0.02], extendedErrorInfoForPeek:110=\"\") = 0"));
}

} // namespace
} // namespace nTest
