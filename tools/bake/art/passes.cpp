#include "bake/art/passes.hpp"

#include <fmt/core.h>

#include <set>

#include "bake/art/atlas.hpp"
#include "parallel.hpp"

namespace draskel::bake::art {

namespace {

// Raise this when the same source should give different output, or the cache will hide it.
constexpr std::string_view baker_version = "art 3\n";
constexpr double default_speed = 0.35;
constexpr std::string_view notice = "// Written by the art baker from assets/art. Do not edit.\n";

std::string header_for(const Library& library, const fs::path& folder) {
    std::string infos, names;
    for (const Definition* sprite : library.sprites()) {
        if (sprite->place.file->parent_path() != folder) continue;
        infos += fmt::format("extern const SpriteInfo {};\n", sprite->name);
        names += fmt::format("inline constexpr Sprite {0}{{&baked_art::{0}}};\n", sprite->name);
    }
    return fmt::format(
        "{}#pragma once\n\n#include \"engine/sprite.hpp\"\n\nnamespace draskel {{\n\n"
        "namespace baked_art {{\n{}}}\n\n{}\n}}\n",
        notice, infos, names);
}

std::string box_code(Box box) {
    return fmt::format("{{{}, {}, {}, {}}}", box.left, box.top, box.right, box.bottom);
}

// The atlas, and as code for the table its frames and its boxes.
void cook(const Library& library, const Definition& sprite, const fs::path& folder) {
    const Atlas atlas = bake_atlas(library, sprite);
    std::string frames;
    for (const FrameInfo& f : atlas.frames) {
        frames += fmt::format("{{{},{},{},{},{},{},{}}},", f.atlas_x, f.atlas_y, f.width, f.height,
                              f.left, f.top, f.advance);
    }
    write_png(atlas.picture, folder / "atlas.png");
    write_if_changed(folder / "frames", frames);
    write_if_changed(folder / "boxes", box_code(atlas.bounds) + ", " + box_code(atlas.mask));
}

std::string columns_code(const std::vector<PaletteColumn>& columns) {
    std::string code;
    for (const PaletteColumn& column : columns) {
        code += "{{";
        for (const Colour c : column) code += fmt::format("{{{},{},{}}},", c.red, c.green, c.blue);
        code += "}},";
    }
    return code;
}

// A font's characters as code: raw, but for the bytes beyond ASCII, which a raw literal can't
// hold in a source file of UTF-8.
std::string glyphs_code(std::string_view glyphs) {
    std::string code = "R\"glyphs(";
    for (const char glyph : glyphs) {
        const auto byte = static_cast<unsigned char>(glyph);
        code += byte < 0x80 ? std::string{glyph}
                            : fmt::format(")glyphs\" \"\\{:03o}\" R\"glyphs(", byte);
    }
    return code + ")glyphs\"";
}

std::string table_row(const Library& library, std::size_t index, const fs::path& cooked) {
    const Definition& sprite = *library.sprites()[index];
    const Settings settings = library.settings_of(sprite);
    const Definition* palette = palette_of(library, settings);
    std::string row = fmt::format("constexpr FrameInfo {}_frames_[] = {{{}}};\n", sprite.name,
                                  read_file(cooked / "frames"));
    if (!settings.columns.empty()) {
        row += fmt::format("constexpr PaletteColumn {}_columns_[] = {{{}}};\n", sprite.name,
                           columns_code(columns_of(library, settings)));
    }
    return row + fmt::format(
                     "constinit const SpriteInfo {0}{{\"{0}\", {1}, {2}, {3}, {0}_frames_, "
                     "{4}, {5}, {6}}};\n",
                     sprite.name, index, read_file(cooked / "boxes"),
                     settings.speed.value_or(default_speed),
                     glyphs_code(settings.glyphs ? settings.glyphs->text : ""),
                     settings.columns.empty() ? "{}" : sprite.name + "_columns_",
                     palette ? "&" + palette->name : "nullptr");
}

std::string table_of(const Library& library, const std::vector<std::string>& rows) {
    std::string declarations, definitions, list;
    for (const Definition* sprite : library.sprites()) {
        declarations += fmt::format("extern const SpriteInfo {};\n", sprite->name);
        list += fmt::format("Sprite{{&{}}},\n", sprite->name);
    }
    for (const std::string& row : rows) definitions += row;
    return fmt::format(
        "{}#include \"engine/sprite.hpp\"\n\nnamespace draskel::baked_art {{\n\n{}\n{}\n"
        "constexpr std::array<Sprite, {}> all_{{\n{}}};\n\n}}\n\n"
        "std::span<const draskel::Sprite> draskel::all_sprites() {{ return baked_art::all_; }}\n",
        notice, declarations, definitions, rows.size(), list);
}

// Every fault is told at once, but one in a part only for the first sprite that uses it.
void report(const Library& library, const std::vector<std::string>& faults) {
    std::set<std::string_view> told;
    std::string all;
    for (std::size_t index = 0; index < faults.size(); ++index) {
        if (faults[index].empty() || !told.insert(faults[index]).second) continue;
        all += fmt::format("{}{} (in {})", all.empty() ? "" : "\n", faults[index],
                           library.sprites()[index]->name);
    }
    if (!all.empty()) throw std::runtime_error(all);
}

}  // namespace

void write_names(const Folders& folders) {
    const fs::path root = folders.assets / "art";
    const Library library(root);
    std::set<fs::path> homes;
    for (const fs::path& file : library.files()) homes.insert(file.parent_path());
    homes.erase(root);
    for (const fs::path& home : homes) {
        const fs::path header = folders.generated / "art" / home.lexically_relative(root) += ".hpp";
        write_if_changed(header, header_for(library, home));
    }
}

void bake_sprites(const Folders& folders) {
    const Library library(folders.assets / "art");
    const std::size_t count = library.sprites().size();
    std::vector<std::string> rows(count), atlases(count), faults(count);
    fs::create_directories(folders.data / "art");
    in_parallel(count, [&](std::size_t index) {
        const Definition& sprite = *library.sprites()[index];
        try {
            const fs::path cooked =
                cached(folders.cache, std::string(baker_version) + library.recipe(sprite),
                       [&](const fs::path& folder) { cook(library, sprite, folder); });
            atlases[index] = sprite.name + ".png";
            write_if_changed(folders.data / "art" / atlases[index],
                             read_file(cooked / "atlas.png"));
            rows[index] = table_row(library, index, cooked);
        } catch (const SourceError& fault) {
            faults[index] = fault.what();
        }
    });
    report(library, faults);
    remove_strays(folders.data / "art", atlases);
    write_if_changed(folders.generated / "art_table.cpp", table_of(library, rows));
}

}  // namespace draskel::bake::art
