// Any bytes as the save file: nothing may crash, and a value written into it reads back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/ini.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const draskel::Ini file(text);
    (void)file.has_section("Option");
    (void)file.number("Option", "resolution");
    (void)file.text("Ranks", "entrance");

    const draskel::Ini rewritten(file.with("Ranks", "entrance", "s"));
    const auto rank = rewritten.text("Ranks", "entrance");
    if (!rank || *rank != "s") __builtin_trap();
    return 0;
}
