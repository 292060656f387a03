/*
 * Copies, links and walks chains of exceptions, where each exception owns its cause. Copying one
 * clones the whole chain, and a cause that cannot be cloned is replaced by the single static
 * ChainingFailure, which the Disposer must therefore spare.
 */
#include "common/exceptions.h"

namespace QSUtil {

ExceptionChainIterator& ExceptionChainIterator::operator++()
{
    if (mCurrent)
        mCurrent = mCurrent->mCause.get();
    return *this;
}

const ChainedException& ExceptionChainIterator::operator*() const
{
    return mCurrent ? *mCurrent : ChainingFailure::getInstance();
}

void ChainedException::Disposer::operator()(ChainedException* exception) const noexcept
{
    if (exception != &ChainingFailure::getInstance())
        delete exception;
}

ChainedException::ChainedException(const ChainedException& other)
    : mCause(other.mCause ? other.mCause->safeClone() : nullptr)
{
}

ChainedException::Pointer ChainedException::safeClone() const noexcept
{
    try {
        return clone();
    } catch (...) {
        // This clone only wraps the static instance and allocates nothing, so the noexcept promise
        // holds even when memory ran out.
        return ChainingFailure::getInstance().clone();
    }
}

void ChainedException::attachChain(const ChainedException& cause)
{
    mCause = cause.safeClone();
    for (ChainedException* link = this; link->mCause;) {
        ChainedException& next = *link->mCause;
        // `link` stays where it is after a removal, so codes 5, 5, 5, 7 shrink to 5, 7. Both
        // directions are asked because a SimpleException takes a PlatformException of equal code
        // for a duplicate, but not the reverse.
        if (next.isDuplicateOf(*link) && link->isDuplicateOf(next))
            link->mCause = std::move(next.mCause);
        else
            link = &next;
    }
}

const ChainedException& ChainedException::getRootCause() const
{
    return mCause ? mCause->getRootCause() : *this;
}

ChainingFailure& ChainingFailure::getInstance()
{
    static ChainingFailure instance;
    return instance;
}

bool SimpleException::isDuplicateOf(const ChainedException& other) const
{
    const auto* simple = dynamic_cast<const SimpleException*>(&other);
    return simple && simple->mCode == mCode;
}

bool PlatformException::isDuplicateOf(const ChainedException& other) const
{
    return dynamic_cast<const PlatformException*>(&other) && SimpleException::isDuplicateOf(other);
}

void ensure(bool condition, uint32_t code, const char* file, int32_t line)
{
    if (!condition)
        throw SimpleException(code, file, line);
}

void ensure(bool condition, uint32_t causeCode, uint32_t code, const char* file, int32_t line)
{
    // `code` is on the exception that is caught, `causeCode` on the one below it.
    if (!condition)
        throwWithChain<SimpleException>(code, file, line, SimpleException(causeCode, file, line));
}

} // namespace QSUtil
