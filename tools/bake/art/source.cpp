// Reads one TOML file of assets/art into definitions.
#include <fmt/core.h>
#include <toml++/toml.h>

#include <algorithm>
#include <cmath>

#include "bake/art/library.hpp"
#include "bake/art/svg.hpp"

namespace draskel::bake::art {

namespace {

// Bounds whole numbers on both sides: without a least value of its own, a setting may run from
// -8192 to 8192.
constexpr int largest_number = 8192;

// A TOML value that knows its file, read as one type or another.
struct Entry {
    // Both members are references, so an entry is only good while the parsed table and the path
    // live. What must last longer is copied out, except the path, which places keep pointing at.
    const toml::node& node;
    const fs::path& file;

    Place place() const { return {&file, static_cast<int>(node.source().begin.line)}; }

    template <typename T>
    T as(std::string_view wanted) const {
        // An empty result means the node cannot be read as T. `fail` never returns, so the
        // function needs no value after it.
        if (const auto value = node.value<T>()) return *value;
        place().fail(fmt::format("expected {}", wanted));
    }

    bool flag() const { return as<bool>("true or false"); }

    double number() const {
        const double value = as<double>("a number");
        // TOML has `inf` and `nan` as proper floats, so they pass the type check and must be
        // refused here.
        if (!std::isfinite(value)) place().fail("expected a finite number");
        return value;
    }

    // Callers raise `least` where a setting needs it: 1 for `frames`, 0 for `blank`.
    int whole(int least = -largest_number) const {
        const int number = as<int>("a whole number");
        if (number < least || number > largest_number) {
            place().fail(fmt::format("expected a number from {} to {}", least, largest_number));
        }
        return number;
    }

    // Counted back from the end, since TOML drops a line break that follows the opening quotes.
    Text text() const {
        std::string text = as<std::string>("a string");
        const auto first = int(node.source().end.line) - int(std::ranges::count(text, '\n'));
        return {std::move(text), {&file, std::max(first, place().line)}};
    }

    // A font's characters, a byte each as the game's text holds them, so none beyond U+00FF.
    Text characters() const {
        const Text written = text();
        std::string bytes;
        for (std::size_t at = 0; at < written.text.size(); ++at) {
            const auto lead = static_cast<unsigned char>(written.text[at]);
            if (lead < 0x80) {
                bytes += char(lead);
            } else if (lead == 0xc2 || lead == 0xc3) {  // U+0080 to U+00FF
                // The low two bits of the lead become the top two of the result, and the next byte
                // gives the other six. For é, C3 A9 becomes C0 | 29 = E9. Stepping `at` here keeps
                // the second byte from being taken for a lead.
                bytes += char((lead & 0x03) << 6 | (written.text[++at] & 0x3f));
            } else {
                place().fail("a glyph must be a character up to U+00FF");
            }
        }
        return {std::move(bytes), written.place};
    }

    // A lone string counts as a list of one. In a list each string has its own entry, so a fault
    // names that string's line.
    std::vector<Text> texts() const {
        if (!node.is_array()) return {text()};
        std::vector<Text> texts;
        for (const toml::node& item : *node.as_array()) texts.push_back(Entry{item, file}.text());
        return texts;
    }

    // The list must have exactly `count` items, and each is checked by its own entry against
    // `least`.
    std::vector<int> wholes(std::size_t count, int least = -largest_number) const {
        if (!node.is_array() || node.as_array()->size() != count) {
            place().fail(fmt::format("expected a list of {} numbers", count));
        }
        std::vector<int> numbers;
        for (const toml::node& n : *node.as_array()) numbers.push_back(Entry{n, file}.whole(least));
        return numbers;
    }

    Vec point(int least = -largest_number) const {
        const std::vector<int> n = wholes(2, least);
        return {double(n[0]), double(n[1])};
    }

    Box box() const {
        const std::vector<int> n = wholes(4);
        // Equal edges pass; only a right edge left of the left one, or a bottom above the top, is
        // refused.
        if (n[2] < n[0] || n[3] < n[1]) place().fail("expected [left, top, right, bottom]");
        return {n[0], n[1], n[2], n[3]};
    }

    // Parses the markup once and shares it, so copies of the pointer don't copy the drawings. An
    // empty list is refused, so a setting that is present has at least one drawing.
    auto drawings() const {
        auto drawings = std::make_shared<std::vector<Markup>>();
        for (const Text& source : texts()) drawings->push_back(read_markup(source));
        if (drawings->empty()) place().fail("expected a drawing");
        return drawings;
    }

    void each(auto visit) const {
        if (!node.is_table()) place().fail("expected a table");
        // A toml++ table is ordered by key, so visits go alphabetically and not in the order
        // written. The key is a view into the table.
        for (const auto& [key, value] : *node.as_table()) visit(key.str(), Entry{value, file});
    }

