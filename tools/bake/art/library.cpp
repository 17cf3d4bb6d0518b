/*
 * Loads the definitions from a folder of TOML files and answers what a name means when seen from a
 * given file. Names may repeat, and the definition nearest to the asking file wins. The
 * constructor works in a fixed order: all files are read, then indexed by name, then each source
 * is searched for names it mentions. On top of this, settings are merged along the `like` links,
 * and the mentions are followed to gather the text a sprite depends on.
 */
#include "bake/art/library.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <set>

#include "parallel.hpp"

namespace draskel::bake::art {

namespace {

constexpr Sort sorts[] = {Sort::colour, Sort::pose, Sort::part, Sort::pattern, Sort::sprite};
// Indexed by the value of a Sort, so the order must follow the enum. Sources say `template` for a
// pattern.
constexpr std::string_view sort_names[] = {"colour", "pose", "part", "template", "sprite"};
constexpr int deepest_inheritance = 16;

// The result points into the path's own string, so the path must outlive it.
std::string_view folder_of(const fs::path& file) {
    return std::string_view(file.native()).substr(0, file.native().rfind('/'));
}

// A setting that `from` leaves out keeps its value in `into`. `with` and `set` add up instead, the
// earlier entries first, so that later ones can build on them.
void overlay(Settings& into, const Settings& from) {
    const auto replace = [&](auto... member) {
        ((into.*member = from.*member ? from.*member : into.*member), ...);
    };
    using S = Settings;
    replace(&S::rig, &S::keys, &S::palette, &S::glyphs, &S::svg, &S::size, &S::origin, &S::mask,
            &S::frames, &S::spacing, &S::advance, &S::blank, &S::speed, &S::loop, &S::bleeds,
            &S::outline);
    if (!from.columns.empty()) into.columns = from.columns;
    into.with.insert(into.with.end(), from.with.begin(), from.with.end());
    into.set.insert(into.set.end(), from.set.begin(), from.set.end());
}

}  // namespace

// The index holds pointers into `definitions_`, so it is built after the last file is read. The
// parallel step only reads the index, and each job writes to its own definition.
Library::Library(const fs::path& folder) : folder_(folder), files_(files_below(folder, ".toml")) {
    for (const fs::path& file : files_) read_source(file, definitions_);
    index();
    in_parallel(definitions_.size(), [&](std::size_t i) { note_mentions(definitions_[i]); });
}

void Library::index() {
    for (const Definition& definition : definitions_) {
        if (definition.sort == Sort::sprite) {
            // Sprites alone must have unique names. Any file serves as the starting point, since
            // distance ranks results but excludes none, and the definition itself is not in the
            // index yet.
            if (const Definition* twin = find(Sort::sprite, definition.name, &files_[0])) {
                definition.place.fail(fmt::format("'{}' is already defined at {}:{}", twin->name,
                                                  twin->place.file->string(), twin->place.line));
            }
            // Seen from an empty path, 2 can only mean a file directly in the library's own
            // folder.
            if (distance({}, *definition.place.file) == 2) {
                definition.place.fail("a sprite must be in a folder, which names its header");
            }
            sprites_.push_back(&definition);
        }
        by_name_.emplace(definition.name, &definition);
    }
    std::ranges::sort(sprites_, {}, &Definition::name);
}

// Errs towards too many mentions: a word counts if some definition has that name, whatever it
// means in the source.
void Library::note_mentions(Definition& definition) const {
    std::set<std::string_view> words;
    const std::string& source = definition.source;
    for (auto start = source.begin(); start != source.end();) {
        const auto end = std::find_if_not(start, source.end(), is_name_letter);
        if (start != end && !std::isdigit(*start)) words.emplace(start, end);
        start = std::find_if(end, source.end(), is_name_letter);
    }
    for (const std::string_view word : words) {
        if (!by_name_.contains(word)) continue;
        // The word does not tell which sort is meant, so the nearest of each sort is noted.
        for (const Sort sort : sorts) {
            std::ranges::copy(nearest(sort, word, *definition.place.file),
                              std::back_inserter(definition.mentions));
        }
    }
    // settings_of applies the defaults without the source naming them, so the search for words
    // would miss them.
    if (definition.defaults) definition.mentions.push_back(definition.defaults);
}

// Ranks from 0 for the same file to 5. Seen from a/one.toml, a file next to it is 1, one in the
// library's own folder 2, a/c/two.toml 3, b/two.toml 4 and b/c/two.toml 5.
int Library::distance(const fs::path& from, const fs::path& to) const {
    // Compares addresses, not text, so both must refer to the same stored path to count as one
    // file.
    if (&from == &to) return 0;
    if (folder_of(from) == folder_of(to)) return 1;
    if (folder_of(to) == folder_.native()) return 2;
    // Folders within a folder find each other's names first, and others find theirs last.
    const std::string_view group = folder_of(to).substr(folder_.native().size() + 1);
    const std::size_t slash = group.find('/');
    if (slash == std::string_view::npos) return 4;
    // Covers the first folder's closing slash too, so that `a/` does not match `ab/`.
    const std::size_t shared = folder_.native().size() + 1 + slash + 1;
    return from.native().compare(0, shared, to.native(), 0, shared) == 0 ? 3 : 5;
}

// Keeps all definitions that tie for the least distance, and leaves it to the caller whether a tie
// is a fault.
std::vector<const Definition*> Library::nearest(Sort sort, std::string_view name,
                                                const fs::path& from) const {
    std::vector<const Definition*> found;
    int least = INT_MAX;
    for (auto [entry, end] = by_name_.equal_range(name); entry != end; ++entry) {
        if (entry->second->sort != sort) continue;
        const int away = distance(from, *entry->second->place.file);
        if (away < least) found.clear();
        if (away <= least) found.push_back(entry->second);
        least = std::min(least, away);
    }
    return found;
}

const Definition* Library::find(Sort sort, std::string_view name, const fs::path* from) const {
    // A word without a file finds nothing, whatever its name.
    if (!from) return nullptr;
    const std::vector<const Definition*> found = nearest(sort, name, *from);
    // Only a tie is ambiguous; a definition further away is simply hidden by a nearer one.
    if (found.size() > 1) {
        throw Fault(fmt::format("'{}' is defined both in {} and in {}", name,
                                found[0]->place.file->string(), found[1]->place.file->string()));
    }
    return found.empty() ? nullptr : found[0];
}

const Definition& Library::get(Sort sort, std::string_view name, const fs::path* from) const {
    if (const Definition* found = find(sort, name, from)) return *found;
    throw Fault(fmt::format("unknown {} '{}'", sort_names[static_cast<int>(sort)], name));
}

Colour Library::colour(const Value& value) const {
    const Word& word = as_word(value);
    if (const auto colour = read_hex(word.text)) return *colour;
    // The source of a colour definition must itself be hex text, as the result is used without a
    // test.
    return *read_hex(get(Sort::colour, word.text, word.file).source);
}

// The defaults go in first, so whatever the sprite inherits or sets itself overrides them.
Settings Library::settings_of(const Definition& sprite) const {
    Settings settings;
    if (sprite.defaults) inherit(settings, *sprite.defaults, 0);
    inherit(settings, sprite, 0);
    return settings;
}

// Lays down the bases in the order of `like`, each with its own bases first, and the definition
// itself last, so the nearest setting wins. A circle of `like` ends at the depth limit.
void Library::inherit(Settings& into, const Definition& from, int depth) const {
    if (depth > deepest_inheritance) from.place.fail(fmt::format("'{}' is like itself", from.name));
    for (const auto& [name, place] : from.settings.like) {
        blame(place, [&] {
            // A sprite is preferred to a template of the same name.
            const Definition* sprite = find(Sort::sprite, name, place.file);
            inherit(into, sprite ? *sprite : get(Sort::pattern, name, place.file), depth + 1);
        });
    }
    overlay(into, from.settings);
}

// Joins the sources of the sprite and of everything it mentions, directly or through others, so a
// change to any of them changes the text. `reached` is both the queue and the record of what was
// seen, which ends circles. The loop uses an index because adding to the vector may move its
// elements.
std::string Library::recipe(const Definition& sprite) const {
    std::string recipe;
    std::vector<const Definition*> reached{&sprite};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const Definition& definition = *reached[next];
        recipe += fmt::format("[{}]{}\n", definition.name, definition.source);
        for (const Definition* mention : definition.mentions) {
            if (std::ranges::find(reached, mention) == reached.end()) reached.push_back(mention);
        }
    }
    return recipe;
}

std::optional<Colour> read_hex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7)) return std::nullopt;
    std::uint32_t rgb = 0;
    // Parsing must reach the end, or `#12x456` would pass as 12.
    if (std::from_chars(text.begin() + 1, text.end(), rgb, 16).ptr != text.end()) return {};
    // Spreads the three digits out and doubles each: #f80 becomes 0x0f0800, and times 0x11 that is
    // 0xff8800.
    if (text.size() == 4) rgb = ((rgb & 0xf00) << 8 | (rgb & 0xf0) << 4 | (rgb & 0xf)) * 0x11;
    return Colour::hex(rgb);
}

std::string hex_text(Colour colour) {
    return fmt::format("#{:02x}{:02x}{:02x}", colour.red, colour.green, colour.blue);
}

}  // namespace draskel::bake::art
