#include "common/icons.h"

#include "common/memory.h"
#include "hostapi/owned.h"
#include "platform/icon_data.h"

#include <quil/icon.h>
#include <quil/stream.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

using IconName = miBasicString<char>;

struct IconCache : miMap<IconName, QVIcon>, CmiAlloc {};

/// Made on first use, and kept until the plug-in is unloaded; entries are never removed, since
/// callers keep what they were given. The bundles in it are the host's.
IconCache* s_iconCache = nullptr;

constexpr std::array<char, kQVIconVariantCount> kVariantLetters{'N', 'D', 'H'};

/// The three names of a name's variants; only the first when it has no variant letter. They are
/// strings of any length, so that no name is cut or overruns.
std::array<IconName, kQVIconVariantCount> VariantNames(std::string_view name)
{
    std::array<IconName, kQVIconVariantCount> names;
    const size_t dot = name.rfind('.');
    const bool hasLetter = dot != std::string_view::npos && dot > 0 &&
                           std::ranges::count(kVariantLetters, name[dot - 1]) != 0;
    if (!hasLetter) {
        names[0] = IconName(name);
        return names;
    }
    for (size_t variant = 0; variant < names.size(); ++variant) {
        names[variant] = IconName(name.substr(0, dot - 1));
        names[variant] += kVariantLetters[variant];
        names[variant] += name.substr(dot);
    }
    return names;
}

bool IsGiven(const char* name)
{
    return name && *name;
}

/// The entries of a bundle that is being made. The streams are closed unless the host took them.
class IconEntries {
public:
    explicit IconEntries(size_t capacity)
        : mEntries(NewHostArray<QVIconDataRec>(std::max<size_t>(capacity, 1))), mCapacity(capacity)
    {
    }
    IconEntries(const IconEntries&) = delete;
    IconEntries& operator=(const IconEntries&) = delete;
    ~IconEntries()
    {
        for (uint16_t entry = 0; entry < mStored; ++entry)
            QSStreamClose(mEntries[entry].data);
    }

    /// Variants are numbered in the order in which images are found. Answers whether there was one.
    bool Add(QSStm data)
    {
        if (!data)
            return false;
        if (mStored == mCapacity) {
            QSStreamClose(data);
            return false;
        }
        mEntries[mStored] = QVIconDataRec{data, mStored, 0};
        ++mStored;
        return true;
    }

    QVIcon Bundle()
    {
        if (mStored == 0)
            return nullptr;
        return QVIconBundleNew(kind, mEntries.get(), std::exchange(mStored, 0));
    }

    int16_t kind = kQVIconKindImages;

private:
    HostBlock<QVIconDataRec[]> mEntries;
    size_t mCapacity;
    uint16_t mStored = 0;
};

} // namespace

QVIcon miGetIconBundle6FromName(const char* name)
{
    if (!name)
        return nullptr;
    if (!s_iconCache)
        s_iconCache = new IconCache;
    const IconName key(name);
    if (const auto found = s_iconCache->find(key); found != s_iconCache->end())
        return found->second;

    const auto names = VariantNames(name);
    if (names[0].empty())
        return nullptr;
    const QVIcon bundle =
        mdCreateIconBundle6FromName(names[0].c_str(), names[1].c_str(), names[2].c_str());
    s_iconCache->emplace(key, bundle);
    return bundle;
}

void miReleaseIconCache()
{
    delete std::exchange(s_iconCache, nullptr);
}

QVIcon mdCreateIconBundle6FromName(const char* normal, const char* disabled,
                                   const char* highlighted)
{
    const std::array names{normal, disabled, highlighted};
    IconEntries entries(size_t(std::ranges::count_if(names, IsGiven)));
    for (const char* name : names) {
        if (IsGiven(name) && entries.Add(mdGetIconDataFromName(name)) &&
            std::string_view(name).find(".bundle") != std::string_view::npos) {
            entries.kind = kQVIconKindBundle;
            break;
        }
    }
    return entries.Bundle();
}

QVIcon mdCreateIconBundle6(int16_t kind, int32_t normal, int32_t disabled, int32_t highlighted)
{
    const std::array ids{normal, disabled, highlighted};
    IconEntries entries(size_t(std::ranges::count_if(ids, [](int32_t id) { return id != 0; })));
    entries.kind = kind;
    for (const int32_t id : ids) {
        if (id != 0)
            entries.Add(mdGetIconDataFromID(id));
    }
    return entries.Bundle();
}
