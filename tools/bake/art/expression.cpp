/*
 * Computes the value of an expression while reading it, without building a tree. Each level of
 * precedence is a method that calls the next tighter one and consumes text from the front of a
 * shared remainder. Since reading and computing are one step, operands are evaluated even where
 * their result is then dropped. Around this, the free functions decide which parts of a text are
 * expressions and whether the result keeps its type or becomes text.
 */
#include "bake/art/expression.hpp"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <numbers>

namespace draskel::bake::art {

namespace {

// Evaluates while it reads, one function for each level of precedence.
class Evaluator {
public:
    Evaluator(std::string_view text, const Context& context)
        : whole_(text), rest_(text), context_(context) {}

    // The whole text has to be used up, so `1 2` faults at the 2.
    Value all() {
        Value value = pair();
        skip_blanks();
        if (!rest_.empty()) stumble("an operator");
        return value;
    }

private:
    // The comma binds loosest and makes a point: `1 + 2, 3` is 3,3. Inside a call commas part the
    // arguments, so a point written there needs its own parentheses, as in length((3, 4)).
    Value pair() {
        Value first = choice();
        if (!take(",")) return first;
        return Vec{as_number(first), as_number(choice())};
    }

    // Both branches are evaluated, so a fault in the one not chosen still shows. Nested choices
    // group to the right.
    Value choice() {
        Value test = either();
        if (!take("?")) return test;
        Value yes = choice();
        expect(":");
        Value no = choice();
        return is_true(test) ? yes : no;
    }

    Value either() {
        // The new operand stands on the left of the C++ operator on purpose: the other way round,
        // short-circuiting would skip the call and leave the operand unread. The same holds for
        // `&&` below.
        Value value = both();
        while (take("||")) value = double(is_true(both()) || is_true(value));
        return value;
    }

    Value both() {
        Value value = comparison();
        while (take("&&")) value = double(is_true(comparison()) && is_true(value));
        return value;
    }

    // Takes one comparison at most, so `1 < 2 < 3` faults at the second sign. The two-character
    // signs are tried first, or `<` would match the start of `<=`.
    Value comparison() {
        Value value = sum();
        if (take("==")) return double(value == sum());
        if (take("!=")) return double(value != sum());
        if (take("<=")) return double(as_number(value) <= as_number(sum()));
        if (take(">=")) return double(as_number(value) >= as_number(sum()));
        if (take("<")) return double(as_number(value) < as_number(sum()));
        if (take(">")) return double(as_number(value) > as_number(sum()));
        return value;
    }

    // Loops instead of recursing to group from the left: 10 - 4 - 3 is 3.
    Value sum() {
        for (Value value = product();;) {
            if (take("+")) {
                value = combine(value, product(), std::plus());
            } else if (take("-")) {
                value = combine(value, product(), std::minus());
            } else {
                return value;
            }
        }
    }

    Value product() {
        // Takes the sign of the divisor, unlike std::fmod: -1 % 4 is -1 - 4 * -1, which is 3.
        const auto modulo = [](double a, double b) { return a - b * std::floor(a / b); };
        for (Value value = unary();;) {
            if (take("*")) {
                value = combine(value, unary(), std::multiplies());
            } else if (take("/")) {
                value = combine(value, unary(), std::divides());
            } else if (take("%")) {
                value = combine(value, unary(), modulo);
            } else {
                return value;
            }
        }
    }

    // A minus applies to the whole power after it, so -2^2 is -4. The exponent is read by unary()
    // again, so 2^3^2 is 2^9 and 2^-1 works.
    Value unary() {
        if (take("-")) return combine(0.0, unary(), std::minus());
        if (take("!")) return double(!is_true(unary()));
        Value value = atom();
        if (take(".x")) value = as_point(value).x;
        if (take(".y")) value = as_point(value).y;
        if (take("^")) return std::pow(as_number(value), as_number(unary()));
        return value;
    }

