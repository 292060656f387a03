#include "host/core/frames.h"

#include "host/core/ledger.h"
#include "host/core/provide.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace quilhost {
namespace {

struct Frame {
    void* buffer;
    QSRestoreFrameProc restore;
};

std::vector<Frame> sFrames;
int32_t sLatestCode = kQSErrorGeneric;

} // namespace

void PushFrame(void* frame, QSRestoreFrameProc restore)
{
    sFrames.push_back({frame, restore});
    NoteTaken(Resource::kFrame);
}

void PopFrame()
{
    sFrames.pop_back();
    NoteReturned(Resource::kFrame);
}

void RestoreHostFrame(void* frame)
{
    std::longjmp(*static_cast<std::jmp_buf*>(frame), 1);
}

void JumpToFrame(int32_t code)
{
    sLatestCode = code;
    if (!sFrames.empty())
        sFrames.back().restore(sFrames.back().buffer);
    std::fprintf(stderr, "quilhost: error %#x was raised outside any frame\n", unsigned(code));
    std::abort();
}

int32_t LatestErrorCode()
{
    return sLatestCode;
}

int32_t CurrentErrorCode()
{
    try {
        throw;
    } catch (const Error& error) {
        return error.Code();
    } catch (const std::bad_alloc&) {
        return kQSErrorNoMemory;
    } catch (...) {
        return kQSErrorGeneric;
    }
}

void ProvideFrames()
{
    Provide<PushFrame>(PushExceptionFrame);
    Provide<PopFrame>(PopExceptionFrame);
    Provide<JumpToFrame>(RaiseError);
    Provide<LatestErrorCode>(GetExceptionCode);
}

} // namespace quilhost
