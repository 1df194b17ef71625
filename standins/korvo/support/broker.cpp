// The object broker and the only classes that it knows by name: the six string packs.
#include "standins/korvo/framework.h"

#include <korvo/errorReporter.h>

using namespace nStandIn;
using namespace nStandIn::korvo;

namespace nVDORB100 {
namespace {

struct tLanguage {
    std::string_view className;
    std::u16string_view name;
    std::u16string_view wordForError;
};

constexpr tLanguage kLanguages[] = {
    {"nVDLXR100::tWBEnglishStringPack", u"English", u"Error"},
    {"nVDLXR100::tWBFrenchStringPack", u"French", u"Erreur"},
    {"nVDLXR100::tWBGermanStringPack", u"German", u"Fehler"},
    {"nVDLXR100::tWBJapaneseStringPack", u"Japanese", u"エラー"},
    {"nVDLXR100::tWBKoreanStringPack", u"Korean", u"오류"},
    {"nVDLXR100::tWBChinese_sStringPack", u"Chinese", u"错误"},
};

/// Table 0 holds the word for "error". Every text of any other table reads like "French 5.81".
class tStringPack final : public nVDLEXI100::iStringResource {
public:
    explicit tStringPack(size_t language) : _language(language) {}

    void* ___CPPKRLDynamicCast(tClassID id) override
    {
        return theBehaviour.hasBrokenStringPacks ? nullptr : castAmong<iStringResource>(this, id);
    }

    const tClass* getClass(tStatus2& status) const override;

    void getString(uint32_t table, uint32_t id, tStatus2& status, tWideString& text) override
    {
        const tLanguage& language = kLanguages[_language];
        if (table == 0) {
            text.assign(language.wordForError);
        } else if (enter(status, table, id)) {
            text.assign(std::u16string(language.name) + toUtf16(' ' + describe(table) + '.' + describe(id)));
        }
    }

private:
    size_t _language;
};

template <size_t Language>
constexpr tClass kPackClass([]() -> tObject* { return new tStringPack(Language); });

constexpr tClass kPackClasses[] = {kPackClass<0>, kPackClass<1>, kPackClass<2>,
                                   kPackClass<3>, kPackClass<4>, kPackClass<5>};

const tClass* tStringPack::getClass(tStatus2& /*status*/) const
{
    return &kPackClasses[_language];
}

} // namespace

const tClass* tClass::forName(const tString& name, tStatus2& status)
{
    const tLanguage* language = std::ranges::find(kLanguages, name.view(), &tLanguage::className);
    return expect(language != std::end(kLanguages), kErrorWrongClass, status) ? &kPackClasses[language - kLanguages]
                                                                              : nullptr;
}

tObject* tClass::newInstance(tStatus2& status) const
{
    if (status.isFatal()) {
        return nullptr;
    }
    tObject* instance = _factory();
    expect(instance != nullptr, kErrorMemoryFull, status);
    return instance;
}

void tClass::deleteInstance(tObject* instance, tStatus2& status) const
{
    if (expect(instance->getClass(status) == this, kErrorWrongClass, status)) {
        delete instance;
    }
}

// Only statuses have an external form, of their own.

void iExternalizable::writeExternal(iObjectWriter& /*writer*/, tStatus2& status) const
{
    report(status, kErrorNotExternalizable);
}

void iExternalizable::readExternal(iObjectReader& /*reader*/, tStatus2& status)
{
    report(status, kErrorNotExternalizable);
}

} // namespace nVDORB100
