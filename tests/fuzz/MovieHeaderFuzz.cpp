// Any bytes as a movie: the parser returns without a fault that the sanitizers see, gives the
// same answer from memory as through its reads, and reads no more than its bound allows.
#include "platform/movie/MovieHeader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    IsMovie(bytes);
    int reads = 0;
    const auto read = MovieCreationTime([&](std::uint64_t offset, char* into, std::size_t wanted) {
        ++reads;
        if (offset >= bytes.size()) {
            return std::size_t{0};
        }
        const std::string_view part = bytes.substr(static_cast<std::size_t>(offset), wanted);
        std::copy(part.begin(), part.end(), into);
        return part.size();
    });
    // Every box looked at on both levels, and the header's fields.
    if (reads > 2 * MaxBoxes + 1 || read != MovieCreationTime(bytes)) {
        __builtin_trap();
    }
    return 0;
}
