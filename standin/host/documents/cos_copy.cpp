#include "host/documents/cos_copy.h"

#include <map>
#include <utility>
#include <vector>

namespace quilhost {
namespace {

/// Makes each copy empty and fills it later, so that neither a loop of references nor a long chain
/// of them leads to deep recursion.
class Copier {
public:
    Copier(QPDF& target, bool deep) : mTarget(target), mDeep(deep) {}

    QPDFObjectHandle Copy(QPDFObjectHandle source)
    {
        QPDFObjectHandle result = Begin(source);
        while (!mUnfilled.empty()) {
            const auto [original, copy] = mUnfilled.back();
            mUnfilled.pop_back();
            Fill(original, copy);
        }
        return result;
    }

private:
    QPDFObjectHandle EmptyLike(QPDFObjectHandle source)
    {
        if (source.isStream())
            return mTarget.newStream(source.getRawStreamData());
        QPDFObjectHandle copy = source.isArray()        ? QPDFObjectHandle::newArray()
                                : source.isDictionary() ? QPDFObjectHandle::newDictionary()
                                                        : source.shallowCopy();
        return source.isIndirect() ? mTarget.makeIndirectObject(copy) : copy;
    }

    QPDFObjectHandle Begin(QPDFObjectHandle source)
    {
        QPDFObjectHandle copy = EmptyLike(source);
        if (source.isIndirect())
            mCopies.emplace(source.getObjGen(), copy);
        mUnfilled.emplace_back(source, copy);
        return copy;
    }

    QPDFObjectHandle CopyOfPart(QPDFObjectHandle part)
    {
        if (!part.isIndirect())
            return Begin(part);
        if (!mDeep)
            return part.getOwningQPDF() == &mTarget ? part : QPDFObjectHandle::newNull();
        const auto known = mCopies.find(part.getObjGen());
        return known == mCopies.end() ? Begin(part) : known->second;
    }

    void Fill(QPDFObjectHandle source, QPDFObjectHandle copy)
    {
        if (source.isArray()) {
            for (const QPDFObjectHandle& element : source.getArrayAsVector())
                copy.appendItem(CopyOfPart(element));
        } else if (source.isDictionary()) {
            for (const auto& [key, value] : source.getDictAsMap())
                copy.replaceKey(key, CopyOfPart(value));
        } else if (source.isStream()) {
            // The copy has its own length: that of the data without its encryption.
            for (const auto& [key, value] : source.getDict().getDictAsMap()) {
                if (key != "/Length")
                    copy.getDict().replaceKey(key, CopyOfPart(value));
            }
        }
    }

    QPDF& mTarget;
    bool mDeep;
    std::map<QPDFObjGen, QPDFObjectHandle> mCopies;
    std::vector<std::pair<QPDFObjectHandle, QPDFObjectHandle>> mUnfilled;
};

} // namespace

QPDFObjectHandle CopyObject(QPDFObjectHandle source, QPDF& target, bool deep)
{
    return Copier(target, deep).Copy(source);
}

} // namespace quilhost
