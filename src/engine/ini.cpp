/*
 * Parses INI text once into two tables over a private copy of it: where each key's value lies, and
 * where each section ends. Lookups cut the value out of that copy on demand, so the views they
 * return last only as long as the object. Editing uses the same offsets to splice a value or a
 * line into a fresh string; the object stays as parsed, so a second edit on top of the first needs
 * a new parse of the result.
 */
#include "engine/ini.hpp"

#include <algorithm>
#include <charconv>
#include <climits>

namespace draskel {

namespace {

using namespace std::string_view_literals;

constexpr std::string_view byte_order_mark = "\xef\xbb\xbf";
// The sv suffix keeps the zero byte, at which the length of a plain literal would stop.
constexpr std::string_view line_ends = "\n\r\0"sv;
constexpr std::string_view spaces = " \t";

// Only A to Z are folded; other bytes, such as those of accented letters in UTF-8, have to match
// exactly.
char folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A blank text gives an empty view at its own end, not a default one, because the constructor
// works out a value's offset from the view's address.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos) return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(spaces) + 1 - first);
}

// Takes off one pair at most. The length check keeps a lone quote from counting as both ends.
std::string_view unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

}  // namespace

// FNV-1a, of the letters in lower case.
std::size_t Ini::AnyCase::operator()(std::string_view name) const {
    std::size_t hash = 0xcbf29ce484222325;
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(folded(c))) * 0x100000001b3;
    return hash;
}

std::size_t Ini::AnyCase::operator()(const Name& name) const {
    return (*this)(name.section) * 31 + (*this)(name.key);
}

bool Ini::AnyCase::operator()(std::string_view a, std::string_view b) const {
    return std::ranges::equal(a, b, {}, folded, folded);
}

bool Ini::AnyCase::operator()(const Name& a, const Name& b) const {
    return (*this)(a.section, b.section) && (*this)(a.key, b.key);
}

Ini::Ini(std::string_view text) : text_(text) {
    const std::string_view all = text_;
    std::size_t start = all.starts_with(byte_order_mark) ? byte_order_mark.size() : 0;
    std::string_view section = "";
    // The map's elements stay in place as it grows, so `current` remains valid while more sections
    // are added.
    Section* current = &sections_[section];
    *current = {.end = start, .line_end = "", .has_line = false};
    bool ending_known = false;

    while (start < all.size()) {
        const std::size_t stop = std::min(all.find_first_of(line_ends, start), all.size());
        std::size_t ending_size = stop < all.size() ? 1 : 0;
        if (all.substr(stop, 2) == "\r\n") ending_size = 2;
        const std::string_view ending = all.substr(stop, ending_size);
        if (!ending_known && !ending.empty() && ending != "\0"sv) {
            line_end_ = ending;
            ending_known = true;
        }
        const std::string_view line = trimmed(all.substr(start, stop - start));
        start = stop + ending_size;

        // Lines passed over here or below leave the section's `end` alone, so an added key goes
        // right after the last key or header, ahead of any comments that trail it.
        if (line.empty() || line.starts_with(';') || line.starts_with('#')) continue;
        if (line.starts_with('[')) {
            // With no ] the search gives npos, and the count is cut to what is left of the line:
            // "[video" opens video.
            section = trimmed(line.substr(1, line.find(']') - 1));
            // A header seen again overwrites the section's entry, so new keys go under the last
            // one, while keys read under the earlier one still count.
            current = &sections_[section];
            *current = {.end = stop, .line_end = ending, .has_line = true};
            continue;
        }
        const std::size_t equals = line.find('=');
        const std::string_view key = trimmed(line.substr(0, equals));
        if (equals == std::string_view::npos || key.empty()) continue;

        const std::string_view value = trimmed(line.substr(equals + 1));
        const std::size_t begin = value.data() - all.data();
        values_[{section, key}] = {begin, begin + value.size()};
        *current = {.end = stop, .line_end = ending, .has_line = true};
    }
}

bool Ini::has_section(std::string_view section) const {
    const auto found = sections_.find(section);
    return found != sections_.end() && found->second.has_line;
}

std::optional<std::string_view> Ini::text(std::string_view section, std::string_view key) const {
    const auto found = values_.find({section, key});
    return found != values_.end() ? std::optional(text(found->second)) : std::nullopt;
}

std::string_view Ini::text(const Value& value) const {
    return unquoted(std::string_view(text_).substr(value.begin, value.end - value.begin));
}

std::optional<int> Ini::number(std::string_view section, std::string_view key) const {
    const std::string_view digits = text(section, key).value_or("");
    const char* last = digits.data() + digits.size();
    double value = 0;
    // "12px" leaves `end` short of `last` and is refused, and "-3.9" gives -3. The range is tested
    // on the double, because casting one that does not fit an int is undefined; NaN fails both
    // comparisons.
    const auto [end, error] = std::from_chars(digits.data(), last, value);
    const bool fits = value >= INT_MIN && value <= INT_MAX;
    if (error != std::errc{} || end != last || !fits) return std::nullopt;
    return static_cast<int>(value);
}

std::vector<Ini::Entry> Ini::entries() const {
    std::vector<Entry> entries;
    for (const auto& [name, value] : values_) entries.push_back({name, text(value)});
    return entries;
}

std::string Ini::with(std::string_view section, std::string_view key,
                      std::string_view value) const {
    // The comparison is without quotes, so asking for 5 where "5" is written changes nothing.
    if (text(section, key) == value) return text_;
    // The reader would take away spaces around the value, and quotes that it has of its own.
    const bool plain = trimmed(value) == value && unquoted(value) == value;
    // A value that is itself "a", quotes included, is written as ""a"", and reading takes just the
    // outer pair off again.
    const std::string written = plain ? std::string(value) : '"' + std::string(value) + '"';
    std::string text = text_;

    if (const auto old = values_.find({section, key}); old != values_.end()) {
        return text.replace(old->second.begin, old->second.end - old->second.begin, written);
    }
    const std::string line = std::string(key) + '=' + written;
    const std::string line_end(line_end_);
    if (const auto found = sections_.find(section); found != sections_.end()) {
        const Section& own = found->second;
        // There is no line to follow here, so the new one goes in at the start, after any byte
        // order mark, with its ending behind it.
        if (!own.has_line) return text.insert(own.end, line + line_end);
        // A zero byte ends a line for the reader, but not for a person.
        const bool plain_end = !own.line_end.empty() && own.line_end != "\0"sv;
        // `end` lies before the last line's ending, so the new line brings an ending in front of
        // it: adding y=2 to "[a]\nx=1\n" puts "\ny=2" at offset 7 and gives "[a]\nx=1\ny=2\n".
        return text.insert(own.end, (plain_end ? std::string(own.line_end) : line_end) + line);
    }
    // A last line without an ending gets one first, or the header would run on from it.
    if (!text.empty() && line_ends.find(text.back()) == std::string_view::npos) text += line_end;
    return text + '[' + std::string(section) + ']' + line_end + line + line_end;
}

}  // namespace draskel
