/* The domain of form fields: the values of text fields, found through their widgets. */
#include "domain.h"

enum { kReadOnly = 1 << 0, kPassword = 1 << 13, kDoNotSpellCheck = 1 << 22 };

/* Deeper than any real form; it ends the climb where parents form a loop. */
enum { kMaxAncestors = 64 };

static CosObj FormOf(CosDoc doc)
{
    return Get(COS(CosDocGetRoot)(doc), "AcroForm");
}

/* The field, or else its nearest ancestor, that has the key; the null object when none has. */
static CosObj HolderOf(CosObj field, const char* key)
{
    for (int i = 0; i <= kMaxAncestors && Is(field, kCosDict); ++i) {
        if (Has(field, key))
            return field;
        field = Get(field, "Parent");
    }
    return COS(CosNewNull)();
}

static CosObj Inherited(CosObj field, const char* key)
{
    return Get(HolderOf(field, key), key);
}

/* A widget is a field itself when it has a name, no parent, or a value that its parent lacks. */
static CosObj FieldOf(CosObj widget)
{
    const CosObj parent = Get(widget, "Parent");
    const bool isField =
        Has(widget, "T") || !Is(parent, kCosDict) || (Has(widget, "V") && !Has(parent, "V"));
    return isField ? widget : parent;
}

/* Steps `*index` through the field's kids to its next widget; false when it has no more. */
static bool NextWidget(CosObj field, int32_t* index, CosObj* widget)
{
    const CosObj kids = Get(field, "Kids");
    while (Is(kids, kCosArray) && *index < COS(CosArrayLength)(kids)) {
        *widget = COS(CosArrayGet)(kids, (*index)++);
        if (COS(CosObjEqual)(FieldOf(*widget), field))
            return true;
    }
    return false;
}

/* A field is offered once: with the first of its widgets that is on a page. */
static bool StandsFor(CosObj widget, CosObj field)
{
    CosObj kid;
    for (int32_t index = 0; NextWidget(field, &index, &kid);) {
        if (MODEL(PDAnnotGetPageNumber)(MODEL(PDAnnotFromCosObj)(kid)) >= 0)
            return COS(CosObjEqual)(kid, widget);
    }
    return true;
}

static bool IsCheckable(CosObj field)
{
    const CosObj flags = Inherited(field, "Ff");
    const int32_t bits = Is(flags, kCosInteger) ? COS(CosIntegerValue)(flags) : 0;
    return IsName(Inherited(field, "FT"), "Tx") &&
           !(bits & (kReadOnly | kPassword | kDoNotSpellCheck));
}

static bool AppliesTo(PDDoc doc)
{
    return Is(FormOf(MODEL(PDDocGetCosDoc)(doc)), kCosDict);
}

static CosObj StringOf(CosObj annot)
{
    const CosObj field = FieldOf(annot);
    const bool offered =
        IsName(Get(annot, "Subtype"), "Widget") && IsCheckable(field) && StandsFor(annot, field);
    return offered ? Inherited(field, "V") : COS(CosNewNull)();
}

/* An inherited value is overridden, not replaced: other fields may share it. The widgets keep their
 * appearances, which the host draws anew for the new value when it writes the document. */
static void Store(CosObj widget, CosObj string)
{
    const CosObj field = FieldOf(widget);
    Put(field, "V", string);
    Remove(HolderOf(field, "RV"), "RV"); /* the rich-text twin */

    CosObj kid;
    for (int32_t index = 0; NextWidget(field, &index, &kid);) {
        /* Some producers repeat the value in each widget. */
        if (!COS(CosObjEqual)(kid, field)) {
            Remove(kid, "V");
            Remove(kid, "RV");
        }
    }
}

const DomainKind kFormFields = {"Form Fields", "&In Form Fields...", AppliesTo, StringOf, Store};
