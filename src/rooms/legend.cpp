/*
 * Reads what each sign of a map stands for, and which fit each kind has, from TOML tables. A
 * sign's entry is taken apart by add_meaning, which calls itself for lists and leaves tables to
 * read_thing. Keys with a set meaning are taken first; those left over become fields of an
 * instance, or are refused for a prop. Names turn into enum values on the way, so an unknown one
 * is refused along with its source.
 */
#include "rooms/legend.hpp"

#include <algorithm>

#include "core/kinds.hpp"
#include "core/rooms.hpp"
#include "rooms/table_reader.hpp"

namespace draskel {

namespace {

constexpr std::pair<std::string_view, Fit> fit_names[] = {
    {"stand", Fit::stand},     {"hang", Fit::hang}, {"centre", Fit::centre}, {"block", Fit::block},
    {"area", Fit::area},       {"row", Fit::row},   {"column", Fit::column}, {"slope", Fit::slope},
    {"hallway", Fit::hallway}, {"pit", Fit::pit},   {"box", Fit::box},
};

Fit fit_named(const std::string& name, const SourceLine& source) {
    for (const auto& [fit_name, fit] : fit_names) {
        if (fit_name == name) return fit;
    }
    // Nothing is returned after this, so the function relies on refuse not coming back.
    source.refuse("there is no fit \"" + name + "\"");
}

Kind kind_named(const std::string& name, const SourceLine& source) {
    const std::span<const std::string_view> names = kind_names();
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) source.refuse("there is no kind \"" + name + "\"");
    // The names stand in the order of the enum, so the position found is the kind's value.
    return static_cast<Kind>(found - names.begin());
}

Field read_field(const std::string& name, const toml::node& node) {
    if (node.is_string()) return {name, node.value_or(std::string())};
    // Becomes 1 or 0. It has to be handled before the number check, which would refuse it.
    if (node.is_boolean()) return {name, node.value_or(false) ? 1.0 : 0.0};
    if (!node.is_number()) source_of(node).refuse(name + " must be a number or a text");
    return {name, number_in(node, name)};
}

void read_instance(TableReader& table, Thing& thing) {
    if (const auto room = table.text("to")) {
        // The room must already be known by name, so a mistyped target is caught here at its key.
        if (!find_room(*room)) table.refuse("to", "there is no room \"" + *room + "\"");
        thing.fields.push_back({"targetRoom", *room});
    }
    if (const auto letter = table.text("marker")) {
        // The length is tested first, since a text such as AB also sorts between A and E. The
        // letter B then gives the kind obj_doorB.
        if (letter->size() != 1 || *letter < "A" || *letter > "E") {
            table.refuse("marker", "marker must be a letter from A to E");
        }
        thing.marker = kind_named("obj_door" + *letter, thing.source);
    }
    for (const toml::node* end : table.list("ends")) {
        thing.ends.push_back(end->value_or(std::string()));
    }
    // Either none or both, as Layout takes the first for the start of a row and the last for its
    // end.
    if (!thing.ends.empty() && thing.ends.size() != 2) table.refuse("ends", "a row has two ends");
    // Must stay last: every key not taken by now becomes a field, so one read after this would
    // appear twice.
    for (const auto& [name, node] : table.untaken()) {
        thing.fields.push_back(read_field(name, *node));
    }
}

void read_prop(TableReader& table, Thing& thing) {
    thing.name = table.text("name").value_or("");
    thing.layer = table.text("layer").value_or("");
    thing.frame = table.number("frame");
    table.refuse_untaken();
}

// A sign means a kind's name, a table, or a list of those.
void add_meaning(Sign& sign, const toml::node& node) {
    const SourceLine source = source_of(node);
    if (const toml::array* meanings = node.as_array()) {
        // All the meanings in a list go into the same sign, and each gives a thing of its own. An
        // empty list leaves a sign that places nothing.
        for (const toml::node& meaning : *meanings) add_meaning(sign, meaning);
    } else if (const auto name = node.value_exact<std::string>()) {
        sign.things.push_back({.source = source, .kind = kind_named(*name, source)});
    } else {
        TableReader table(node);
        // Adds to what earlier entries of a list have set, so a later table without the flag
        // doesn't clear it. Reading the flag also takes its key, so a table that holds nothing
        // else adds no thing.
        sign.back_wall |= table.flag("back_wall");
        if (!table.untaken().empty()) sign.things.push_back(read_thing(table, source));
    }
}

}  // namespace

bool Sign::holds(Kind kind) const {
    // A prop has no kind, so it never matches.
    return std::ranges::any_of(things, [&](const Thing& thing) { return thing.kind == kind; });
}

Thing read_thing(TableReader& table, const SourceLine& source) {
    Thing thing{.source = source};
    // The keys shared by both forms are taken before the branch, because read_instance and
    // read_prop each deal with whatever is left.
    if (const auto fit = table.text("fit")) thing.fit = fit_named(*fit, source);
    thing.dx = table.number("dx").value_or(0);
    thing.dy = table.number("dy").value_or(0);
    thing.xscale = table.number("xscale", most_cells).value_or(1);
    thing.yscale = table.number("yscale", most_cells).value_or(1);

    if (const auto kind = table.text("kind")) {
        thing.kind = kind_named(*kind, source);
        read_instance(table, thing);
    } else if (const auto prop = table.text("prop")) {
        thing.prop = *prop;
        read_prop(table, thing);
    } else {
        source.refuse("this needs a kind or a prop");
    }
    return thing;
}

void read_legend(TableReader& file, Legend& legend) {
    for (const auto& [key, node] : file.entries("legend")) {
        // The size is in bytes, so a character outside ASCII is refused as well.
        if (key.size() != 1) source_of(*node).refuse("a sign is one character, not " + key);
        Sign sign;
        add_meaning(sign, *node);
        // Replaces the whole sign: nothing of an earlier meaning for the same character is kept.
        legend[key.front()] = std::move(sign);
    }
}

std::map<Kind, Fit> read_fits(TableReader& file) {
    std::map<Kind, Fit> fits;
    for (const auto& [name, node] : file.entries("fit")) {
        const Fit fit = fit_named(name, source_of(*node));
        // Checked before the loop, which dereferences the array pointer.
        if (!node->is_array()) source_of(*node).refuse(name + " must be a list of kinds");
        for (const toml::node& kind : *node->as_array()) {
            // The table goes from a fit to its kinds and is turned round here. A kind listed under
            // two fits keeps the one read last.
            fits[kind_named(kind.value_or(std::string()), source_of(kind))] = fit;
        }
    }
    return fits;
}

}  // namespace draskel
