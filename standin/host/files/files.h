// Open files.
#pragma once

#include "host/core/ledger.h"

#include <quil/file_system.h>

#include <filesystem>
#include <span>
#include <string_view>

/// Whatever fails here throws `Error`, with `kQSErrorFile` and the error number as its code.
struct QSFileRec : quilhost::Counted<quilhost::Resource::kFile> {
public:
    QSFileRec(std::filesystem::path file, uint16_t mode);
    QSFileRec(const QSFileRec&) = delete;
    QSFileRec& operator=(const QSFileRec&) = delete;
    ~QSFileRec();

    const std::filesystem::path& Path() const { return mPath; }

    int32_t Position() const;
    void SetPosition(int32_t position);
    int32_t Length() const;
    void SetLength(int32_t length);

    /// Short only at the end of the file.
    size_t Read(std::span<char> buffer);
    void Write(std::string_view bytes);
    void Flush();

    /// Answers the flags as they were. They change nothing, as every file is local.
    uint32_t SetFlags(uint32_t flags, uint32_t mask);

private:
    /// The result of a system call that did not fail.
    long Checked(long result) const;
    [[noreturn]] void Fail(int error) const;
    int32_t Offset(long offset) const;

    std::filesystem::path mPath;
    int mDescriptor;
    uint32_t mFlags = 0;
};

namespace quilhost {

void ProvideFiles();

} // namespace quilhost
