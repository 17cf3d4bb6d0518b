/*
 * Turns TOML into typed values and reports a fault by file and line. A TableReader notes each key
 * it is asked for, present or not, so a caller takes the keys it knows and then lets
 * refuse_untaken reject the rest. That call has to come last, or a key still to be taken counts as
 * unknown. Readers and the pointers they hand out borrow from the parsed document, which must
 * outlive them.
 */
#include "rooms/table_reader.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "engine/text_file.hpp"

namespace draskel {

toml::table parse_toml(const std::string& text, const std::string& file) {
    try {
        return toml::parse(text, file);
    } catch (const toml::parse_error& error) {
        const SourceLine source{file, static_cast<int>(error.source().begin.line)};
        source.refuse(std::string(error.description()));
    }
}

toml::table load_toml(const std::string& file) { return parse_toml(text_of_file(file), file); }

SourceLine source_of(const toml::node& node) {
    const toml::source_region& region = node.source();
    return {region.path ? *region.path : "", static_cast<int>(region.begin.line)};
}

double number_in(const toml::node& node, const std::string& key, int most) {
    const std::optional<double> value = node.value<double>();
    // NaN fails this comparison and infinity exceeds the limit, so both are refused along with a
    // wrong type. The limit itself passes: with most at 1024, -1024 is taken and 1025 is not.
    if (value && std::abs(*value) <= most) return *value;
    source_of(node).refuse(fmt::format("{} must be a number from {} to {}", key, -most, most));
}

TableReader::TableReader(const toml::node& node) : table_(node.as_table()) {
    if (!table_) source_of(node).refuse("a table is expected here");
}

const toml::node* TableReader::take(const std::string& key) {
    taken_.push_back(key);
    return table_->get(key);
}

std::optional<std::string> TableReader::text(const std::string& key) {
    const toml::node* node = take(key);
    if (!node) return std::nullopt;
    if (!node->is_string()) refuse(key, key + " must be a text");
    return node->value<std::string>();
}

std::optional<Real> TableReader::number(const std::string& key, int most) {
    const toml::node* node = take(key);
    if (!node) return std::nullopt;
    return number_in(*node, key, most);
}

bool TableReader::flag(const std::string& key) {
    const toml::node* node = take(key);
    // The number 1 and the text "true" are refused; an absent key counts as false.
    if (node && !node->is_boolean()) refuse(key, key + " must be true or false");
    return node && node->value_or(false);
}

std::optional<std::array<int, 2>> TableReader::pair(const std::string& key, int most) {
    const toml::node* node = take(key);
    if (!node) return std::nullopt;
    const toml::array* array = node->as_array();
    if (!array || array->size() != 2 || !array->is_homogeneous(toml::node_type::integer)) {
        refuse(key, key + " must be two whole numbers, like [3, 4]");
    }
    // Both elements are known to be integers here, and number_in bounds them before the casts, so
    // neither cast can overflow.
    return std::array{static_cast<int>(number_in((*array)[0], key, most)),
                      static_cast<int>(number_in((*array)[1], key, most))};
}

std::vector<const toml::node*> TableReader::list(const std::string& key) {
    std::vector<const toml::node*> elements;
    const toml::node* node = take(key);
    if (!node) return elements;
    if (!node->is_array()) refuse(key, key + " must be a list");
    for (const toml::node& element : *node->as_array()) elements.push_back(&element);
    return elements;
}

std::vector<TableReader::Entry> TableReader::entries(const std::string& key) {
    const toml::node* node = take(key);
    // A fresh reader has taken nothing, so its untaken entries are all of them. They point to
    // nodes of the document and outlast this temporary.
    return node ? TableReader(*node).untaken() : std::vector<Entry>{};
}

std::vector<TableReader::Entry> TableReader::untaken() const {
    std::vector<Entry> rest;
    // A toml::table is ordered by key, so the entries come sorted by key and not as written in the
    // file.
    for (const auto& [key, node] : *table_) {
        if (std::ranges::find(taken_, key.str()) == taken_.end()) {
            rest.emplace_back(key.str(), &node);
        }
    }
    return rest;
}

void TableReader::refuse_untaken() const {
    for (const auto& [key, node] : untaken()) refuse(key, "unknown key " + key);
}

void TableReader::refuse(const std::string& key, const std::string& cause) const {
    const toml::node* node = table_->get(key);
    source_of(node ? *node : *table_).refuse(cause);
}

}  // namespace draskel
