// Texts that list channels or terminals. The syntax is the framework's.
#pragma once

#include <korvo/containers.h>
#include <korvo/status.h>

namespace nVDMSAI100 {

void filterWhiteSpaceW(tWideString& text, tStatus2& status);
void filterWhiteSpacemb(tString& text, tStatus2& status);

/// Splits a list into its entries and expands nothing.
void cpStringWcToVector(const tWideString& text, tVector<tWideString>& entries, tStatus2& status);

// These split a list into single names, expanding its ranges.
void parseColonSyntaxStringToVectorW(const tWideString& text, tVector<tWideString>& names, tStatus2& status);
void parseStringToChannelVectorW(const tWideString& text, tVector<tWideString>& names, tStatus2& status);
void parseStringToChannelListW(const tWideString& text, tList<tWideString>& names, tStatus2& status);
void parseColonSyntaxStringToListW(const tWideString& text, tList<tWideString>& names, tStatus2& status);

// These join names into one list.
void cpVectorToStringWc(const tVector<tWideString>& names, tWideString& text, tStatus2& status);
void cpListToStringW(const tList<tWideString>& names, tWideString& text, tStatus2& status);

/// Rewrites a list with its runs as ranges.
void combineChannelListUsingRangeSyntaxW(tWideString& text, tStatus2& status);

/// The order in which channels are shown.
struct tChannelNameLessThan {
    bool operator()(const tWideString& first, const tWideString& second) const;
};

} // namespace nVDMSAI100