    // Flattens a value to text for the definition's source. Numbers go through double, so 3 and
    // 3.0 are spelled alike. The list ["a", "b"] becomes "a|b|", and the closing bar tells a list
    // of one from a plain string.
    std::string spelling() const {
        if (node.is_string()) return text().text;
        if (node.is_boolean()) return flag() ? "true" : "false";
        if (!node.is_array()) return fmt::format("{}", as<double>("a number"));
        std::string all;
        for (const toml::node& item : *node.as_array()) all += Entry{item, file}.spelling() + "|";
        return all;
    }
};

// One setting: its key in the file, and a plain function that checks the value and stores it. The
// functions capture nothing, which lets the table be constexpr.
struct Key {
    std::string_view name;
    void (*read)(Settings&, Entry);
};

// The keys that tables of settings accept. `read_settings` refuses any name without a row here, so
// a new setting needs one.
constexpr Key keys[] = {
    {"like", [](Settings& s, Entry e) { s.like = e.texts(); }},
    {"with", [](Settings& s, Entry e) { s.with = e.texts(); }},
    {"set", [](Settings& s, Entry e) { s.set = e.texts(); }},
    {"rig", [](Settings& s, Entry e) { s.rig = e.text(); }},
    {"keys", [](Settings& s, Entry e) { s.keys = e.text(); }},
    {"palette", [](Settings& s, Entry e) { s.palette = e.text(); }},
    {"glyphs", [](Settings& s, Entry e) { s.glyphs = e.characters(); }},
    {"svg", [](Settings& s, Entry e) { s.svg = e.drawings(); }},
    {"columns", [](Settings& s, Entry e) { s.columns = e.texts(); }},
    {"size", [](Settings& s, Entry e) { s.size = e.point(1); }},
    {"origin",
     [](Settings& s, Entry e) {
         // A value that is not a string gives an empty optional, which differs from "centre", so
         // it is read as a point. Any other word takes that way too and fails there as not being a
         // list of 2 numbers.
         s.origin = e.node.value<std::string>() == "centre" ? Value(Word{"centre"}) : e.point();
     }},
    {"mask", [](Settings& s, Entry e) { s.mask = e.box(); }},
    {"frames", [](Settings& s, Entry e) { s.frames = e.whole(1); }},
    {"spacing", [](Settings& s, Entry e) { s.spacing = e.whole(); }},
    {"advance", [](Settings& s, Entry e) { s.advance = e.whole(1); }},
    {"blank", [](Settings& s, Entry e) { s.blank = e.whole(0); }},
    {"speed", [](Settings& s, Entry e) { s.speed = e.number(); }},
    {"loop", [](Settings& s, Entry e) { s.loop = e.flag(); }},
    {"bleeds", [](Settings& s, Entry e) { s.bleeds = e.flag(); }},
    {"outline", [](Settings& s, Entry e) { s.outline = e.flag(); }},
};

// Fills the settings, and beside them a `key=value` text of the keys that were given. Since the
// table is visited in key order, rearranging the lines in the file leaves that text the same.
void read_settings(Definition& definition, Entry table) {
    table.each([&](std::string_view name, Entry entry) {
        const auto* key = std::ranges::find(keys, name, &Key::name);
        // A part is only a drawing and may take no settings but `with` and `svg`; the other sorts
        // may take every key in the table.
        const bool fits = definition.sort != Sort::part || name == "with" || name == "svg";
        if (key == std::end(keys) || !fits)
            entry.place().fail(fmt::format("unknown key '{}'", name));
        // Reading comes first, so a value of the wrong type fails with that setting's own message
        // before it is spelled out.
        key->read(definition.settings, entry);
        definition.source += fmt::format("{}={}\n", name, entry.spelling());
    });
}

Definition read_definition(Sort sort, std::string_view name, Entry entry) {
    Definition definition{sort, std::string(name), entry.place()};
    if (name.empty() || std::isdigit(name[0]) || !std::ranges::all_of(name, is_name_letter)) {
        entry.place().fail(fmt::format("'{}' is not a name of letters, digits and _", name));
    }
    // These two are a plain string instead of a table. Their place moves from the key's line to
    // the text's first line, so that faults in a long pose are counted from where it starts.
    if (sort == Sort::colour || sort == Sort::pose) {
        definition.source = entry.text().text;
        definition.place = entry.text().place;
    } else {
        read_settings(definition, entry);
    }
    if (sort == Sort::colour && !read_hex(definition.source))
        entry.place().fail("expected #rrggbb");
    if (sort == Sort::part && !definition.settings.svg) entry.place().fail("a part needs `svg`");
    // Part names and element names must stay apart, so that a name in a drawing can mean only one
    // of them.
    if (sort == Sort::part && is_svg_element(name)) {
        entry.place().fail(fmt::format("'{}' is an SVG element, so no part can be", name));
    }
    return definition;
}

// `defaults` never gets here, since `read_source` handles it before asking.
Sort sort_of_section(std::string_view section, Place place) {
    if (section == "colours") return Sort::colour;
    if (section == "poses") return Sort::pose;
    if (section == "part") return Sort::part;
    if (section == "template") return Sort::pattern;
    if (section == "sprite") return Sort::sprite;
    place.fail(fmt::format("unknown section '{}'", section));
}

toml::table parse(const fs::path& file) {
    try {
        return toml::parse(read_file(file));
    } catch (const toml::parse_error& error) {
        // Turns the parser's error into one that names the file, which the parser was not told: it
        // is given only the text.
        throw SourceError({file, static_cast<int>(error.source().begin.line)}, error.description());
    }
}

}  // namespace

// Appends the file's definitions. Their places point at `file`, so the caller must keep that path
// alive as long as they are used.
void read_source(const fs::path& file, std::deque<Definition>& definitions) {
    const toml::table root = parse(file);
    const Definition* defaults = nullptr;
    if (const toml::node* table = root.get("defaults")) {
        // Read ahead of the other sections, so that sprites can be given its address. The pointer
        // stays good while more definitions are added because a deque does not move its elements
        // when it grows at the end; a vector would.
        defaults = &definitions.emplace_back(Sort::pattern, "", Entry{*table, file}.place());
        read_settings(definitions.back(), {*table, file});
    }
    Entry{root, file}.each([&](std::string_view section, Entry entries) {
        if (section == "defaults") return;
        const Sort sort = sort_of_section(section, entries.place());
        entries.each([&](std::string_view name, Entry entry) {
            definitions.push_back(read_definition(sort, name, entry));
            // Stays null when the file has no `defaults`. The other sorts never get the pointer.
            if (sort == Sort::sprite) definitions.back().defaults = defaults;
        });
    });
}

}  // namespace draskel::bake::art
