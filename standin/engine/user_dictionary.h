// A dictionary of the user's: the words added to a language and those excluded from it, kept in
// step with a ".clam" file that other processes may change as well.
#pragma once

#include "engine/clam_format.h"
#include "engine/near_words.h"

#include <zeltrix/linguistic.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zeltrix {

class UserDictionary {
public:
    /// One of the two lists. Its changes go through to the file.
    class List {
    public:
        List(UserDictionary& dictionary, WordList ClamContents::*words)
            : mDictionary(dictionary), mWords(words)
        {
        }

        const WordList& Words() const { return mDictionary.mContents.*mWords; }
        void Insert(const std::string& word);
        void Erase(const std::string& word);
        void Clear();

    private:
        UserDictionary& mDictionary;
        WordList ClamContents::*mWords;
    };

    /// The main dictionary of a language, whose file appears with its first word. A file that
    /// cannot be used leaves the dictionary empty and read-only.
    UserDictionary(std::filesystem::path file, const Language& language);
    /// A custom dictionary. Fails when the file is missing or damaged.
    UserDictionary(std::filesystem::path file, std::string name);
    UserDictionary(const UserDictionary&) = delete;
    UserDictionary& operator=(const UserDictionary&) = delete;

    LMDictionaryType Type() const { return mType; }
    const std::filesystem::path& File() const { return mFile; }
    const std::string& Name() const { return mName; }
    const ClamContents& Contents() const { return mContents; }
    bool IsReadOnly() const;

    List& Added() { return mAdded; }
    List& Excluded() { return mExcluded; }
    /// Takes in the words of another dictionary.
    void Merge(const ClamContents& other);
    /// What the file holds now, which may be more than this process has seen.
    ClamContents ReadContents() const { return Interpret(ReadBytes()); }
    std::vector<std::string> AddedWordsNear(const std::string& misspelling);

    bool IsIncluded() const { return mIncluded; }
    void SetIncluded(bool included) { mIncluded = included; }

    bool IsClosed() const { return mState == State::kClosed; }
    /// Lets go of the words. The object stays behind, because callers still hold its handle.
    void Close();

private:
    enum class State { kOpen, kDamaged, kClosed };

    std::string ReadBytes() const;
    ClamContents Interpret(const std::string& bytes) const;
    void Change(const std::function<void(ClamContents&)>& edit);

    LMDictionaryType mType;
    std::filesystem::path mFile;
    std::string mName;
    State mState = State::kOpen;
    bool mIncluded = true;
    std::string mBytes; ///< What mContents came from, to tell whether the file has changed since.
    ClamContents mContents;
    std::optional<NearWords> mNearWords;
    List mAdded{*this, &ClamContents::added};
    List mExcluded{*this, &ClamContents::excluded};
};

} // namespace zeltrix
