// What the client's tests share: texts as literals, failures as values, and a manager over the
// scripted engine.
#pragma once

#include "linguistics/linguistic_manager.h"
#include "linguistics/lm_exception.h"
#include "support/scripted_engine/scripted_engine.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace test {

using Calls = ScriptedEngine::Calls;
using Texts = std::vector<std::u16string>;

inline std::u16string Text(const corvix::LM_UniString& text)
{
    return {text.units().begin(), text.units().end()};
}

inline std::u16string Text(const LMUnit* text)
{
    return Text(corvix::LM_UniString(text));
}

template <typename Range>
Texts TextsOf(Range&& range)
{
    Texts texts;
    for (const corvix::LM_UniString& text : range)
        texts.push_back(Text(text));
    return texts;
}

/// Fills a buffer as an engine does, and returns it.
inline LMUnit* Write(std::u16string_view text, LMUnit* buffer)
{
    *std::ranges::copy(text, buffer).out = 0;
    return buffer;
}

/// A text as an engine hands it out for the client to free.
inline LMUnit* Allocate(std::u16string_view text)
{
    return Write(text, static_cast<LMUnit*>(std::calloc(text.size() + 1, sizeof(LMUnit))));
}

inline LMUnit** AllocateList(std::initializer_list<LMUnit*> texts)
{
    auto* list = static_cast<LMUnit**>(std::calloc(texts.size(), sizeof(LMUnit*)));
    std::ranges::copy(texts, list);
    return list;
}

/// The code and message of an LM_exception.
using Failure = std::pair<int, std::string>;

inline Failure FailureOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const corvix::LM_exception& failure) {
        return {failure.code(), failure.what()};
    }
    return {0, "nothing was thrown"};
}

class ClientTest : public testing::Test {
protected:
    static constexpr uint16_t kEnglish = ScriptedEngine::kEnglish;

    corvix::IProvider* Provider() { return manager->GetDefaultProvider("en_US", 0); }
    corvix::IDictionarySet& UserSet()
    {
        return *manager->FindUserDictionarySetForLanguage(kEnglish);
    }
    auto Service() { return manager->CreateLinguisticService(nullptr, kEnglish); }

    const corvix::LM_UniString word{u"word"};
    ScriptedEngine engine;
    std::optional<corvix::LinguisticManager> manager{std::in_place, engine.folder.c_str(),
                                                     "/data/"};
};

} // namespace test
