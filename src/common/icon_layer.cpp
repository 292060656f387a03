/*
 * IconLayer builds a custom bundle whose handler procedures find the two icons through the
 * record's data. Size and flags come from the lower icon alone, while opening a variant joins a
 * stream of each. The joined stream keeps both parts in its client data until it is destroyed. The
 * icons are called through their own handlers, so each must itself be a bundle with such a record.
 */
#include "common/icon_layer.h"

#include "common/memory.h"
#include "hostapi/boundary.h"
#include "hostapi/owned.h"

#include <quil/icon.h>
#include <quil/stream.h>

#include <cstring>
#include <memory>

namespace {

using OwnedStream = Owned<QSStm, QSStreamClose>;

struct IconPair : CmiAlloc {
    QVIcon a;
    QVIcon b;
};

struct IconRecord : QVCustomIconBundleRec, CmiAlloc {};

QVCustomIconBundleRec& RecordOf(QVIcon bundle)
{
    return *static_cast<QVCustomIconBundleRec*>(bundle);
}

IconPair& PairOf(QVIcon bundle)
{
    return *static_cast<IconPair*>(RecordOf(bundle).data);
}

void IconLayerMeasure(QVIcon bundle, int32_t* width, int32_t* height)
{
    const QVIcon a = PairOf(bundle).a;
    RecordOf(a).handler.measure(a, width, height);
}

uint32_t IconLayerGetFlags(QVIcon bundle)
{
    const QVIcon a = PairOf(bundle).a;
    return RecordOf(a).handler.getFlags(a);
}

QSStm IconLayerOpenStm(QVIcon bundle, uint16_t variant)
{
    return Boundary(QSStm{}, [&] {
        const auto [a, b] = PairOf(bundle);
        QSStm lower = RecordOf(a).handler.openStream(a, variant);
        return join2Stms(lower, RecordOf(b).handler.openStream(b, variant));
    });
}

void IconLayerRelease(QVIcon bundle)
{
    // The pair is reached through the record, so it is looked up before the record is deleted. The
    // icons in it are not released.
    const std::unique_ptr<IconPair> pair(&PairOf(bundle));
    const std::unique_ptr<IconRecord> record(static_cast<IconRecord*>(bundle));
}

struct JoinedStreams : CmiAlloc {
    OwnedStream first;
    OwnedStream second;
};

int32_t JoinedStreamRead(char* buffer, int32_t count, void* clientData)
{
    return RaisingBoundary([&] {
        auto& joined = *static_cast<JoinedStreams*>(clientData);
        for (OwnedStream* part : {&joined.first, &joined.second}) {
            if (!*part)
                continue;
            // A read never spans the seam: with 10 bytes left in the first part, a request for 16
            // gives 10, and the next one finds that part at its end, closes it and reads the
            // second.
            if (const int32_t read = QSStreamRead(buffer, 1, count, part->get()); read > 0)
                return read;
            part->reset();
        }
        // Zero tells the end, since both parts are used up.
        return 0;
    });
}

void JoinedStreamDestroy(void* clientData)
{
    Boundary([&] {
        const std::unique_ptr<JoinedStreams> closing(static_cast<JoinedStreams*>(clientData));
    });
}

QSProcStmHandlerRec gJoinedStreamHandler{sizeof(QSProcStmHandlerRec), nullptr, nullptr, {}};

} // namespace

QSStm join2Stms(QSStm first, QSStm second)
{
    // Owned before the allocation, so that both are closed if it fails.
    OwnedStream ownedFirst(first);
    OwnedStream ownedSecond(second);
    auto joined = std::make_unique<JoinedStreams>();
    joined->first = std::move(ownedFirst);
    joined->second = std::move(ownedSecond);
    gJoinedStreamHandler.read = Wrapped(JoinedStreamRead);
    gJoinedStreamHandler.destroy = Wrapped(JoinedStreamDestroy);
    QSStm stream = QSProcStreamReadOpen(&gJoinedStreamHandler, joined.get());
    // The stream owns it now.
    static_cast<void>(joined.release());
    return stream;
}

QVIcon IconLayer(QVIcon a, QVIcon b)
{
    auto record = std::make_unique<IconRecord>();
    std::memcpy(record->type, QUIL_ICON_BUNDLE_TYPE, sizeof(record->type));
    record->version = kQVIconBundleVersion;
    record->handler = {Wrapped(IconLayerMeasure), Wrapped(IconLayerGetFlags),
                       Wrapped(IconLayerOpenStm), Wrapped(IconLayerRelease)};
    // Should the pair not be had, the record goes with the error.
    record->data = new IconPair{{}, a, b};
    return record.release();
}
