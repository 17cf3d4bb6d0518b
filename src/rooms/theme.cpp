/*
 * Builds a Theme from its TOML file, turning sprite names into sprites as it loads, so a picture
 * that a tile or backdrop lacks stops the load. load_theme takes the keys it knows and passes each
 * background to read_backdrop; both refuse leftover keys only after their last take. Props are the
 * exception: Theme::prop looks them up on demand, and a miss gives an empty sprite.
 */
#include "rooms/theme.hpp"

#include "rooms/table_reader.hpp"

namespace draskel {

namespace {

Sprite required_sprite(const std::string& name, const SourceLine& source) {
    const Sprite sprite = find_sprite(name);
    if (!sprite) source.refuse("there is no sprite " + name);
    return sprite;
}

TileSet tiles_named(const std::string& set, const SourceLine& source) {
    const auto tiles = [&](const char* role) {
        return required_sprite("spr_" + set + "_" + role, source);
    };
    // The order must match TileSet's members. Each of these sprites has to exist, even a trim that
    // load_theme replaces afterwards.
    return {tiles("fill"),     tiles("shade"),  tiles("trim"),      tiles("cap"),
            tiles("platform"), tiles("ladder"), tiles("back_wall"), tiles("back_edge")};
}

// "#rrggbb".
Colour read_colour(TableReader& table, const std::string& key) {
    const std::optional<std::string> text = table.text(key);
    if (!text) return colours::white;
    // Checked before std::stoul, which would accept a sign or stop quietly at the first bad
    // character. "#fff" is refused for its length, while "#ff8000" becomes 0xff8000.
    const bool well_formed =
        text->size() == 7 && (*text)[0] == '#' &&
        text->find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!well_formed) table.refuse(key, "a colour is written \"#rrggbb\"");
    return Colour::hex(static_cast<std::uint32_t>(std::stoul(text->substr(1), nullptr, 16)));
}

Backdrop::Anchor read_anchor(TableReader& table) {
    const std::string anchor = table.text("anchor").value_or("horizon");
    if (anchor == "view") return Backdrop::Anchor::view;
    if (anchor == "pattern") return Backdrop::Anchor::pattern;
    if (anchor == "scatter") return Backdrop::Anchor::scatter;
    if (anchor != "horizon") table.refuse("anchor", "there is no anchor \"" + anchor + "\"");
    return Backdrop::Anchor::horizon;
}

Backdrop read_backdrop(const toml::node& node) {
    TableReader table(node);
    // A missing layer becomes -1, which the range check below refuses. Rounding comes first, so
    // 3.4 counts as 3.
    Backdrop backdrop{.layer = round(table.number("layer").value_or(-1)),
                      .sprite = required_sprite(table.text("sprite").value_or(""), source_of(node)),
                      .anchor = read_anchor(table),
                      .tint = read_colour(table, "tint")};
    if (backdrop.layer < 0 || backdrop.layer > 3) {
        table.refuse("layer", "layer must be from 0 to 3");
    }
    if (const auto below = table.text("below")) {
        backdrop.below = required_sprite(*below, source_of(node));
    }
    table.refuse_untaken();
    return backdrop;
}

}  // namespace

Sprite Theme::prop(const std::string& prop_name) const {
    // The first match wins: a theme's own prop hides a namesake in a listed set, and "common" is
    // tried last.
    for (const std::string& set : prop_sets) {
        if (const Sprite sprite = find_sprite("spr_" + set + "_" + prop_name)) return sprite;
    }
    return {};
}

Theme load_theme(const std::string& name, const std::string& file) {
    const toml::table document = load_toml(file);
    TableReader table(document);
    Theme theme{name, {name}, tiles_named(table.text("tiles").value_or(name), {file})};
    if (const auto trim = table.text("trim")) {
        theme.tiles.trim = required_sprite("spr_" + *trim + "_trim", {file});
    }
    for (const toml::node* set : table.list("props")) {
        theme.prop_sets.push_back(set->value_or(std::string()));
    }
    theme.prop_sets.emplace_back("common");
    for (const toml::node* backdrop : table.list("background")) {
        theme.backdrops.push_back(read_backdrop(*backdrop));
    }
    table.refuse_untaken();
    return theme;
}

}  // namespace draskel
