#pragma once

#include <toml++/toml.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/real.hpp"
#include "rooms/source_line.hpp"

namespace draskel {

// These throw "file:line: cause".
toml::table parse_toml(const std::string& text, const std::string& file);
toml::table load_toml(const std::string& file);

SourceLine source_of(const toml::node& node);

// Far beyond any room, and well short of where sums of pixels overflow.
inline constexpr int most_pixels = 32768, most_cells = 1024;

// Refuses all but a number that is at most that far from zero.
double number_in(const toml::node& node, const std::string& key, int most = most_pixels);

// Takes values out of a TOML table, refusing those of the wrong type and keys that nobody wants.
class TableReader {
public:
    using Entry = std::pair<std::string, const toml::node*>;

    explicit TableReader(const toml::node& node);

    const toml::node* take(const std::string& key);
    std::optional<std::string> text(const std::string& key);
    std::optional<Real> number(const std::string& key, int most = most_pixels);
    bool flag(const std::string& key);
    std::optional<std::array<int, 2>> pair(const std::string& key, int most);
    // The elements of an array, and the entries of a table; none if the key is absent.
    std::vector<const toml::node*> list(const std::string& key);
    std::vector<Entry> entries(const std::string& key);

    std::vector<Entry> untaken() const;
    void refuse_untaken() const;
    // At the key's line, or the table's if it has no such key.
    [[noreturn]] void refuse(const std::string& key, const std::string& cause) const;

private:
    const toml::table* table_;
    std::vector<std::string> taken_;
};

}  // namespace draskel
