#include "frame/language/tWBLEXIStringPackClassNameAccessor.h"

#include "frame/host/manager.h"
#include "frame/system/loadOrder.h"

namespace nVDWBAI100 {
namespace {

struct tLanguageName {
    tPString name;
    tHostLanguage language;
};

constexpr tLanguageName kLanguageNames[] = {
    {"French", tHostLanguage::kFrench},
    {"German", tHostLanguage::kGerman},
    {"Japanese", tHostLanguage::kJapanese},
    {"Korean", tHostLanguage::kKorean},
    {"ChineseS", tHostLanguage::kSimplifiedChinese},
};

/// In the order of tHostLanguage.
[[gnu::init_priority(kLoadStringPackClassNames)]] const tString stringPackClassNames[] = {
    tString("nVDLXR100::tWBEnglishStringPack"), tString("nVDLXR100::tWBFrenchStringPack"),
    tString("nVDLXR100::tWBGermanStringPack"),  tString("nVDLXR100::tWBJapaneseStringPack"),
    tString("nVDLXR100::tWBKoreanStringPack"),  tString("nVDLXR100::tWBChinese_sStringPack"),
};

} // namespace

tHostLanguage getHostLanguage()
{
    uint8_t hostLanguage[256] = {};
    GetLangStr(hostLanguage);
    for (const auto& [name, language] : kLanguageNames) {
        if (PStrCmp(hostLanguage, name) == 0) {
            return language;
        }
    }
    return tHostLanguage::kEnglish;
}

const tString& getHostLanguageStringPackClass()
{
    return stringPackClassNames[static_cast<size_t>(getHostLanguage()) - 1];
}

void verifyStringPackClassNames(tStatus2& status)
{
    for (const tString& name : stringPackClassNames) {
        checkAllocation(name, status);
    }
}

} // namespace nVDWBAI100
