// A report reads:
//
//     Error -200096: The number of samples to read is below -1.
//     Task: Left bench
//     Requested samples: -2
//     Source: vdwbai_nr_utf8, source/vdwbai/stream/read.cpp, line 12
#include "standins/korvo/framework.h"

#include <korvo/errorReporter.h>
#include <korvo/reportItems.h>

using namespace nStandIn;
using namespace nStandIn::korvo;
using namespace nVDORB100;

namespace {

const std::map<int32_t, const char*> kExplanations = {
    {-50004, "A required pointer is missing."},
    {-50020, "The token is not known."},
    {-50150, "The software has met a condition that it cannot handle."},
    {-50175, "The value does not fit its output."},
    {-50352, "There is not enough memory."},
    {-50405, "Wirebench refused to connect its abort button."},
    {-52002, "The output array does not exist."},
    {-52005, "A parameter is not valid."},
    {-89000, "The object is not of the type that was asked for."},
    {-200077, "The value is not one of those allowed."},
    {-200089, "A task of this name exists already."},
    {-200092, "The task has nothing to read."},
    {-200096, "The number of samples to read is below -1."},
    {-200098, "Only one name may be given here."},
    {-200170, "The physical channel does not exist."},
    {-200220, "The device identifier is invalid."},
    {-200327, "The waveform's dt must be greater than 0."},
    {-200452, "The object has no such attribute."},
    {-200467, "The name is empty."},
    {-200525, "The task has no channels of the kind to read."},
    {-200552, "The name holds a character that is not allowed."},
    {-200553, "The name starts with a blank."},
    {-200554, "The name ends with a blank."},
    {-200555, "The name starts with an underscore."},
    {-200557, "The attribute cannot be changed now."},
    {-200604, "A task or a required pointer is missing."},
    {-200708, "The timing attribute differs between the devices."},
    {-201337, "The name is too long."},
    {-209819, "Reading for a duration needs a sample clock."},
    {-209820, "The duration holds too many samples."},
    {-209821, "The duration is shorter than one sample."},
    {-209822, "The duration is negative."},
    {-223842, "This operation is not supported."},
    {-224504, "Wirebench refused to register the task."},
    {-224505, "Wirebench does not know the task reference."},
    {kErrorAborted, "The task was stopped or aborted."},
    {kErrorTimeout, "The time ran out."},
    {kErrorUnknownDevice, "There is no such device."},
    {kErrorUnknownPhysicalChannel, "The device has no such physical channel for this use."},
    {kErrorChannelNameInUse, "The task has a channel of this name already."},
    {kErrorNoChannels, "The task has no channels for this operation."},
    {kErrorChannelCount, "The operation is for another number of channels than the task has."},
    {kErrorFormat, "The channels cannot deliver samples in this format."},
    {kErrorBadRange, "The range holds too many names."},
    {kErrorUnknownObject, "The store has no such object."},
    {kErrorBadDefinition, "The text is not a saved configuration."},
    {kErrorStoreBusy, "The store has a writer already."},
    {kErrorTaskRunning, "The task is running."},
    {kErrorTooManyTasks, "There are too many tasks."},
    {kErrorNotAStatus, "The data is not a status in its external form."},
};

const std::map<int32_t, const char*> kItemLabels = {
    {0, "Context"}, {12, "Required size"},     {19, "Allowed values"},  {36, "Rejected value"}, {43, "Attribute"},
    {44, "Value"},  {48, "Requested samples"}, {49, "Number of names"}, {177, "Name"},          {194, "Position"},
};

std::string lookUp(const std::map<int32_t, const char*>& texts, int32_t key, const std::string& otherwise)
{
    const auto found = texts.find(key);
    return found == texts.end() ? otherwise : found->second;
}

class tTranslator final : public iReportableTranslator, public iReportableTranslatorForI64 {
public:
    void* ___CPPKRLDynamicCast(tClassID id) override { return castAmong<iReportableTranslatorForI64>(this, id); }
    std::u16string_view getOpeningText() override { return u""; }
    void prepare(tWideString& /*text*/, tStatus2& /*status*/) override {}
    std::u16string_view getSeparator() override { return u", "; }
    tWideString format(uint32_t value) override { return number(value); }
    tWideString format(int32_t value) override { return number(value); }
    tWideString format(double value) override { return number(value); }
    tWideString format(const tWideString& value) override { return value; }
    tWideString formatI64(int64_t value) override { return number(value); }

private:
    template <class T>
    static tWideString number(T value)
    {
        return tWideString(toUtf16(describe(value)));
    }
};

void appendWordForError(const tString& packClassName, tWideString& text)
{
    tStatus2 status;
    const tClass* packClass = tClass::forName(packClassName, status);
    const std::unique_ptr<tObject> instance(packClass ? packClass->newInstance(status) : nullptr);
    if (auto* pack = classCast<nVDLEXI100::iStringResource>(instance.get())) {
        pack->getString(0, 0, status, text);
    } else {
        text.append(u"Error");
    }
}

} // namespace

namespace nVDLEXI100 {

tErrorReporter::tErrorReporter(const tString& stringPackClass) : _stringPackClass(stringPackClass) {}

void tErrorReporter::setDebugMode(uint32_t mode)
{
    _debugMode = mode;
}

void tErrorReporter::createErrorReport(const tStatus2& status, const tWideString* taskName, tWideString& text) const
{
    const auto append = [&text](const std::string& more) { text.append(toUtf16(more)); };

    if (status.isFatal()) {
        appendWordForError(_stringPackClass, text);
    } else {
        append("Warning");
    }
    append(' ' + describe(status.getCode()) + ": " +
           lookUp(kExplanations, status.getCode(), "The operation did not go as asked."));
    if (taskName) {
        append("\nTask: " + toUtf8(*taskName));
    }
    if (const auto* description = classCast<tStatus2Description>(status.getDescription())) {
        tTranslator translator;
        for (const auto& [key, item] : description->getEntries()) {
            append('\n' + lookUp(kItemLabels, key, "Item " + describe(key)) + ": ");
            tStatus2 dropped;
            item->toText(translator, text, dropped);
        }
    }
    if (status.getLine() != 0) {
        append(std::string("\nSource: ") + status.getComponent() + ", " + status.getFile() + ", line " +
               describe(status.getLine()));
    }
    if (_debugMode != 0) {
        append("\n(debug mode)");
    }
}

} // namespace nVDLEXI100
