// Any bytes as either save file: they are refused, or they give a state that can be saved and loaded again.
#include "game/core/OldSave.h"
#include "game/core/SaveFile.h"
#include "game/core/StateRepair.h"
#include "platform/nrbf/Graph.h"

#include <cstdlib>

namespace {

using namespace tc;

template <class Decode> void tryFile(Decode decode) {
    SaveClass record;
    try {
        record = decode();
    } catch (const nrbf::FormatError&) {
        return;
    }
    repairState(record, std::vector<int>(5, 15), 20);
    if (record.energy) record.energy->date.ToDateTime();
    if (decodeSave(encodeSave(record)) != record) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes{reinterpret_cast<const char*>(data), size};
    tryFile([&] { return decodeSave(bytes); });
    tryFile([&] { return SaveClass{decodeOldSave(bytes).state}; });
    return 0;
}
