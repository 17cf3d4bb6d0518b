// What drawings compute with: numbers, points and words, and the variables that hold them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "bake/kitchen.hpp"

namespace draskel::bake::art {

// A fault found by code that does not know where in the source it is; see `blame`.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A place in a source. The path belongs to the library, which outlives everything drawn from it.
struct Place {
    const fs::path* file = nullptr;
    int line = 1;

    [[noreturn]] void fail(std::string_view cause) const {
        throw SourceError({*file, line}, cause);
    }
};

// Runs `work`, laying any fault in it at `place`.
decltype(auto) blame(Place place, auto&& work) {
    try {
        return work();
    } catch (const Fault& fault) {
        place.fail(fault.what());
    }
}

struct Text {
    std::string text;
    Place place;
};

struct Vec {
    double x = 0, y = 0;
    friend bool operator==(Vec, Vec) = default;
};

// A word remembers the file it was written in, where it may name a colour or a part.
struct Word {
    std::string text;
    const fs::path* file = nullptr;
    friend bool operator==(const Word& a, const Word& b) { return a.text == b.text; }
};

using Value = std::variant<double, Vec, Word>;

// "3" is a number, "3,4" and "3 4" are points, and anything else is a word.
Value read_value(std::string_view text, const fs::path* file);
std::optional<double> read_number(std::string_view text);
std::string to_text(const Value& value);

double as_number(const Value& value);
// A number stands for the point that has it twice.
Vec as_point(const Value& value);
const Word& as_word(const Value& value);
// Everything is true but zero, the empty word and `none`.
bool is_true(const Value& value);

// Applies an operation to two numbers, or to each coordinate if either value is a point.
Value combine(const Value& a, const Value& b, auto operation) {
    if (!std::holds_alternative<Vec>(a) && !std::holds_alternative<Vec>(b)) {
        return operation(as_number(a), as_number(b));
    }
    const Vec p = as_point(a), q = as_point(b);
    return Vec{operation(p.x, q.x), operation(p.y, q.y)};
}

// Variables, and the scope around them whose variables they hide.
struct Scope {
    const Scope* outer = nullptr;
    std::vector<std::pair<std::string, Value>> variables;

    Value* find_own(std::string_view name);
    const Value* find(std::string_view name) const;
    void define(std::string_view name, Value value);
};

bool is_name_letter(char letter);
bool is_blank(char letter);

// Splits at blanks, but not at those inside braces.
std::vector<std::string_view> split_words(std::string_view text);

}  // namespace draskel::bake::art
