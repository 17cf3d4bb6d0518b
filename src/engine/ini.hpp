#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace draskel {

// A parsed INI text. Names match in any case, of a key given twice the last counts, and lines that
// make no sense are passed over. A header that has lost its ] still opens its section. Lines end
// at a line feed, a carriage return, both, or a zero byte.
class Ini {
public:
    struct Name {
        std::string_view section, key;
    };
    struct Entry {
        Name name;
        std::string_view text;
    };

    explicit Ini(std::string_view text);
    // What it holds points into its own copy of the text.
    Ini(const Ini&) = delete;
    Ini& operator=(const Ini&) = delete;

    bool has_section(std::string_view section) const;
    // Without the quotes, if it has any.
    std::optional<std::string_view> text(std::string_view section, std::string_view key) const;
    // The whole part of a decimal. Nothing if the value is no number, not finite or too large.
    std::optional<int> number(std::string_view section, std::string_view key) const;
    // Each key that reads, once, in no particular order.
    std::vector<Entry> entries() const;

    // The text of a file that has this value, and every other byte as it was: the one value is
    // replaced, or its line is added to the end of its section, or the section to the end of the
    // text. Names and value are of one line, and the names are plain words.
    std::string with(std::string_view section, std::string_view key, std::string_view value) const;

private:
    struct Value {
        std::size_t begin, end;  // as written, quotes and all
    };
    // Where a key that a section lacks goes: after its last line, with that line's ending.
    struct Section {
        std::size_t end;
        std::string_view line_end;
        bool has_line;  // false only before the first header, while no key is there
    };
    // Hashes and compares names in any case.
    struct AnyCase {
        std::size_t operator()(std::string_view name) const;
        std::size_t operator()(const Name& name) const;
        bool operator()(std::string_view a, std::string_view b) const;
        bool operator()(const Name& a, const Name& b) const;
    };

    std::string_view text(const Value& value) const;

    std::string text_;
    std::string_view line_end_ = "\n";  // the first in the text, for what is added
    std::unordered_map<Name, Value, AnyCase, AnyCase> values_;  // the last given of each
    std::unordered_map<std::string_view, Section, AnyCase, AnyCase> sections_;  // the last header
};

}  // namespace draskel
