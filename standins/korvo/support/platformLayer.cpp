#include "standins/korvo/framework.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>

using namespace nStandIn::korvo;

namespace {

nStandIn::tAllocations theAllocations;

/// A request beyond this fails, so that a test can ask for an absurd size without getting it.
constexpr size_t kLargestBlock = size_t{1} << 30;

struct tLog {
    std::mutex mutex;
    std::vector<std::string> lines;
    std::string unfinishedLine;
} theLog;

std::string formatText(const char* format, va_list arguments)
{
    char text[1024];
    std::vsnprintf(text, sizeof text, format, arguments);
    return text;
}

void addToLog(const std::string& text, bool endsLine)
{
    const std::lock_guard guard(theLog.mutex);
    theLog.unfinishedLine += text;
    if (endsLine) {
        theLog.lines.push_back(std::exchange(theLog.unfinishedLine, {}));
    }
}

} // namespace

nStandIn::tAllocations& nStandIn::korvo::allocations()
{
    return theAllocations;
}

std::vector<std::string> nStandIn::korvo::takeLog()
{
    const std::lock_guard guard(theLog.mutex);
    return std::exchange(theLog.lines, {});
}

void* plxMalloc(size_t size)
{
    if (!theAllocations.request() || size > kLargestBlock) {
        return nullptr;
    }
    theAllocations.acquired();
    return std::malloc(size);
}

void plxFree(void* block)
{
    if (block) {
        theAllocations.released();
        std::free(block);
    }
}

int32_t plxSPrintf(char* buffer, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsprintf(buffer, format, arguments);
    va_end(arguments);
    return length;
}

int32_t plxSNPrintf(char* buffer, size_t size, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(buffer, size, format, arguments);
    va_end(arguments);
    return length;
}

void pkgModulePackageEventLog(uint32_t phase, const char* fileName, const char* buildDescription, const char* entryName,
                              int32_t (*entry)(uint32_t))
{
    addToLog(std::string(entry ? entryName : "no entry") + " phase " + std::to_string(phase) + " of " + fileName +
                 ", " + buildDescription,
             true);
}

void _plxLogEvent(const char* source, const char* location, uint32_t level, const char* category, const char* format,
                  ...)
{
    va_list arguments;
    va_start(arguments, format);
    addToLog(source + (" level " + std::to_string(level)) + category + ": " + location + formatText(format, arguments),
             true);
    va_end(arguments);
}

void tSSVersion::toString(char (&text)[kTextSize]) const
{
    std::snprintf(text, kTextSize, "%u.%u.%u.%u", value >> 24, value >> 20 & 0xF, value >> 16 & 0xF, value & 0xFFF);
}

int32_t tSSGUID::generateGUID()
{
    static std::atomic<uint32_t> made = 0;
    *this = {++made, 0xA1B2, 0xC3D4, {1, 2, 3, 4, 5, 6, 7, 8}};
    return theJournal.record(__func__);
}

/// Exactly "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" in hexadecimal digits of either case; anything else is -52005.
void tSSGUID::_fromString(const char* text, int32_t* code)
{
    if (*code < 0) {
        return;
    }
    const std::string_view view(text);
    const auto isDigit = [&](size_t index) { return std::isxdigit(static_cast<unsigned char>(view[index])) != 0; };
    bool isValid = view.size() == 36;
    for (size_t index = 0; isValid && index < view.size(); ++index) {
        isValid = index == 8 || index == 13 || index == 18 || index == 23 ? view[index] == '-' : isDigit(index);
    }
    const int32_t scripted = theJournal.record(__func__, view);
    if (scripted != 0 || !isValid) {
        *code = scripted != 0 ? scripted : -52005;
        return;
    }
    const auto read = [&]<class T>(T& field, size_t index) {
        std::from_chars(view.data() + index, view.data() + index + 2 * sizeof(T), field, 16);
    };
    read(data1, 0);
    read(data2, 9);
    read(data3, 14);
    constexpr size_t kBytes[8] = {19, 21, 24, 26, 28, 30, 32, 34};
    for (size_t index = 0; index < 8; ++index) {
        read(data4[index], kBytes[index]);
    }
}

namespace nVDMDBG100 {

/// Scripted with anything but 0, it keeps the check from being announced.
bool evalCheck(const tCheck& check)
{
    return theJournal.record(__func__, check.level, check.expression, check.component) == 0;
}

void notificationAction(const tCheck& /*check*/)
{
    theJournal.record(__func__);
}

void continuationAction(const tCheck& /*check*/)
{
    theJournal.record(__func__);
}

void tTrace::putPrefix(const tCheck& check)
{
    addToLog(check.file + std::string(": "), false);
}

void tTrace::putf(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    addToLog(formatText(format, arguments), false);
    va_end(arguments);
}

void tTrace::endl()
{
    addToLog("", true);
}

} // namespace nVDMDBG100
