// Any bytes as the save file: nothing may crash, and a write changes one value and nothing else.
// Every other key reads as before, the written one reads back, the bytes around its line are kept,
// and the same write again changes nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ini.hpp"

namespace {

using draskel::Ini;

void check(bool holds) {
    if (!holds) __builtin_trap();
}

char folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool same(const Ini::Name& a, const Ini::Name& b) {
    const auto alike = [](std::string_view x, std::string_view y) {
        return std::ranges::equal(x, y, {}, folded, folded);
    };
    return alike(a.section, b.section) && alike(a.key, b.key);
}

void check_write(std::string_view text, const Ini& file, const std::vector<Ini::Entry>& entries,
                 const Ini::Name& name, std::string_view value) {
    const std::string written = file.with(name.section, name.key, value);
    const Ini after(written);
    check(after.text(name.section, name.key) == value);

    // Every other key reads as before, and none has come.
    bool had = false;
    for (const auto& [old, old_text] : entries) {
        if (same(old, name)) {
            had = true;
        } else {
            check(after.text(old.section, old.key) == old_text);
        }
    }
    check(after.entries().size() == entries.size() + !had);

    // What the write took away lies within one line, and it added at most a line and a header.
    const std::size_t shorter = std::min(text.size(), written.size());
    const std::size_t head =
        std::mismatch(text.begin(), text.begin() + shorter, written.begin()).first - text.begin();
    std::size_t tail = 0;
    while (head + tail < shorter &&
           text[text.size() - 1 - tail] == written[written.size() - 1 - tail]) {
        ++tail;
    }
    const std::string_view taken = text.substr(head, text.size() - head - tail);
    check(taken.find_first_of(std::string_view("\n\r\0", 3)) == std::string_view::npos);
    const std::size_t most_added = name.section.size() + name.key.size() + value.size() + 12;
    check(written.size() - head - tail <= most_added);

    check(after.with(name.section, name.key, value) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Ini file(text);
    (void)file.has_section("Option");
    (void)file.number("Option", "resolution");

    // The hub's write, values that need quotes to read back, and keys that the file has.
    const struct {
        Ini::Name name;
        std::string_view value;
    } writes[] = {
        {{"Ranks", "entrance"}, "s"},
        {{"ControllerButton", "jump"}, " 32769 "},
        {{"Option", "resolution"}, "\"2\""},
        {{"", "before"}, ""},
    };
    const auto entries = file.entries();
    for (const auto& [name, value] : writes) check_write(text, file, entries, name, value);
    if (entries.empty()) return 0;
    check_write(text, file, entries, entries.front().name, "1");
    check_write(text, file, entries, entries.back().name, "");
    check_write(text, file, entries, {entries[entries.size() / 2].name.section, "entrance"}, "a");
    return 0;
}
