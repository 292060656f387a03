#include "linguistics/engine_memory.h"

namespace corvix {

void TakeTextList(LMUnit** list, uint16_t count, std::vector<LM_UniString>& out)
{
    if (!list)
        return;
    const OwnedBlock<LMUnit*> ownedList(list);
    const std::vector<OwnedBlock<LMUnit>> texts(list, list + count);
    for (const auto& text : texts) {
        if (text)
            out.emplace_back(text.get());
    }
}

} // namespace corvix
