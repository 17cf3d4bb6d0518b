/*
 * Translates levels and ranks to and from the words that key the save file, fills a level's
 * LevelRecord from it, and writes back the results of a finished run. save_results is the path
 * that ties these together: it rereads the record first, then compares the run's globals with it
 * and writes just what qualifies. Ranks take a shorter way, compared directly with the saved word
 * through saved_rank.
 */
#include "levels/records.hpp"

#include <algorithm>

#include "core/toppins.hpp"
#include "engine/field_reader.hpp"

namespace draskel {

namespace {

// name_of indexes this by the enumerator's value and find_in casts an index back, so the order
// must match Level.
constexpr std::string_view level_names[] = {
    "entrance", "medieval", "ruin",    "dungeon", "chateau", "strongcold", "vexochallenge",
    "desert",   "mansion",  "factory", "sewer",   "freezer", "none"};
// Best first, because save_results compares ranks with <: "s" at 0 beats "a" at 1, and "none" at 5
// loses to every other rank.
constexpr std::string_view rank_names[] = {"s", "a", "b", "c", "d", "none"};

template <class Named>
Named find_in(std::span<const std::string_view> names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    // The position is the enumerator's value, so "ruin" at index 2 becomes Level 2.
    return found == names.end() ? Named::none : static_cast<Named>(found - names.begin());
}

std::string toppin_key(Level level, int toppin) {
    // Numbered from 1 in the file: toppin 0 of the ruin is saved under "ruin1".
    return std::string(name_of(level)) + std::to_string(toppin + 1);
}

void save_toppins(World& world, Level level) {
    for (int toppin = 0; toppin < toppin_count; ++toppin) {
        // A toppin already on record is skipped, so a run that missed it can't overwrite it.
        if (world.global.record(level).toppins[toppin]) continue;
        world.save().write("Toppin", toppin_key(level, toppin),
                           world.global.*toppins[toppin].follows);
    }
}

void save_finds(World& world, Level level) {
    const LevelRecord& best = world.global.record(level);
    if (world.global.secretfound > best.secret) {
        world.save().write("Secret", name_of(level), world.global.secretfound);
    }
    // Written even when this run found none, but not once a treasure is on record.
    if (!best.treasure) world.save().write("Treasure", name_of(level), world.global.treasure);
}

}  // namespace

std::string_view name_of(Level level) { return level_names[static_cast<int>(level)]; }
std::string_view name_of(Rank rank) { return rank_names[static_cast<int>(rank)]; }
Level find_level(std::string_view name) { return find_in<Level>(level_names, name); }

void read_level(FieldReader& fields, std::string_view field, Level& level) {
    std::string name;
    if (!fields.read(field, name)) return;
    level = find_level(name);
    // An unknown word such as "attic" comes back as "none" and differs from what was read, while a
    // plain "none" survives the round trip and is accepted.
    if (name_of(level) != name) fields.refuse("names the unknown level " + name);
}

Rank saved_rank(SaveFile save, std::string_view section, Level level) {
    return find_in<Rank>(rank_names, save.text(section, name_of(level), "none"));
}

void read_score_and_toppins(World& world, Level level) {
    LevelRecord& record = world.global.record(level);
    record.highscore = world.save().number("Highscore", name_of(level), 0);
    for (int toppin = 0; toppin < toppin_count; ++toppin) {
        record.toppins[toppin] = world.save().number("Toppin", toppin_key(level, toppin), 0) == 1;
    }
}

void read_finds(World& world, Level level) {
    LevelRecord& record = world.global.record(level);
    record.secret = world.save().number("Secret", name_of(level), 0);
    record.treasure = world.save().number("Treasure", name_of(level), 0) != 0;
}

void save_results(World& world, Level level) {
    // Afresh, since not every way into a level passes a gate that has read them.
    read_score_and_toppins(world, level);
    read_finds(world, level);

    Globals& global = world.global;
    // A timed run leaves the high score alone and has its rank kept in a section of its own.
    const bool timed = level == Level::strongcold && global.timeattack;
    if (!timed && global.collect > global.record(level).highscore) {
        world.save().write("Highscore", name_of(level), global.collect);
    }
    const std::string_view section = timed ? "Time" : "Ranks";
    // Strictly better: an "a" (1) replaces a "b" (2), but an equal rank writes nothing.
    if (global.rank < saved_rank(world.save(), section, level)) {
        world.save().write(section, name_of(level), name_of(global.rank));
    }
    if (level == Level::vexochallenge) return;
    save_toppins(world, level);
    if (level != Level::entrance) save_finds(world, level);
}

}  // namespace draskel
