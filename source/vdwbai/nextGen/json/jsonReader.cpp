#include "nextGen/json/jsonReader.h"

#include <cctype>
#include <cstdint>
#include <limits>

namespace nVDWBAI100 {
namespace {

/// How far a value got: to its end, or to where it went wrong.
struct tOutcome {
    bool isValue;
    size_t at;
    tJsonError error = {};
};

class tJsonChecker {
public:
    tJsonChecker(std::string_view text, tVector<tJsonRecord>& records) : _text(text), _records(records) {}

    bool check()
    {
        const size_t mark = _records.size();
        tOutcome outcome = value(0, 0);
        if (outcome.isValue) {
            outcome.at = skipBlanks(outcome.at);
            if (outcome.at != _text.size()) {
                outcome = failure(outcome.at, tJsonError::kUnexpected);
            }
        }
        if (!outcome.isValue) {
            _records.resize(mark);
            append({tJsonKind::kError, 0, static_cast<uint32_t>(outcome.error), false}, outcome.at);
        }
        return outcome.isValue && !_records.allocationFailed();
    }

private:
    static tOutcome failure(size_t at, tJsonError error) { return {false, at, error}; }

    bool atEnd(size_t at) const { return at >= _text.size(); }
    bool is(size_t at, char unit) const { return !atEnd(at) && _text[at] == unit; }
    bool isDigit(size_t at) const { return !atEnd(at) && _text[at] >= '0' && _text[at] <= '9'; }

    size_t skipBlanks(size_t at) const
    {
        while (!atEnd(at) && (_text[at] == ' ' || _text[at] == '\t' || _text[at] == '\n' || _text[at] == '\r')) {
            ++at;
        }
        return at;
    }

    size_t skipDigits(size_t at) const
    {
        while (isDigit(at)) {
            ++at;
        }
        return at;
    }

    /// Answers the record's index, or SIZE_MAX when it could not get memory.
    size_t append(tJsonRecord record, size_t position)
    {
        record.position = static_cast<uint32_t>(position);
        return _records.push_back(record) ? _records.size() - 1 : SIZE_MAX;
    }

    tOutcome recorded(tJsonKind kind, size_t start, size_t end, bool flag = false)
    {
        append({kind, 0, static_cast<uint32_t>(end - start), flag}, start);
        return {true, end};
    }

    /// Each form in turn: string, number, object, array, boolean, null. When none fits, the one that got furthest says
    /// why.
    tOutcome value(size_t at, uint32_t depth)
    {
        at = skipBlanks(at);
        if (depth >= kMaxJsonDepth) {
            return failure(at, tJsonError::kTooDeep);
        }
        tOutcome furthest{false, 0};
        for (int form = 0; form < 6; ++form) {
            const size_t mark = _records.size();
            const tOutcome outcome = tryForm(form, at, depth);
            if (outcome.isValue) {
                return outcome;
            }
            _records.resize(mark);
            if (form == 0 || outcome.at > furthest.at) {
                furthest = outcome;
            }
        }
        return furthest;
    }

    tOutcome tryForm(int form, size_t at, uint32_t depth)
    {
        switch (form) {
        case 0:
            return string(at);
        case 1:
            return number(at);
        case 2:
            return container(at, depth, '{', '}', tJsonKind::kObject);
        case 3:
            return container(at, depth, '[', ']', tJsonKind::kArray);
        case 4:
            return boolean(at);
        default:
            return word(at, "null", tJsonKind::kNull, false);
        }
    }

    tOutcome string(size_t start)
    {
        const tOutcome outcome = skipString(start);
        return outcome.isValue ? recorded(tJsonKind::kString, start, outcome.at) : outcome;
    }

    tOutcome skipString(size_t start) const
    {
        if (!is(start, '"')) {
            return failure(start, tJsonError::kBadString);
        }
        for (size_t at = start + 1; !atEnd(at); ++at) {
            const auto unit = static_cast<unsigned char>(_text[at]);
            if (unit < 0x20) {
                return failure(at, tJsonError::kBadString);
            }
            if (unit == '"') {
                return {true, at + 1};
            }
            if (unit == '\\') {
                const size_t escape = at;
                if (atEnd(++at)) {
                    return failure(escape, tJsonError::kBadEscape);
                }
                if (_text[at] == 'u') {
                    for (int digit = 0; digit < 4; ++digit) {
                        if (atEnd(++at) || !std::isxdigit(static_cast<unsigned char>(_text[at]))) {
                            return failure(escape, tJsonError::kBadEscape);
                        }
                    }
                } else if (std::string_view("\"/\\bfnrt").find(_text[at]) == std::string_view::npos) {
                    return failure(escape, tJsonError::kBadEscape);
                }
            }
        }
        return failure(_text.size(), tJsonError::kBadString);
    }

