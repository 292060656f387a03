#include "engine/user_dictionary.h"

#include "engine/complaint.h"
#include "engine/failure.h"
#include "engine/shared_file.h"
#include "engine/text.h"

#include <utility>

namespace zeltrix {
namespace fs = std::filesystem;
namespace {

/// Tells the user why the file's words are not used; the failure then goes on to the caller.
template <class Work>
auto Reporting(const fs::path& file, Work work)
{
    try {
        return work();
    } catch (const Failure& failure) {
        if (!failure.why.empty())
            ComplainOfReading(file, failure.why + "; it is left as it is");
        throw;
    }
}

} // namespace

void UserDictionary::List::Insert(const std::string& word)
{
    Require(IsOneLine(word), kLMBadArgument);
    mDictionary.Change([&](ClamContents& contents) { (contents.*mWords).Insert(word); });
}

void UserDictionary::List::Erase(const std::string& word)
{
    mDictionary.Change([&](ClamContents& contents) { (contents.*mWords).Erase(word); });
}

void UserDictionary::List::Clear()
{
    mDictionary.Change([&](ClamContents& contents) { (contents.*mWords).Clear(); });
}

UserDictionary::UserDictionary(fs::path file, const Language& language)
    : mType(kLMMainDictionary), mFile(std::move(file)), mName(language.code), mContents(language)
{
    try {
        auto bytes = ReadBytes();
        mContents = Interpret(bytes);
        mBytes = std::move(bytes);
    } catch (const std::exception&) {
        mState = State::kDamaged;
    }
}

UserDictionary::UserDictionary(fs::path file, std::string name)
    : mType(kLMCustomDictionary),
      mFile(std::move(file)),
      mName(std::move(name)),
      mBytes(ReadBytes()),
      mContents(Reporting(mFile, [this] { return ParseClam(mBytes); }))
{
}

bool UserDictionary::IsReadOnly() const
{
    return mState != State::kOpen || IsWriteProtected(mFile);
}

void UserDictionary::Merge(const ClamContents& other)
{
    Change([&](ClamContents& contents) {
        contents.added.Insert(other.added);
        contents.excluded.Insert(other.excluded);
    });
}

std::vector<std::string> UserDictionary::AddedWordsNear(const std::string& misspelling)
{
    if (mContents.added.empty())
        return {};
    if (!mNearWords)
        mNearWords.emplace(mContents.added);
    return mNearWords->Find(misspelling);
}

void UserDictionary::Close()
{
    mState = State::kClosed;
    mContents = ClamContents(mContents.language);
    std::string().swap(mBytes);
    mNearWords.reset();
}

std::string UserDictionary::ReadBytes() const
{
    if (auto bytes = Reporting(mFile, [&] { return ReadWholeFile(mFile); }))
        return std::move(*bytes);
    Require(mType == kLMMainDictionary, kLMNotFound);
    return FormatClam(ClamContents(mContents.language));
}

ClamContents UserDictionary::Interpret(const std::string& bytes) const
{
    if (!bytes.empty() && bytes == mBytes)
        return mContents;
    return Reporting(mFile, [&] {
        auto contents = ParseClam(bytes);
        if (contents.language != mContents.language) {
            throw Failure(kLMDamagedFile, std::string("it is a list of ") + contents.language.code +
                                              ", not of " + mContents.language.code);
        }
        return contents;
    });
}

// The edit is made to what the file holds under the lock, so that no other process's word is lost.
void UserDictionary::Change(const std::function<void(ClamContents&)>& edit)
{
    Require(mState == State::kOpen, kLMReadOnly);
    if (mType == kLMMainDictionary)
        MakeFolder(mFile.parent_path());

    const FileLock lock(mFile);
    const auto oldBytes = ReadBytes();
    auto contents = Interpret(oldBytes);
    edit(contents);
    auto newBytes = FormatClam(contents);
    if (newBytes != oldBytes)
        lock.Replace(newBytes);

    // A list that has not changed keeps its storage, since a caller may be walking it.
    if (contents.added != mContents.added) {
        mContents.added = std::move(contents.added);
        mNearWords.reset();
    }
    if (contents.excluded != mContents.excluded)
        mContents.excluded = std::move(contents.excluded);
    mBytes = std::move(newBytes);
}

} // namespace zeltrix
