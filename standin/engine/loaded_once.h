// The contents of an installed file, loaded when they are first needed.
#pragma once

#include "engine/failure.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <utility>

namespace zeltrix {

/// `Contents` is constructed from the file's path.
template <class Contents>
class LoadedOnce {
public:
    explicit LoadedOnce(std::filesystem::path file) : mFile(std::move(file)) {}

    /// Fails with kLMDamagedFile. A damaged file is not read again for every word.
    Contents& Get()
    {
        if (!mContents && !mDamaged) {
            try {
                mContents.emplace(mFile);
            } catch (const std::exception&) {
                mDamaged = true;
            }
        }
        Require(!mDamaged, kLMDamagedFile);
        return *mContents;
    }

private:
    std::filesystem::path mFile;
    std::optional<Contents> mContents;
    bool mDamaged = false;
};

} // namespace zeltrix
