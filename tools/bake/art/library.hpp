// Everything that the files of assets/art define, and how one definition finds another.
#pragma once

#include <deque>
#include <map>
#include <memory>

#include "bake/art/markup.hpp"
#include "engine/colour.hpp"
#include "engine/geometry.hpp"

namespace draskel::bake::art {

enum class Sort { colour, pose, part, pattern, sprite };

// What a part, a template or a sprite says. What it leaves out it may inherit.
struct Settings {
    std::vector<Text> like;
    std::vector<Text> with, set;  // these two add to what is inherited; the others replace it
    std::optional<Text> rig, keys, palette, glyphs;
    std::shared_ptr<const std::vector<Markup>> svg;  // one for all frames, or one for each
    std::vector<Text> columns;
    std::optional<Vec> size;
    std::optional<Value> origin;
    std::optional<Box> mask;
    std::optional<int> frames, spacing, advance, blank;
    std::optional<double> speed;
    std::optional<bool> loop, bleeds, outline;
};

struct Definition {
    Sort sort;
    std::string name;
    Place place;
    std::string source;  // as written: all there is to a colour or a pose
    Settings settings;
    const Definition* defaults = nullptr;     // a sprite's file's [defaults]
    std::vector<const Definition*> mentions;  // whatever any word in the source could name
};

class Library {
public:
    explicit Library(const fs::path& folder);
    Library(const Library&) = delete;

    const std::vector<fs::path>& files() const { return files_; }
    // Sorted by name.
    const std::vector<const Definition*>& sprites() const { return sprites_; }

    // The nearest definition as seen from a file: its own, its folder's, a shared one, any other.
    const Definition* find(Sort sort, std::string_view name, const fs::path* from) const;
    const Definition& get(Sort sort, std::string_view name, const fs::path* from) const;

    // A colour's name, or #rgb or #rrggbb.
    Colour colour(const Value& value) const;

    // A sprite's settings with all that it inherits.
    Settings settings_of(const Definition& sprite) const;

    // Text that changes whenever the sprite's pixels or measures could.
    std::string recipe(const Definition& sprite) const;

private:
    void index();
    void note_mentions(Definition& definition) const;
    void inherit(Settings& into, const Definition& from, int depth) const;
    int distance(const fs::path& from, const fs::path& to) const;
    std::vector<const Definition*> nearest(Sort, std::string_view name, const fs::path& from) const;

    fs::path folder_;
    std::vector<fs::path> files_;
    std::deque<Definition> definitions_;
    std::multimap<std::string_view, const Definition*> by_name_;
    std::vector<const Definition*> sprites_;
};

// Adds a file's definitions.
void read_source(const fs::path& file, std::deque<Definition>& definitions);

std::optional<Colour> read_hex(std::string_view text);
std::string hex_text(Colour colour);

}  // namespace draskel::bake::art
