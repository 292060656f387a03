// An icon drawn over another, as a bundle of the plug-in's own making that the host draws like any
// other: each variant's stream is that of the lower icon followed by that of the upper one.
#pragma once

#include <quil/types.h>

/// A custom bundle of `a` with `b` over it, which the caller gives back through its handler's
/// release procedure. Both must outlive it.
QVIcon IconLayer(QVIcon a, QVIcon b);

/// A read stream of `first` to its end and then of `second`, which closes both when it is closed.
/// Either may be null. It takes both over, also when it raises.
QSStm join2Stms(QSStm first, QSStm second);
