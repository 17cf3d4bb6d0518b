#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace draskel {

// A parsed INI text. Names match in any case, and lines that make no sense are passed over.
class Ini {
public:
    explicit Ini(std::string_view text);
    ~Ini();

    bool has_section(std::string_view section) const;
    // Without the quotes, if it has any.
    std::optional<std::string_view> text(std::string_view section, std::string_view key) const;
    // The whole part of a decimal. Nothing if the value is no number, not finite or too large.
    std::optional<int> number(std::string_view section, std::string_view key) const;

    // The text of a file that has this value, and all else as it was.
    std::string with(std::string_view section, std::string_view key, std::string_view value) const;

private:
    struct Parsed;
    std::unique_ptr<Parsed> parsed_;
};

}  // namespace draskel
