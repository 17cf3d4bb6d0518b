/*
 * Turns source text into numbers, points and words and back again, and looks up the variables that
 * hold them. Reading tries the narrowest kind first and falls back to a word, so it never fails; a
 * wrong kind shows only when an `as_` function asks for another and throws a `Fault`. Scopes are
 * searched from the inside out but written only at the innermost.
 */
#include "bake/art/value.hpp"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace draskel::bake::art {

namespace {

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

// Rounds to three decimals: 0.12345 becomes 123.45, then 123, then 0.123. Differences smaller than
// that vanish from the text.
std::string number_text(double number) {
    if (!std::isfinite(number)) throw Fault("the result is not a finite number");
    // Adding zero turns -0 into 0, so that equal frames have equal text.
    return fmt::format("{}", std::round(number * 1000) / 1000 + 0.0);
}

}  // namespace

std::optional<double> read_number(std::string_view text) {
    text = trimmed(text);
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The number must fill the whole text, so "3px" is refused. `from_chars` also reads "inf" and
    // "nan", hence the test for a finite result. Empty text gives an error and so no number.
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

Value read_value(std::string_view text, const fs::path* file) {
    if (const auto number = read_number(text)) return *number;
    const std::string_view pair = trimmed(text);
    // Splits at the first comma or space only. In "3, 4" the rest is " 4", which `read_number`
    // trims; in "1 2 3" it is "2 3", which is no number, so the whole becomes a word. A word keeps
    // its blanks, since only the copy was trimmed.
    if (const std::size_t gap = pair.find_first_of(", "); gap != pair.npos) {
        const auto x = read_number(pair.substr(0, gap)), y = read_number(pair.substr(gap + 1));
        if (x && y) return Vec{*x, *y};
    }
    return Word{std::string(text), file};
}

std::string to_text(const Value& value) {
    if (const auto* number = std::get_if<double>(&value)) return number_text(*number);
    if (const auto* p = std::get_if<Vec>(&value))
        return number_text(p->x) + " " + number_text(p->y);
    return std::get<Word>(value).text;
}

double as_number(const Value& value) {
    if (const auto* number = std::get_if<double>(&value)) return *number;
    throw Fault(fmt::format("'{}' is not a number", to_text(value)));
}

Vec as_point(const Value& value) {
    if (const auto* point = std::get_if<Vec>(&value)) return *point;
    if (const auto* number = std::get_if<double>(&value)) return {*number, *number};
    throw Fault(fmt::format("'{}' is not a point", to_text(value)));
}

const Word& as_word(const Value& value) {
    if (const auto* word = std::get_if<Word>(&value)) return *word;
    throw Fault(fmt::format("'{}' is not a name", to_text(value)));
}

bool is_true(const Value& value) {
    // Words must be handled first, because `as_point` throws on them. A point is true if either
    // coordinate is not zero.
    if (const auto* word = std::get_if<Word>(&value))
        return !word->text.empty() && word->text != "none";
    return as_point(value) != Vec{};
}

// Looks in this scope alone. The pointer is good only until a new variable is added, which may
// move them all.
Value* Scope::find_own(std::string_view name) {
    for (auto& [key, value] : variables) {
        if (key == name) return &value;
    }
    return nullptr;
}

const Value* Scope::find(std::string_view name) const {
    for (const auto& [key, value] : variables) {
        if (key == name) return &value;
    }
    return outer ? outer->find(name) : nullptr;
}

// Changes no outer scope: a name known only further out gets a new variable here that hides it.
void Scope::define(std::string_view name, Value value) {
    if (Value* known = find_own(name)) {
        *known = std::move(value);
    } else {
        variables.emplace_back(name, std::move(value));
    }
}

bool is_name_letter(char letter) {
    // `isalnum` is undefined for negative values, which a plain char may have beyond ASCII.
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
}

bool is_blank(char letter) { return letter == ' ' || letter == '\n' || letter == '\t'; }

// The words are views into `text`, which must outlive them. "a {b c} d" gives "a", "{b c}" and
// "d".
std::vector<std::string_view> split_words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    bool braced = false;
    for (std::size_t at = 0; at <= text.size(); ++at) {
        // The loop runs one step past the end to close the last word. The test on `start` below
        // drops the empty words between neighbouring blanks.
        if (at == text.size() || (is_blank(text[at]) && !braced)) {
            if (at > start) words.push_back(text.substr(start, at - start));
            start = at + 1;
        } else if (text[at] == '{' || text[at] == '}') {
            // A flag and not a depth, so the first closing brace ends the group however many were
            // opened.
            braced = text[at] == '{';
        }
    }
    return words;
}

}  // namespace draskel::bake::art
