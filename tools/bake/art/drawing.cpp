/*
 * Turns one frame of a sprite into an SVG group by walking its markup and evaluating the
 * attributes as it goes. The entry point stacks a scope of parameters on a scope of clock values,
 * lets keys and changes act on it, then hands one drawing to a Pen. The Pen appends to a single
 * string and recurses through shapes, parts and groups, each list of elements getting a scope
 * linked to the one around it. A chain of calls on the stack lets a part draw what its user put
 * inside it.
 */
#include "bake/art/drawing.hpp"

#include <fmt/core.h>

#include <utility>

#include "bake/art/expression.hpp"
#include "bake/art/pose.hpp"
#include "bake/art/svg.hpp"

namespace draskel::bake::art {

namespace {

// The outermost part has depth 0, so 41 nested parts pass and the next one faults instead of
// overflowing the stack.
constexpr int deepest_part = 40;
// Bounds only the counted form of `for`; a written list is as long as its text.
constexpr int most_repeats = 10'000;

// The use of a part that is being drawn, for <inside/> to go back to.
struct Call {
    // These refer to objects on the caller's stack, so a Call may not outlive the draw_part that
    // made it.
    const Element& element;
    // The scope at the place of use: what stands inside the use is evaluated with the caller's
    // names, not with the part's parameters.
    const Scope& scope;
    const Call* outer;
    int depth;
};

bool is_control(std::string_view name) { return name == "if" || name == "for"; }

// These end up in `transform` or `clip-path`, so they are not copied to the output under their own
// names.
bool is_placing(std::string_view name) {
    return name == "at" || name == "turn" || name == "scale" || name == "pivot" || name == "clip" ||
           name == "transform";
}

class Pen {
public:
    Pen(const Library& library, const Definition* rig) : library_(library), rig_(rig) {}

    std::string svg;

    // The scope belongs to this one list of elements, so a <let/> reaches later siblings and what
    // they hold, and ends with the list. `for` is looked at before `if`, so the test runs once for
    // each round and can use the loop's variable.
    void draw(const Markup& markup, const Scope& outer, const Call* call) {
        Scope scope{&outer};
        for (const Element& element : markup) {
            blame(element.place, [&] {
                if (element.name == "let") return let(element, scope);
                if (element.attribute("for")) return repeat(element, scope, call);
                draw_if_wanted(element, scope, call);
            });
        }
    }

private:
    Context context(const Element& element, const Scope& scope) const {
        return {library_, scope, element.place.file};
    }

    // Attributes are defined in order, and each can use those before it: a="2" b="{a * 3}" makes b
    // 6.
    void let(const Element& element, Scope& scope) const {
        if (!element.children.empty()) throw Fault("<let/> holds nothing: it reaches what follows");
        for (const auto& [name, value] : element.attributes) {
            scope.define(name, value_of(value, context(element, scope)));
        }
    }

    // for="i in 8" counts from 0 to 7; for="p in 1,2 5,6" goes through a list.
    void repeat(const Element& element, const Scope& outer, const Call* call) {
        const std::vector<std::string_view> words = split_words(*element.attribute("for"));
        if (words.size() < 3 || words[1] != "in") throw Fault("expected for=\"name in values\"");
        std::vector<Value> values;
        // The values are worked out in the outer scope, before the loop's variable exists.
        for (const std::string_view word : std::span(words).subspan(2)) {
            values.push_back(value_of(word, context(element, outer)));
        }
        // A lone number is a count, while a lone point or word is a list of one.
        if (values.size() == 1 && std::holds_alternative<double>(values[0])) {
            const double count = as_number(values[0]);
            // Written as a negation so that NaN is refused too. A count of zero or less draws
            // nothing, and 2.5 gives 0, 1 and 2.
            if (!(count <= most_repeats)) throw Fault("too many repeats");
            values.clear();
            for (int i = 0; i < count; ++i) values.emplace_back(double(i));
        }
        Scope scope{&outer};
        for (const Value& value : values) {
            scope.define(words[0], value);
            draw_if_wanted(element, scope, call);
        }
    }

    void draw_if_wanted(const Element& element, const Scope& scope, const Call* call) {
        const Context here = context(element, scope);
        if (const std::string* test = element.attribute("if")) {
            // The braces are optional in a test: if="{i > 2}" and if="i > 2" do the same.
            if (!is_true(test->starts_with('{') ? value_of(*test, here) : evaluate(*test, here))) {
                return;
            }
        }
        if (element.name.empty()) {
            if (!in_text_)
                throw Fault(fmt::format("stray text '{}'", split_words(element.text)[0]));
            svg += escaped(fill_in(element.text, here));
        } else if (is_svg_element(element.name)) {
            draw_shape(element, scope, call);
        } else if (element.name == "inside") {
            if (!call) throw Fault("<inside/> belongs in a part");
            // Passing the outer call on makes an <inside/> among these children mean the next part
            // out. With the same call it would draw itself without end.
            group(element, here, nullptr,
                  [&] { draw(call->element.children, call->scope, call->outer); });
        } else {
            draw_part(element, scope, call);
        }
    }