    tOutcome number(size_t start)
    {
        size_t at = is(start, '-') ? start + 1 : start;
        if (!isDigit(at)) {
            return failure(at, tJsonError::kNotALiteral);
        }
        at = skipDigits(at);
        bool isFractional = false;
        if (is(at, '.')) {
            if (!isDigit(++at)) {
                return failure(at, tJsonError::kNotALiteral);
            }
            at = skipDigits(at);
            isFractional = true;
        }
        if (is(at, 'e') || is(at, 'E')) {
            ++at;
            if (is(at, '+') || is(at, '-')) {
                ++at;
            }
            if (!isDigit(at)) {
                return failure(at, tJsonError::kNotALiteral);
            }
            at = skipDigits(at);
            isFractional = true;
        }
        return recorded(tJsonKind::kNumber, start, at, isFractional);
    }

    /// Fails where the text departs from the word.
    tOutcome word(size_t start, std::string_view word, tJsonKind kind, bool flag)
    {
        for (size_t i = 0; i < word.size(); ++i) {
            if (!is(start + i, word[i])) {
                return failure(start + i, tJsonError::kNotALiteral);
            }
        }
        return recorded(kind, start, start + word.size(), flag);
    }

    tOutcome boolean(size_t start)
    {
        const tOutcome isTrue = word(start, "true", tJsonKind::kBoolean, true);
        if (isTrue.isValue) {
            return isTrue;
        }
        const tOutcome isFalse = word(start, "false", tJsonKind::kBoolean, false);
        return isFalse.isValue || isFalse.at > isTrue.at ? isFalse : isTrue;
    }

    /// An object's members are a string, a colon and a value each; an array's elements are values.
    tOutcome container(size_t start, uint32_t depth, char opening, char closing, tJsonKind kind)
    {
        const tJsonError broken = kind == tJsonKind::kObject ? tJsonError::kBadObject : tJsonError::kBadArray;
        if (!is(start, opening)) {
            return failure(start, broken);
        }
        const size_t index = append({kind, 0, 0, false}, start);
        size_t at = skipBlanks(start + 1);
        if (!is(at, closing)) {
            for (;;) {
                at = skipBlanks(at);
                if (atEnd(at)) {
                    return failure(at, broken);
                }
                if (is(at, closing)) {
                    return failure(at, tJsonError::kTrailingComma);
                }
                if (kind == tJsonKind::kObject) {
                    const tOutcome key = skipString(at);
                    if (!key.isValue) {
                        return key;
                    }
                    at = skipBlanks(key.at);
                    if (!is(at, ':')) {
                        return failure(at, atEnd(at) ? broken : tJsonError::kNoColon);
                    }
                    ++at;
                }
                const tOutcome element = value(at, depth + 1);
                if (!element.isValue) {
                    return element;
                }
                at = skipBlanks(element.at);
                if (atEnd(at)) {
                    return failure(at, broken);
                }
                if (is(at, closing)) {
                    break;
                }
                if (!is(at, ',')) {
                    return failure(at, tJsonError::kUnexpected);
                }
                ++at;
            }
        }
        if (index < _records.size()) {
            _records[index].lengthOrError = static_cast<uint32_t>(at + 1 - start);
        }
        return {true, at + 1};
    }

    std::string_view _text;
    tVector<tJsonRecord>& _records;
};

} // namespace

bool readJson(std::string_view text, tVector<tJsonRecord>& records)
{
    if (text.size() >= std::numeric_limits<uint32_t>::max()) {
        tJsonRecord tooLong{tJsonKind::kError, 0, static_cast<uint32_t>(tJsonError::kUnexpected), false};
        records.push_back(tooLong);
        return false;
    }
    return tJsonChecker(text, records).check();
}

} // namespace nVDWBAI100
