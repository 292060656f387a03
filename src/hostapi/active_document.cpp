#include "hostapi/active_document.h"

#include "hostapi/call.h"

#include <quil/view.h>

namespace {

QVDoc sQVDoc = nullptr;

} // namespace

QVDoc GetActiveQVDoc()
{
    return sQVDoc ? sQVDoc : QVAppGetActiveDoc();
}

void SetActiveQVDoc(QVDoc doc)
{
    sQVDoc = doc;
}
