// Copies of Cos objects. qpdf's own copying will not serve: it takes only indirect objects of
// another document, makes one copy however often it is asked, and leaves stream data in the source.
#pragma once

#include <qpdf/QPDF.hh>

namespace quilhost {

/// Does what `CosObjCopy` promises. The copy needs nothing of a source in another document.
QPDFObjectHandle CopyObject(QPDFObjectHandle source, QPDF& target, bool deep);

} // namespace quilhost