    void draw_shape(const Element& element, const Scope& scope, const Call* call) {
        const Context here = context(element, scope);
        // Must come before the tag is opened, since it may append a <clipPath> to `svg`.
        const std::string placing = write_placing(element, here, nullptr);
        svg += "<" + element.name + placing;
        for (const Attribute& attribute : element.attributes) {
            if (!is_control(attribute.name) && !is_placing(attribute.name)) write(attribute, here);
        }
        svg += ">";
        // Stays true for elements nested in a <text>, and goes back to the former value once that
        // element is done.
        const bool was_in_text = std::exchange(in_text_, in_text_ || element.name == "text");
        draw(element.children, scope, call);
        in_text_ = was_in_text;
        svg += "</" + element.name + ">";
    }

    // <name/> draws that part, <draw part="{name}"/> a chosen one, and <rig/> the sprite's own.
    const Definition* part_for(const Element& element, const Context& here) const {
        if (element.name == "rig") return rig_ ? rig_ : throw Fault("this sprite has no rig");
        if (element.name != "draw") return &library_.get(Sort::part, element.name, here.file);
        if (!element.attribute("part")) throw Fault("<draw/> needs a part");
        const Value name = value_of(*element.attribute("part"), here);
        // An empty choice draws nothing, which the null result tells draw_part.
        if (!is_true(name)) return nullptr;
        // The word carries the file it was written in, and the name is looked up from there rather
        // than from the file of this element.
        return &library_.get(Sort::part, as_word(name).text, as_word(name).file);
    }

    // Values settle in layers, later ones winning: the part's defaults, then the rig's current
    // values for <rig/>, then the pose, then the element's attributes.
    void draw_part(const Element& element, const Scope& scope, const Call* outer) {
        const Context here = context(element, scope);
        const Definition* part = part_for(element, here);
        if (!part) return;
        const Call call{element, scope, outer, outer ? outer->depth + 1 : 0};
        if (call.depth > deepest_part) throw Fault(fmt::format("'{}' draws itself", part->name));

        // Linked to the scope of use, so the part's defaults and drawing can see the caller's
        // names as well.
        Scope parameters{&scope};
        for (const Text& defaults : part->settings.with) declare(library_, defaults, parameters);
        if (element.name == "rig") {
            // draw_frame has already declared and animated these names further out, so each has a
            // value to find. Without this copy the rig would fall back to its defaults.
            for (auto& [name, value] : parameters.variables) value = *scope.find(name);
        }
        if (const std::string* pose = element.attribute("pose")) {
            apply(library_, {*pose, element.place}, parameters);
        }
        for (const auto& [name, value] : element.attributes) {
            // Evaluated with the caller's scope, so x="{x}" hands the caller's own x down. Names
            // that are no parameters are left for group() to write or refuse.
            if (Value* parameter = parameters.find_own(name)) *parameter = value_of(value, here);
        }
        // Only the first drawing of a part is used, whatever the frame.
        group(element, here, &parameters,
              [&] { draw(part->settings.svg->front(), parameters, &call); });
    }

    // Wraps `contents` in a group with those of the element's attributes that are no parameters.
    void group(const Element& element, const Context& here, Scope* parameters, auto contents) {
        const std::string placing = write_placing(element, here, parameters);
        svg += "<g" + placing;
        for (const Attribute& attribute : element.attributes) {
            const std::string& name = attribute.name;
            if (is_control(name) || is_placing(name) || name == "pose" || name == "part") continue;
            // A parameter hides a group attribute of the same name: the part decides what to do
            // with its value, and the <g> does not repeat it.
            if (parameters && parameters->find_own(name)) continue;
            // Catches a misspelt parameter, which would otherwise go unnoticed.
            if (!is_group_attribute(name)) {
                throw Fault(fmt::format("<{}> has no parameter '{}'", element.name, name));
            }
            write(attribute, here);
        }
        svg += ">";
        contents();
        svg += "</g>";
    }

