// The `CQSText` of a Cos object.
#include "common/estr_cos.h"
#include "common/text.h"

#include <quil/cos.h>

namespace {

/// The kind of a text that is read as a PDF text string; any other reads it in a script.
constexpr uint16_t kPDTextKind = 0;
constexpr QSScript kPlatformScript = -1;

} // namespace

CQSText::CQSText(CosObj object, uint16_t kind, QSScript script)
{
    const encodingType type = kind == kPDTextKind         ? kPDText
                              : script == kPlatformScript ? kPlatform
                                                          : kScript;
    switch (CosObjGetType(object)) {
    case kCosString: {
        int32_t size = 0;
        const HostBlock<char> bytes(CosCopyStringValue(object, &size));
        set(bytes.get(), size, type, script);
        break;
    }
    case kCosStream:
        if (const std::string data = getStreamBuff(object); !data.empty())
            set(data.data(), int32_t(data.size()), type, script);
        break;
    case kCosName: {
        const std::string_view name = AtomGetString(CosNameValue(object));
        set(name.data(), int32_t(name.size()), type, script);
        break;
    }
    default: ensure();
    }
}
