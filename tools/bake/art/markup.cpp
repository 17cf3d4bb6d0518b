/*
 * Reads markup by recursive descent into a tree of elements and text runs. children() picks what
 * comes next by its opening token, and element() calls back into children() for whatever stands
 * between its tags. All text is consumed through advance(), which keeps the remaining text and the
 * current line in step, so a failure can name its line. The reader holds only a view, so the
 * source text must outlive it.
 */
#include "bake/art/markup.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace draskel::bake::art {

namespace {

class Reader {
public:
    explicit Reader(const Text& source) : rest_(source.text), place_(source.place) {}

    // Reads up to and including the parent's end tag, or to the end if there is no parent.
    Markup children(const Element* parent) {
        Markup found;
        while (!rest_.empty()) {
            // The longer tokens are tried first, since a comment and an end tag also start with
            // "<".
            if (take("<!--")) {
                until("-->");
            } else if (take("</")) {
                const std::string_view closed = until(">");
                if (parent && closed == parent->name) return found;
                place_.fail(fmt::format("</{}> does not close the open element", closed));
            } else if (take("<")) {
                found.push_back(element());
            } else if (Element run = text(); !std::ranges::all_of(run.text, is_blank)) {
                // A run of nothing but blanks is dropped; any other keeps its blanks as written.
                found.push_back(std::move(run));
            }
        }
        if (parent) parent->place.fail(fmt::format("<{}> is never closed", parent->name));
        return found;
    }

private:
    Element element() {
        Element element{.name = name(), .place = place_};
        for (skip_blanks(); !take("/>"); skip_blanks()) {
            if (take(">")) {
                element.children = children(&element);
                break;
            }
            std::string key = name();
            if (element.attribute(key)) place_.fail(fmt::format("'{}' is given twice", key));
            if (!take("=\"")) place_.fail(fmt::format("expected =\"...\" after '{}'", key));
            // The value runs to the next double quote, unescaped: `<` and `>` may stand in it, but
            // a double quote can't.
            element.attributes.push_back({std::move(key), std::string(until("\""))});
        }
        return element;
    }

    Element text() {
        // Taken before advance() moves place_ past the run's own newlines.
        const Place start = place_;
        return {.text = std::string(advance(std::min(rest_.find('<'), rest_.size()))),
                .place = start};
    }

    std::string name() {
        const auto end = std::ranges::find_if_not(
            rest_, [](char letter) { return is_name_letter(letter) || letter == '-'; });
        if (end == rest_.begin()) {
            place_.fail(fmt::format("expected a name at '{}'", rest_.substr(0, rest_.find('\n'))));
        }
        return std::string(advance(end - rest_.begin()));
    }

    // Passes the end token too but returns only what precedes it: until(">") on "g>x" returns "g"
    // and leaves "x".
    std::string_view until(std::string_view end) {
        const std::size_t length = rest_.find(end);
        if (length == rest_.npos) place_.fail(fmt::format("no closing {}", end));
        return advance(length + end.size()).substr(0, length);
    }

    void skip_blanks() { advance(std::ranges::find_if_not(rest_, is_blank) - rest_.begin()); }

    bool take(std::string_view token) {
        if (!rest_.starts_with(token)) return false;
        advance(token.size());
        return true;
    }

    // The length must not exceed what is left: substr would clamp it, but remove_prefix does not.
    std::string_view advance(std::size_t length) {
        const std::string_view passed = rest_.substr(0, length);
        place_.line += static_cast<int>(std::ranges::count(passed, '\n'));
        rest_.remove_prefix(length);
        return passed;
    }

    std::string_view rest_;
    Place place_;
};

}  // namespace

const std::string* Element::attribute(std::string_view wanted) const {
    const auto found = std::ranges::find(attributes, wanted, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

Markup read_markup(const Text& source) { return Reader(source).children(nullptr); }

}  // namespace draskel::bake::art