    // Writes the element's clip path, if any, and returns the attributes that place the element.
    std::string write_placing(const Element& element, const Context& here, Scope* parameters) {
        const auto given = [&](std::string_view name) -> std::optional<Value> {
            const std::string* text = element.attribute(name);
            // A part may have a parameter named like a placing attribute; the value then goes to
            // the part and moves nothing here.
            if (!text || (parameters && parameters->find_own(name))) return std::nullopt;
            return value_of(*text, here);
        };
        std::string steps, attributes;
        const auto step = [&](std::string_view name, const Value& by) {
            steps += fmt::format("{}({}) ", name, to_text(by));
        };
        // SVG applies the list from right to left: `transform` first, then the pivot goes to the
        // origin, scale, turn, the pivot goes back, and `at` comes last. With pivot="10,0"
        // turn="90" the point 12,0 becomes 2,0, then 0,2, then 10,2, while 10,0 stays put.
        const auto pivot = given("pivot");
        if (const auto at = given("at")) step("translate", as_point(*at));
        if (pivot) step("translate", as_point(*pivot));
        if (const auto turn = given("turn")) step("rotate", as_number(*turn));
        if (const auto scale = given("scale")) step("scale", as_point(*scale));
        if (pivot) step("translate", combine(Vec{}, *pivot, std::minus()));
        if (const auto transform = given("transform")) steps += to_text(*transform);
        if (steps.ends_with(' ')) steps.pop_back();
        if (!steps.empty()) attributes = fmt::format(R"( transform="{}")", steps);
        if (const auto clip = given("clip")) {
            check_attribute("d", to_text(*clip));
            // Numbered from 1 in each Pen, so the ids are unique within a frame but come again in
            // the next.
            svg += fmt::format(R"(<clipPath id="clip{}"><path d="{}"/></clipPath>)", ++clips_,
                               to_text(*clip));
            attributes += fmt::format(R"-( clip-path="url(#clip{})")-", clips_);
        }
        return attributes;
    }

    // Colours are resolved to hex here, so names from the library do not reach the SVG. The value
    // is checked as it is meant, before escaping.
    void write(const Attribute& attribute, const Context& here) {
        const std::string value = is_colour_attribute(attribute.name)
                                      ? paint(value_of(attribute.value, here))
                                      : fill_in(attribute.value, here);
        check_attribute(attribute.name, value);
        svg += fmt::format(R"( {}="{}")", attribute.name, escaped(value));
    }

    std::string paint(const Value& value) const {
        const std::string& text = as_word(value).text;
        return text == "none" || text.starts_with("url(") ? text : hex_text(library_.colour(value));
    }

    const Library& library_;
    const Definition* rig_;
    int clips_ = 0;
    bool in_text_ = false;
};

// A font's character as SVG spells it.
std::string utf8_of(char glyph) {
    // Goes through unsigned char because char may be signed. Codes from 0x80 become two bytes:
    // 0xe9 turns into 0xc3 0xa9.
    const auto code = static_cast<unsigned char>(glyph);
    if (code < 0x80) return {glyph};
    return {char(0xc0 | code >> 6), char(0x80 | (code & 0x3f))};
}

Scope clock_at(const Settings& sprite, Moment moment) {
    Scope clock;
    clock.define("frame", double(moment.frame));
    clock.define("frames", double(moment.frames));
    clock.define("t", double(moment.frame) / moment.span());
    // A font has one frame for each character, so the frame doubles as the index into its text.
    if (sprite.glyphs) clock.define("glyph", Word{utf8_of(sprite.glyphs->text[moment.frame])});
    return clock;
}

const Definition* rig_of(const Library& library, const Settings& sprite) {
    if (!sprite.rig) return nullptr;
    const auto& [name, place] = *sprite.rig;
    // Looked up from the file that named the rig, which need not be the sprite's own, as the
    // setting can be inherited.
    return blame(place, [&] { return &library.get(Sort::part, name, place.file); });
}

}  // namespace

// The characters of a font outrank `frames`, which outranks the number of drawings. A sprite with
// none of these has one frame.
int frame_count(const Settings& sprite) {
    if (sprite.glyphs) return static_cast<int>(sprite.glyphs->text.size());
    return sprite.frames.value_or(sprite.svg ? static_cast<int>(sprite.svg->size()) : 1);
}

std::string draw_frame(const Library& library, const Settings& sprite, int frame) {
    const Moment moment{frame, frame_count(sprite), sprite.loop.value_or(true)};
    const Definition* rig = rig_of(library, sprite);
    if (!sprite.svg && !rig) throw Fault("a sprite needs `svg`, `rig` or `columns`");

    // The clock lies outermost, so defaults, keys and drawings can all read it.
    const Scope clock = clock_at(sprite, moment);
    Scope parameters{&clock};
    if (rig) {
        for (const Text& rest : rig->settings.with) declare(library, rest, parameters);
    }
    for (const Text& own : sprite.with) declare(library, own, parameters);
    // Keys need the parameters declared above, and `set` comes last, so it acts on the values the
    // keys have produced.
    if (sprite.keys) animate(library, *sprite.keys, moment, parameters);
    for (const Text& changes : sprite.set) apply(library, changes, parameters);

    Pen pen(library, rig);
    const auto& drawings = sprite.svg ? *sprite.svg : *rig->settings.svg;
    // Drawings repeat when there are fewer of them than frames: two drawings over five frames go
    // 0, 1, 0, 1, 0. There is no call yet, so <inside/> faults at this level, even in a rig's
    // drawing used in place of the sprite's own.
    pen.draw(drawings[frame % drawings.size()], parameters, nullptr);
    return fmt::format(R"(<g fill="none" stroke="{}" stroke-width="2" stroke-linejoin="round" )"
                       R"(stroke-linecap="round" font-family="League Spartan" font-weight="800">)"
                       "{}</g>",
                       sprite.outline.value_or(true) ? "#2a1b33" : "none", pen.svg);
}

}  // namespace draskel::bake::art
