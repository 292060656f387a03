#include "host/window/page_texts.h"

#include <glib.h>
#include <qpdf/QPDFFormFieldObjectHelper.hh>

namespace quilhost {
namespace {

std::string Valid(const std::string& text)
{
    const g_autofree char* valid = g_utf8_make_valid(text.c_str(), -1);
    return valid;
}

PageText TextOf(QPDFObjectHandle annotation)
{
    QPDFObjectHandle subtype = annotation.getKey("/Subtype");
    if (subtype.isNameAndEquals("/Widget")) {
        QPDFFormFieldObjectHelper field(annotation);
        if (field.isText() && !(field.getFlags() & ff_tx_password))
            return {"Field " + field.getFullyQualifiedName(), field.getValueAsString()};
    } else if (!subtype.isNameAndEquals("/Link") && !subtype.isNameAndEquals("/Popup")) {
        if (QPDFObjectHandle contents = annotation.getKey("/Contents"); contents.isString())
            return {"Comment", contents.getUTF8Value()};
    }
    return {};
}

} // namespace

std::vector<PageText> TextsOfPage(const PDPageRec& page)
{
    std::vector<PageText> texts;
    for (const CosObj annotation : page.annotations) {
        try {
            if (const auto [heading, text] = TextOf(ObjectOf(annotation)); !text.empty())
                texts.push_back({Valid(heading), Valid(text)});
        } catch (const std::exception&) {
            // One annotation that cannot be read does not hide the others.
        }
    }
    return texts;
}

} // namespace quilhost
