#include "frame/trace/debugTrace.h"

#include "frame/system/loadOrder.h"
#include "frame/text/nParseUtilities.h"

namespace nVDWBAI100::nVDAPLX000 {
namespace {

constexpr size_t kLineSize = 512;

/// Fills a buffer until it is full, and keeps it terminated.
class tLineWriter {
public:
    explicit tLineWriter(std::span<char> buffer) : _rest(buffer)
    {
        if (!_rest.empty()) {
            _rest[0] = '\0';
        }
    }

    char* end() const { return _rest.data(); }

    void put(char letter, size_t count = 1)
    {
        for (; count > 0 && _rest.size() > 1; --count) {
            _rest[0] = letter;
            _rest[1] = '\0';
            _rest = _rest.subspan(1);
        }
    }

    void put(std::string_view text)
    {
        for (const char letter : text) {
            put(letter);
        }
    }

    /// A longer text keeps its end.
    void putRightAligned(std::string_view text, size_t width, char padding)
    {
        text.remove_prefix(text.size() - std::min(text.size(), width));
        put(padding, width - text.size());
        put(text);
    }

private:
    std::span<char> _rest;
};

uint32_t indentationOfThisThread()
{
    const uint32_t thread = GetCurrentThreadId();
    for (const tThreadIndentation& entry : threadIndentations) {
        if (entry.inUse && entry.threadID == thread) {
            return entry.indent;
        }
    }
    return 0;
}

[[gnu::init_priority(kLoadDebugTrace)]] constinit tConsoleTraceDestination console;

} // namespace

tThreadIndentation threadIndentations[16];
constinit tTrace debugTrace(console);

void tConsoleTraceDestination::write(const char* text, uint32_t width)
{
    char line[kLineSize];
    plxSNPrintf(line, sizeof line, "%.*s", static_cast<int>(std::min<size_t>(width, kLineSize)), text);
    OutputDebugStringA(line);
}

void tConsoleTraceDestination::write(const char* text)
{
    write(text, kLineSize);
}

char* tConsoleTraceDestination::getOptionText(char* buffer, size_t size, uint32_t* length) const
{
    constexpr std::string_view kOption = " --destination aplx";

    tLineWriter writer({buffer, size});
    writer.put(kOption);
    if (length) {
        *length = kOption.size() + 1;
    }
    return writer.end();
}

void formatLinePrefix(std::span<char> buffer, const char* component, const char* file, uint32_t line)
{
    char digits[kDecimalTextSize];
    formatUnsignedDecimal(digits, line);

    tLineWriter writer(buffer);
    writer.put('[');
    writer.putRightAligned(component, 10, ' ');
    writer.put('|');
    writer.putRightAligned(file, 32, ' ');
    writer.put('|');
    writer.putRightAligned(digits, 4, '0');
    writer.put("] ");
    writer.put(' ', indentationOfThisThread());
}

void tTrace::writeLine(const char* text, tWhere where)
{
    char prefix[kLineSize];
    formatLinePrefix(prefix, kComponentName, where.file_name(), where.line());

    const tGuard guard(_lock);
    _destination.write(prefix);
    _destination.write(text);
    _destination.write("\n");
}

} // namespace nVDWBAI100::nVDAPLX000
