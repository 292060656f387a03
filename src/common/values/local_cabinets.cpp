#include "common/values/local_cabinets.h"

#include "common/values/cabinet_file.h"
#include "hostapi/boundary.h"

#include <quil/application.h>

#include <map>
#include <optional>

namespace {

void CabReleaserProc(void* cabinet)
{
    Boundary([&] { QSCabCancelIdleReleaseLocal(static_cast<QSCab>(cabinet)); });
}

OwnedCab StoredOrNew(const CabinetFile& file)
{
    OwnedCab stored = file.loadCab();
    return stored ? std::move(stored) : OwnedCab(QSCabNew());
}

class CQSCabLocalMgr {
public:
    QSCab acquire(const CabinetFile& file)
    {
        for (auto& [cabinet, held] : mHeld) {
            if (held.file == file) {
                ++held.references;
                return cabinet;
            }
        }

        Held held{file, StoredOrNew(file)};
        QSCab cabinet = held.cabinet.get();
        QVAppRegisterIdleProc(mReleaser, cabinet, 0);
        mHeld.emplace(cabinet, std::move(held));
        return cabinet;
    }

    void release(QSCab cabinet)
    {
        if (const std::optional<Held> last = letGo(cabinet))
            last->file.saveCab(cabinet);
    }

    void discard(QSCab cabinet) { letGo(cabinet); }

    void cancelIdleRelease(QSCab cabinet)
    {
        Held* held = find(cabinet);
        if (!held || !std::exchange(held->idleReleasePending, false))
            return;
        QVAppUnregisterIdleProc(mReleaser, cabinet);
        release(cabinet);
    }

    void save(QSCab cabinet)
    {
        if (const Held* held = find(cabinet))
            held->file.saveCab(cabinet);
    }

    /// A raise for one cabinet does not keep the others from being written.
    void releaseAll()
    {
        std::optional<int32_t> error;
        while (!mHeld.empty()) {
            try {
                release(mHeld.begin()->first);
            } catch (const HostError& raised) {
                error = raised.Code();
            }
        }
        if (error)
            Raise(*error);
    }

    void addUser() { ++mUsers; }
    /// Whether that was the last one.
    bool removeUser() { return mUsers == 0 || --mUsers == 0; }

private:
    struct Held {
        CabinetFile file;
        OwnedCab cabinet;
        /// At first the caller's, and the one that the idle procedure releases.
        int32_t references = 2;
        bool idleReleasePending = true;
    };

    Held* find(QSCab cabinet)
    {
        const auto found = mHeld.find(cabinet);
        return found == mHeld.end() ? nullptr : &found->second;
    }

    /// Drops a reference. After the last one, answers the entry that is then no longer held.
    std::optional<Held> letGo(QSCab cabinet)
    {
        Held* held = find(cabinet);
        if (!held || --held->references > 0)
            return std::nullopt;
        QVAppUnregisterIdleProc(mReleaser, cabinet);
        return std::move(mHeld.extract(cabinet).mapped());
    }

    std::map<QSCab, Held> mHeld;
    uint32_t mUsers = 0;
    QVIdleProc mReleaser = Wrapped(CabReleaserProc);
};

CQSCabLocalMgr* gCQSCabLocalMgr = nullptr;

CQSCabLocalMgr& getCQSCabLocalMgr()
{
    if (!gCQSCabLocalMgr)
        gCQSCabLocalMgr = std::make_unique<CQSCabLocalMgr>().release();
    return *gCQSCabLocalMgr;
}

} // namespace

QSCab QSCabAcquireLocal(const char* folder, const char* name)
{
    return getCQSCabLocalMgr().acquire({folder, name});
}

void QSCabReleaseLocal(QSCab cabinet)
{
    getCQSCabLocalMgr().release(cabinet);
}

void QSCabDiscardLocal(QSCab cabinet)
{
    getCQSCabLocalMgr().discard(cabinet);
}

void QSCabCancelIdleReleaseLocal(QSCab cabinet)
{
    getCQSCabLocalMgr().cancelIdleRelease(cabinet);
}

void QSCabSaveLocal(QSCab cabinet)
{
    getCQSCabLocalMgr().save(cabinet);
}

QSCab QSCabAcquireLocalTemp(const char* folder, const char* name)
{
    return StoredOrNew({folder, name}).release();
}

void QSCabReleaseLocalTemp(QSCab cabinet)
{
    QSCabDestroy(cabinet);
}

void QSCabUtilsAcquire()
{
    getCQSCabLocalMgr().addUser();
}

void QSCabUtilsRelease()
{
    if (getCQSCabLocalMgr().removeUser())
        std::unique_ptr<CQSCabLocalMgr>(std::exchange(gCQSCabLocalMgr, nullptr))->releaseAll();
}
