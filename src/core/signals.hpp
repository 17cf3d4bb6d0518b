// The small things that every subsystem asks of the others.
#pragma once

#include <initializer_list>
#include <string_view>

#include "core/world.hpp"
#include "engine/canvas.hpp"

namespace draskel {

// Plays an effect once; given several, one of them at random.
Voice scr_soundeffect(World& world, Sound sound);
Voice scr_soundeffect(World& world, std::initializer_list<Sound> choices);
// For effects that must not pile up.
void restart_sound(World& world, Sound sound);
void sound_unless_playing(World& world, Sound sound);
// Starts a track looping as the music. An effect given to it plays once and leaves the music be.
void scr_sound(World& world, Sound sound);

// The hit-pause.
inline void scr_sleep(World& world, int milliseconds) { world.hit_pause(milliseconds); }

// Replaces the running shake. It dies down by `decay` pixels a second.
void shake(World& world, Real magnitude, Real decay);

// Puts a line on the television for some steps.
void show_message(World& world, std::string_view message, int steps);

// Makes a player blink, and safe from harm for a second.
void blink_and_protect(obj_player& p);

// Spawns several of a kind at one spot.
void spawn_many(World& world, int count, Kind kind, Real x, Real y);
// Spawns something turned to a side.
Instance& spawn_facing(World& world, Kind kind, Real x, Real y, Real facing);
// Spawns an Attachment at its player.
Attachment& attach(World& world, Kind kind, const obj_player& p);

// What speed and kills leave in their wake: trails, dust, flames, debris and corpses. They lie
// behind what can be touched and before the ground, so that at speed the eye finds the foes and
// prizes that are still there.
inline constexpr int wake_depth = 8;

// Draws the white silhouette of a hit, over what has been drawn of the instance.
void draw_flash(Canvas& canvas, const Instance& instance, const SpriteStyle& style);

// Draws what is left of a foe greyed and faint, so that it is never taken for one still standing
// or for a prize.
void draw_remains(Canvas& canvas, const Instance& instance);

// Reads a player's bindings from the save file.
void scr_initinput(World& world);
void scr_initinput2(World& world);
// Fills a set of input flags from a player's keys and gamepad. Each reader keeps its own set.
void scr_getinput(const World& world, Keys& keys);
void scr_getinput2(const World& world, Keys& keys);

}  // namespace draskel