    Value atom() {
        if (take("(")) {
            Value value = pair();
            expect(")");
            return value;
        }
        if (take("'")) return quoted();
        // Hex digits are read as a name and not checked here. Such a word needs no file, as it is
        // not looked up.
        if (take("#")) return Word{"#" + std::string(name())};
        if (!rest_.empty() && (std::isdigit(rest_[0]) || rest_[0] == '.')) return number();
        const std::string_view word = name();
        return take("(") ? call(word) : variable(word);
    }

    // The opening quote is already taken. There is no escape, so a word cannot hold a quote
    // itself.
    Value quoted() {
        const std::size_t length = rest_.find('\'');
        if (length == rest_.npos) stumble("a closing quote");
        // The file goes along so that the word can later be looked up as a name from where it was
        // written.
        Word word{std::string(rest_.substr(0, length)), context_.file};
        rest_.remove_prefix(length + 1);
        return word;
    }

    Value number() {
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.begin(), rest_.end(), value);
        if (error != std::errc()) stumble("a number");
        rest_.remove_prefix(end - rest_.begin());
        return value;
    }

    // The opening parenthesis is already taken. At least one argument is needed, as choice()
    // faults on an immediate `)`.
    Value call(std::string_view function) {
        std::vector<Value> arguments;
        do {
            arguments.push_back(choice());
        } while (take(","));
        expect(")");
        return call_function(function, arguments, context_);
    }

    // Variables come first and so hide `pi` and colours of the same name. A colour stays a word
    // here and is resolved when it is used.
    Value variable(std::string_view word) const {
        if (const Value* value = context_.scope.find(word)) return *value;
        if (word == "pi") return std::numbers::pi;
        if (word == "none" || context_.library.find(Sort::colour, word, context_.file)) {
            return Word{std::string(word), context_.file};
        }
        throw Fault(fmt::format("unknown variable '{}'", word));
    }

    // Does not skip blanks itself; atom() gets here after failed calls to take(), which have done
    // so.
    std::string_view name() {
        std::size_t length = 0;
        while (length < rest_.size() && is_name_letter(rest_[length])) ++length;
        if (length == 0) stumble("a value");
        const std::string_view word = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return word;
    }

    void skip_blanks() {
        while (!rest_.empty() && is_blank(rest_[0])) rest_.remove_prefix(1);
    }

    // Skips blanks even when the token does not match. It compares only the start of the text, so
    // the order in which callers try tokens matters.
    bool take(std::string_view token) {
        skip_blanks();
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    void expect(std::string_view token) {
        if (!take(token)) stumble(fmt::format("'{}'", token));
    }

    [[noreturn]] void stumble(std::string_view wanted) const {
        throw Fault(fmt::format("expected {} at '{}' in {{{}}}", wanted, rest_, whole_));
    }

    std::string_view whole_, rest_;
    const Context& context_;
};

}  // namespace

Value evaluate(std::string_view expression, const Context& context) {
    return Evaluator(expression, context).all();
}

std::string fill_in(std::string_view text, const Context& context) {
    std::string filled;
    // The first `}` ends an expression, so none can hold a brace, even in quotes. `a{1 + 1}b`
    // becomes `a2b`.
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
        const std::size_t close = text.find('}', open);
        if (close == text.npos) throw Fault(fmt::format("no '}}' after '{}'", text.substr(open)));
        filled += text.substr(0, open);
        filled += to_text(evaluate(text.substr(open + 1, close - open - 1), context));
        text.remove_prefix(close + 1);
    }
    return filled += text;
}

Value value_of(std::string_view text, const Context& context) {
    if (text.find('{') == text.npos) return read_value(text, context.file);
    // The first `}` must also be the last character, which keeps `{a}{b}` out. A lone expression
    // skips the detour through text and keeps its type.
    if (text.front() == '{' && text.find('}') == text.size() - 1) {
        return evaluate(text.substr(1, text.size() - 2), context);
    }
    // A pieced-together word names nothing: the cache could not tell what it depends on.
    return read_value(fill_in(text, context), nullptr);
}

}  // namespace draskel::bake::art
