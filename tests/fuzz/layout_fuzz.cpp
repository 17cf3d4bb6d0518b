// Any bytes as a touch layout: nothing may crash, and a layout that reads is written so that it
// reads back the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "hud/touch_layout.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto layout = draskel::decode_layout(text);
    if (!layout) return 0;

    const std::string written = draskel::encode_layout(*layout);
    const auto reread = draskel::decode_layout(written);
    if (!reread || draskel::encode_layout(*reread) != written) __builtin_trap();
    return 0;
}
