// The {expressions} in drawings and poses.
#pragma once

#include <span>

#include "bake/art/library.hpp"

namespace draskel::bake::art {

// What the names in an expression mean.
struct Context {
    const Library& library;
    const Scope& scope;
    const fs::path* file;
};

Value evaluate(std::string_view expression, const Context& context);

// Replaces each {expression} in the text with its result.
std::string fill_in(std::string_view text, const Context& context);

// The value of an attribute or of a pose's entry: one {expression}, or text to fill in and read.
Value value_of(std::string_view text, const Context& context);

Value call_function(std::string_view name, std::span<const Value> arguments,
                    const Context& context);

// The value a share of the way from one number or point to another.
Value between(const Value& from, const Value& to, double share);

// Bends a share from 0 to 1: `linear`, `in`, `out`, `inout`, `back` or `hold`.
double eased(std::string_view easing, double share);

}  // namespace draskel::bake::art
