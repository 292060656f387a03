#include "common/string_ids.h"

#include "common/dual_string.h"
#include "hostapi/owned.h"
#include "hostapi/suites.h"
#include "platform/platform.h"

#include <quil/application.h>
#include <quil/preferences.h>
#include <quil/resource.h>
#include <quil/text.h>

#include <algorithm>
#include <array>

namespace {

#define SPELLING_KEY(name) "$$$" #name,
constexpr std::array miZStrings{SPELLING_STRING_IDS(SPELLING_KEY) ""};
#undef SPELLING_KEY

constexpr size_t kKeyPrefixLength = 3;
constexpr uint16_t kMaxStringSize = 4096;

HFT sBWAccess = nullptr;

int16_t StringFilter()
{
    static const auto s_filter = int16_t(QVAppGetPrefInt("QVPrivate", "uiStringFilter", 0));
    return s_filter;
}

} // namespace

static HFT TableOf(BWAccessSuite)
{
    return sBWAccess;
}

void AcquireZStringSuites()
{
    if (BWGetBasicSuite() && !sBWAccess)
        BWAcquireSuite(BWAccessSuite::kName, BWAccessSuite::kVersion, &sBWAccess);
}

void ReleaseZStringSuites()
{
    if (BWGetBasicSuite() && sBWAccess)
        BWReleaseSuite(BWAccessSuite::kName, BWAccessSuite::kVersion);
    sBWAccess = nullptr;
}

StZDMResourceContext::StZDMResourceContext(void* resources)
{
    if (!resources)
        resources = mdGetLocaleDependentResourceHandle();
    BWGetPluginResourceContext(BWGetPluginRef(), &mSaved);
    BWSetPluginResourceContext(BWGetPluginRef(), resources ? resources : gHandle);
}

StZDMResourceContext::~StZDMResourceContext()
{
    BWSetPluginResourceContext(BWGetPluginRef(), mSaved);
}

void miGetZStringExRaw(const char* key, QSText text)
{
    if (!text)
        return;
    QSTextMakeEmpty(text);
    AcquireZStringSuites();
    if (sBWAccess)
        QVZStringLookup(BWGetPluginAccess(BWGetPluginRef()), key, text);
    QSTextApplyStringFilter(text, StringFilter());
}

char* miGetZStringRaw(const char* key, char* buffer, uint32_t size)
{
    const Owned<QSText, QSTextDestroy> text(QSTextNew());
    miGetZStringExRaw(key, text.get());
    miStrncpySAFE(buffer, QSTextGetEncoded(text.get(), QVAppGetLanguageEncoding()), size);
    return size > 0 && *buffer ? buffer : nullptr;
}

char* miGetZString(StrIDS id, char* buffer, uint16_t size)
{
    const StZDMResourceContext context;
    const char* key = miGetZStringTagName(id);
    return key ? miGetZStringRaw(key, buffer, size) : nullptr;
}

void miGetZStringEx(StrIDS id, QSText text)
{
    const StZDMResourceContext context;
    if (const char* key = miGetZStringTagName(id))
        miGetZStringExRaw(key, text);
}

char* mdGetString(StrIDS id, char* buffer, uint16_t size)
{
    return miGetZString(id, buffer, size);
}

std::string GetString(StrIDS id)
{
    char buffer[kMaxStringSize];
    return mdGetString(id, buffer, sizeof buffer) ? buffer : "";
}

void miGetQSText(StrIDS id, QSText text)
{
    if (text)
        QSTextSetEncoded(text, GetString(id).c_str(), QVAppGetLanguageEncoding());
}

void miAddZString(const char* key, QSText text)
{
    QVZStringAdd(key, text);
}

int16_t miGetZStringID(const char* key)
{
    const auto matches = [&](const char* tag) { return miStrEq(tag + kKeyPrefixLength, key); };
    const auto first = miZStrings.begin();
    return int16_t(std::find_if(first, first + kStringCount, matches) - first);
}

const char* miGetZStringTagName(StrIDS id)
{
    return id < kStringCount ? miZStrings[id] : nullptr;
}
