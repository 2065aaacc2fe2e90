// Any text as a journal: the decoder refuses it or reads a journal that encodes to a text it
// reads back as the same journal, with the directory that the header alone tells.
#include "engine/BatchJournal.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<FileIdentity> directory = JournalDirectory(text);
    const std::optional<BatchJournal> journal = DecodeJournal(text);
    if (!journal) {
        return 0;
    }
    const std::optional<BatchJournal> again = DecodeJournal(EncodeJournal(*journal));
    if (!again || *again != *journal || directory != journal->directory) {
        __builtin_trap();
    }
    return 0;
}
