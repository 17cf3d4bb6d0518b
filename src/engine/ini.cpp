#include "engine/ini.hpp"

#include <SimpleIni.h>

#include <algorithm>
#include <charconv>
#include <climits>

namespace draskel {

struct Ini::Parsed : CSimpleIniA {
    explicit Parsed(std::string_view text) : source(text) {
        // The parser would stop at a zero byte, and the next write would lose the rest.
        std::ranges::replace(source, '\0', '\n');
        SetUnicode();
        SetSpaces(false);
        LoadData(source);
    }

    std::string source;
};

Ini::Ini(std::string_view text) : parsed_(std::make_unique<Parsed>(text)) {}

Ini::~Ini() = default;

bool Ini::has_section(std::string_view section) const {
    return parsed_->GetSection(std::string(section).c_str()) != nullptr;
}

std::optional<std::string_view> Ini::text(std::string_view section, std::string_view key) const {
    const char* found = parsed_->GetValue(std::string(section).c_str(), std::string(key).c_str());
    if (!found) return std::nullopt;
    const std::string_view value = found;
    const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<int> Ini::number(std::string_view section, std::string_view key) const {
    const std::string_view digits = text(section, key).value_or("");
    const char* last = digits.data() + digits.size();
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), last, value);
    const bool fits = value >= INT_MIN && value <= INT_MAX;
    if (error != std::errc{} || end != last || !fits) return std::nullopt;
    return static_cast<int>(value);
}

std::string Ini::with(std::string_view section, std::string_view key,
                      std::string_view value) const {
    Parsed changed(parsed_->source);
    changed.SetValue(std::string(section).c_str(), std::string(key).c_str(),
                     std::string(value).c_str());
    std::string text;
    changed.Save(text);
    return text;
}

}  // namespace draskel
