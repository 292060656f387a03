// Streams of bytes, for plug-ins and for the host's other services.
#pragma once

#include "host/core/ledger.h"

#include <quil/stream.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>

/// A stream can be read or written; the other of the two throws `Error`.
struct QSStmRec : quilhost::Counted<quilhost::Resource::kStream> {
    virtual ~QSStmRec() = default;

    /// Answers how many bytes it gave; 0 only at the end.
    virtual size_t ReadSome(std::span<char> buffer);
    virtual void Write(std::string_view bytes);
};

namespace quilhost {

/// Release it to hand it to a plug-in; reset it to take over one that a plug-in opened.
using Stream = std::unique_ptr<QSStmRec>;

void ProvideStreams();

/// A read stream that owns its bytes.
Stream StreamOver(std::string bytes);

/// From the stream's position to its end.
std::string ReadAll(QSStmRec& stream);

} // namespace quilhost
