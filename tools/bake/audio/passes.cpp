/*
 * Turns the sound and music sources into generated C++ and baked audio files. Both passes start
 * from the same checked and sorted list, so the names declared by `name_audio` match the table
 * that `bake_audio` writes. Baking runs in parallel and goes through a cache keyed by each entry's
 * version and source text, so unchanged sounds need not be rendered again.
 */
#include "bake/audio/passes.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "bake/audio/effect.hpp"
#include "bake/audio/track.hpp"
#include "parallel.hpp"

namespace draskel::bake {

namespace {

// Raise these when a change to the baker changes what comes out of it.
constexpr std::string_view effect_version = "effect 3\n";
// Leads the cache key of every track, so raising it makes all tracks miss the cache while effects
// keep theirs.
constexpr std::string_view track_version = "track 4\n";

constexpr std::string_view preamble =
    "// Written by bake-audio from assets/sound and assets/music.\n";

// An effect or a track, ready to bake.
struct Entry {
    // `recipe` is the cache key, version included, and not just the source. `render` owns a copy
    // of what it renders, so it does not depend on the lists that were parsed.
    std::string name;
    Origin origin;
    double seconds;
    bool music;
    std::string recipe;
    std::function<void(const fs::path& file)> render;

    std::string file_name() const { return name + (music ? ".ogg" : ".wav"); }
};

Entry entry_for(const Recipe& recipe) {
    return {recipe.name,
            recipe.origin,
            recipe.seconds,
            false,
            std::string(effect_version) + recipe.text,
            [recipe](const fs::path& file) {
                // The file it is given has no extension, so the format is settled here and not by
                // the name.
                write_if_changed(file, wav_file({render_effect(recipe)}));
            }};
}

Entry entry_for(const Score& score) {
    return {score.name,
            {score.file},
            score.seconds(),
            true,
            std::string(track_version) + score.text,
            [score](const fs::path& file) { render_track(score, file); }};
}

// Names become C++ identifiers as well as file names, hence the narrow alphabet: "sfx_Door" is
// refused for its capital. The prefixes also keep effects and tracks from sharing a name.
void check_name(const Entry& entry) {
    const std::string& name = entry.name;
    const bool prefixed = entry.music ? name.starts_with("mu_")
                                      : name.starts_with("sfx_") || name.starts_with("sound_");
    if (!prefixed || name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != name.npos) {
        throw SourceError(entry.origin, fmt::format("'{}' is not a name like {}", name,
                                                    entry.music ? "mu_title" : "sfx_door"));
    }
}

// Sorted by name.
std::vector<Entry> read_entries(const fs::path& assets) {
    std::vector<Entry> entries;
    for (const fs::path& file : files_below(assets / "sound", ".toml")) {
        for (const Recipe& recipe : parse_recipes(read_file(file), file)) {
            entries.push_back(entry_for(recipe));
        }
    }
    // Kept beside the entries because `check_sisters` needs all the scores at once.
    std::vector<Score> scores;
    for (const fs::path& file : files_below(assets / "music", ".abc")) {
        scores.push_back(parse_score(read_file(file), file));
        entries.push_back(entry_for(scores.back()));
    }
    check_sisters(scores);

    std::ranges::for_each(entries, check_name);
    // Sorting puts equal names side by side for the search below. Being stable, it keeps them in
    // the order read, so the later one is blamed and the message points to the earlier.
    std::ranges::stable_sort(entries, {}, &Entry::name);
    const auto twin = std::ranges::adjacent_find(entries, {}, &Entry::name);
    if (twin != entries.end()) {
        throw SourceError(twin[1].origin, fmt::format("{} is already in {}", twin->name,
                                                      twin->origin.file.string()));
    }
    return entries;
}

// Declares either the effects or the tracks. Lengths and indexes are left to the table, so a
// header changes only when names do, and code that includes it need not be rebuilt for a new
// length.
std::string header(const std::vector<Entry>& entries, bool music) {
    std::string infos;
    std::string sounds;
    for (const Entry& entry : entries) {
        if (entry.music != music) continue;
        infos += fmt::format("extern const SoundInfo {};\n", entry.name);
        sounds += fmt::format("inline constexpr Sound {0}{{&sound_infos::{0}}};\n", entry.name);
    }
    // Doubled braces come out as single ones; a lone pair takes the next argument.
    return fmt::format(R"({}#pragma once

#include "engine/sound.hpp"

namespace draskel {{

namespace sound_infos {{
{}}}

{}
}}
)",
                       preamble, infos, sounds);
}

std::string table(const std::vector<Entry>& entries) {
    std::string infos;
    std::string sounds;
    int index = 0;
    for (const Entry& entry : entries) {
        // Rounded to whole samples, as `cut_to_length` does, so the table gives an effect's real
        // length.
        const double seconds = static_cast<double>(samples_in(entry.seconds)) / sample_rate;
        // The index is the sound's position in `all_sounds`, because the same loop appends to both
        // lists. Adding a name shifts the index of all that sort after it.
        infos += fmt::format("const SoundInfo sound_infos::{0}{{\"{0}\", {1}, {2}, {3}}};\n",
                             entry.name, index++, seconds, entry.music);
        sounds += fmt::format("        {},\n", entry.name);
    }
    return fmt::format(R"({}#include <array>

#include "music.hpp"
#include "sounds.hpp"

namespace draskel {{

{}
std::span<const Sound> all_sounds() {{
    static constexpr std::array<Sound, {}> sounds{{
{}    }};
    return sounds;
}}

}}
)",
                       preamble, infos, entries.size(), sounds);
}

}  // namespace

// Renders nothing, so the headers can be had without a bake, though faulty names and sources still
// throw here.
void name_audio(const Folders& folders) {
    const std::vector<Entry> entries = read_entries(folders.assets);
    write_if_changed(folders.generated / "sounds.hpp", header(entries, false));
    write_if_changed(folders.generated / "music.hpp", header(entries, true));
}

void bake_audio(const Folders& folders) {
    const std::vector<Entry> entries = read_entries(folders.assets);
    const fs::path audio = folders.data / "audio";
    // The folder must exist before the parallel jobs write into it.
    fs::create_directories(audio);
    // The jobs only read the shared list, and each writes a file of its own, since no two entries
    // have the same name.
    in_parallel(entries.size(), [&](std::size_t index) {
        const Entry& entry = entries[index];
        // Names the folder that holds the result. The renderer writes `sound` into the folder it
        // is handed, and the same name is read back below.
        const fs::path baked =
            cached(folders.cache / "audio", entry.recipe,
                   [&](const fs::path& folder) { entry.render(folder / "sound"); });
        write_if_changed(audio / entry.file_name(), read_file(baked / "sound"));
    });

    std::vector<std::string> files;
    for (const Entry& entry : entries) files.push_back(entry.file_name());
    // Deletes what no entry accounts for, such as the file of a sound that was renamed.
    remove_strays(audio, files);
    write_if_changed(folders.generated / "audio_table.cpp", table(entries));
}

}  // namespace draskel::bake
