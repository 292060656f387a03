// Exceptions that keep the chain of their causes, and that a visitor can tell apart.
#pragma once

#include <cstdint>
#include <memory>

namespace QSUtil {

class BaseVisitable;

class BaseVisitor {
public:
    /// Gets whatever this visitor is no `Visitor` of.
    virtual void visitUnknown(const BaseVisitable& object) = 0;
    virtual ~BaseVisitor() = default;
};

/// A visitor derives from `BaseVisitor`, and from this for each class, or const class, it knows.
template <class T>
class Visitor {
public:
    virtual ~Visitor() = default;
    virtual void visit(T& object) = 0;
};

class BaseVisitable {
public:
    virtual ~BaseVisitable() = default;
    virtual void accept(BaseVisitor& visitor) = 0;

protected:
    template <class T>
    static void dispatch(T& object, BaseVisitor& visitor)
    {
        if (auto* known = dynamic_cast<Visitor<T>*>(&visitor))
            known->visit(object);
        else
            visitor.visitUnknown(object);
    }
};

class ChainedException;

/// Walks from an exception to its root cause. Past the end it gives the `ChainingFailure`.
class ExceptionChainIterator {
public:
    explicit ExceptionChainIterator(const ChainedException* current = nullptr) : mCurrent(current)
    {
    }

    ExceptionChainIterator& operator++();
    const ChainedException& operator*() const;
    const ChainedException* operator->() const { return &**this; }
    bool operator==(const ExceptionChainIterator&) const = default;

private:
    const ChainedException* mCurrent;
};

class ChainedException : public BaseVisitable {
public:
    /// Deletes any exception but the one `ChainingFailure`.
    struct Disposer {
        void operator()(ChainedException* exception) const noexcept;
    };
    using Pointer = std::unique_ptr<ChainedException, Disposer>;

    ChainedException() = default;
    ChainedException(const ChainedException& other);
    ChainedException& operator=(const ChainedException&) = delete;

    void accept(BaseVisitor& visitor) override { dispatch(*this, visitor); }
    virtual Pointer clone() const = 0;
    virtual void accept(BaseVisitor& visitor) const { dispatch(*this, visitor); }
    virtual bool isDuplicateOf(const ChainedException& other) const = 0;

    /// The `ChainingFailure` when `clone` throws.
    Pointer safeClone() const noexcept;
    /// Makes a copy of `cause` the cause, without the links that only repeat the one before them.
    void attachChain(const ChainedException& cause);

    const ChainedException& getRootCause() const;
    ExceptionChainIterator beginChain() const { return ExceptionChainIterator(this); }
    ExceptionChainIterator endChain() const { return ExceptionChainIterator(); }

private:
    friend ExceptionChainIterator;

    Pointer mCause;
};

/// Stands in a chain for a cause that could not be copied.
class ChainingFailure final : public ChainedException {
public:
    static ChainingFailure& getInstance();

    void accept(BaseVisitor& visitor) override { dispatch(*this, visitor); }
    void accept(BaseVisitor& visitor) const override { dispatch(*this, visitor); }
    Pointer clone() const override { return Pointer(&getInstance()); }
    bool isDuplicateOf(const ChainedException& other) const override { return &other == this; }

private:
    ChainingFailure() = default;
    ChainingFailure(const ChainingFailure&) = delete;
};

/// Gives a class of the family the operations that differ only in its type.
template <class Derived, class Base>
class ExceptionKind : public Base {
public:
    using Base::Base;

    void accept(BaseVisitor& visitor) override
    {
        Base::dispatch(static_cast<Derived&>(*this), visitor);
    }
    void accept(BaseVisitor& visitor) const override
    {
        Base::dispatch(static_cast<const Derived&>(*this), visitor);
    }
    ChainedException::Pointer clone() const override
    {
        return ChainedException::Pointer(new Derived(static_cast<const Derived&>(*this)));
    }
};

/// An error at a place in the source.
class CErr : public ExceptionKind<CErr, ChainedException> {
public:
    CErr(const char* file, int32_t line) : mFile(file), mLine(line) {}

    const char* file() const { return mFile; }
    int32_t line() const { return mLine; }
    bool isDuplicateOf(const ChainedException&) const override { return false; }

private:
    const char* mFile;
    int32_t mLine;
};

class SimpleException : public ExceptionKind<SimpleException, CErr> {
public:
    SimpleException(uint32_t code, const char* file, int32_t line)
        : ExceptionKind(file, line), mCode(code)
    {
    }

    uint32_t code() const { return mCode; }
    bool isDuplicateOf(const ChainedException& other) const override;

private:
    uint32_t mCode;
};

class PlatformException : public ExceptionKind<PlatformException, SimpleException> {
public:
    using ExceptionKind<PlatformException, SimpleException>::ExceptionKind;

    bool isDuplicateOf(const ChainedException& other) const override;
};

template <class Exception>
[[noreturn]] void throwWithChain(uint32_t code, const char* file, int32_t line,
                                 const ChainedException& cause)
{
    Exception exception(code, file, line);
    exception.attachChain(cause);
    throw exception;
}

/// Both throw a `SimpleException` unless the condition holds; the second gives it a cause.
void ensure(bool condition, uint32_t code, const char* file, int32_t line);
void ensure(bool condition, uint32_t causeCode, uint32_t code, const char* file, int32_t line);

} // namespace QSUtil
