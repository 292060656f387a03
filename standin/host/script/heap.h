// One Duktape heap. Duktape reports errors by a long jump and keeps its strings in CESU-8; neither
// gets past this class.
#pragma once

#include "host/core/frames.h"

#include <duktape.h>

#include <memory>
#include <string>
#include <string_view>

namespace quilhost {

/// Whether each unit is below 0x80, which CESU-8 and UTF-8 write as one byte.
bool IsAscii(std::u16string_view units);
/// Each unit on its own, surrogates too, as Duktape wants strings and source text.
std::string Cesu8FromUtf16(std::u16string_view units);
std::string Cesu8FromUtf8(std::string_view utf8);

class Heap {
public:
    /// `OwnerOf` gives the owner back to a native function.
    explicit Heap(void* owner);
    static void* OwnerOf(duk_context* duk);

    /// For the calls that cannot throw: those that only look at the stack, or shorten it.
    duk_context* Stack() const { return mStack.get(); }

    /// Makes room for `count` more values on the stack, or throws `Error`.
    void Reserve(duk_idx_t count) const
    {
        if (!duk_check_stack(Stack(), count))
            throw Error(kQSErrorNoMemory, "the script's stack is full");
    }

    /// Runs `work`, which may throw in Duktape's way and so must hold no object with a destructor.
    /// Adds one value to the stack: the last that `work` pushed or, after false, what was thrown.
    template <class Work>
    bool Try(Work work)
    {
        Reserve(kStackRoom);
        const auto call = [](duk_context* duk, void* data) -> duk_ret_t {
            const duk_idx_t top = duk_get_top(duk);
            (*static_cast<Work*>(data))(duk);
            return duk_get_top(duk) > top;
        };
        return duk_safe_call(Stack(), call, &work, 0, 1) == DUK_EXEC_SUCCESS;
    }

    /// The same, but throws `Error`.
    template <class Work>
    void Push(Work work)
    {
        if (!Try(work)) {
            duk_pop(Stack());
            throw Error(kQSErrorGeneric, "the script threw an exception");
        }
    }

    /// `Push` that leaves the stack as it was.
    template <class Work>
    void Do(Work work)
    {
        Push(work);
        duk_pop(Stack());
    }

    /// The value on top of the stack, which must be a string.
    std::u16string TopUnits();
    /// Takes any value off the stack, as a script would print it, in UTF-8.
    std::string PopText();

private:
    static constexpr duk_idx_t kStackRoom = 16;

    std::unique_ptr<duk_context, decltype(&duk_destroy_heap)> mStack;
};

} // namespace quilhost
