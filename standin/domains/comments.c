/* The domain of comments: the texts of markup annotations. */
#include "domain.h"

static bool IsMarkup(CosObj annot)
{
    static const char* const kSubtypes[] = {
        "Text",  "FreeText", "Highlight", "Underline",      "Squiggly", "StrikeOut",
        "Line",  "Square",   "Circle",    "Polygon",        "PolyLine", "Ink",
        "Caret", "Stamp",    "Sound",     "FileAttachment", "Redact",   "Projection"};

    const CosObj subtype = Get(annot, "Subtype");
    for (size_t i = 0; i < sizeof kSubtypes / sizeof *kSubtypes; ++i) {
        if (IsName(subtype, kSubtypes[i]))
            return true;
    }
    return false;
}

/* Most appearances are an icon or a shape, which a correction leaves as it is. Nothing here can
 * draw the text of the others anew, so those go, and viewers draw their own. */
static bool DrawsItsText(CosObj annot)
{
    const CosObj caption = Get(annot, "Cap");
    return IsName(Get(annot, "Subtype"), "FreeText") ||
           (Is(caption, kCosBoolean) && COS(CosBooleanValue)(caption));
}

/* Finding out whether there are comments would mean reading every page. */
static bool AppliesTo(PDDoc doc)
{
    return MODEL(PDDocGetNumPages)(doc) > 0;
}

static CosObj StringOf(CosObj annot)
{
    return IsMarkup(annot) ? Get(annot, "Contents") : COS(CosNewNull)();
}

static void Store(CosObj annot, CosObj string)
{
    Put(annot, "Contents", string);
    Remove(annot, "RC"); /* the rich-text twin */
    if (DrawsItsText(annot))
        Remove(annot, "AP");
}

const DomainKind kComments = {"Comments", "&In Comments...", AppliesTo, StringOf, Store};
