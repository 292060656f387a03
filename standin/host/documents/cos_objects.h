// The operations of the "Cos" table.
#pragma once

#include <quil/types.h>

#include <qpdf/QPDFObjectHandle.hh>

namespace quilhost {

void ProvideCosObjects();

/// Throws `Error` for an object that is no name.
QSAtom AtomOfName(QPDFObjectHandle name);

} // namespace quilhost
