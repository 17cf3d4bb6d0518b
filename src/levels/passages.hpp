// How the game changes rooms: a passage tells the players where they are going, and one black
// fade takes them there.
#pragma once

#include "core/world.hpp"

namespace draskel {

inline constexpr int door_depth = 103;
// A player on a door's floor is this far below its top.
inline constexpr int door_standing_height = 50;

// Whatever leads to another room.
struct Passage : Touchable<> {
    Room targetRoom{};
    Marker targetDoor = Marker::A;

    void configure(World&, FieldReader& fields) override;

    // Takes the letter of the last marker, up to `last`, that it overlaps when moved `reach` down
    // or as far up.
    void find_letter(const World& world, Marker last = Marker::E, Real reach = 0);
    // Gives both players its room and letter.
    void direct_players(World& world) const;
};

// Whether a player is on its feet as the gates and key doors ask before they take it in: walking
// or running. Up at full speed winds up a super jump before anything is touched, so a runner who
// has only just wound up goes in too; one that was winding up already stays on its super jump.
bool afoot(const obj_player& p);

// Starts the fade to player 1's targetRoom, unless one is under way.
void start_fade(World& world);
// The same, for a scene that sends both players to a room of its own choosing.
void fade_to(World& world, Room room);
bool fading(const World& world);

// A boss in the room shuts the doors and gates.
bool doors_shut(const World& world);

// In co-op, puts the partner on the same spot.
void bring_partner(World& world, const obj_player& p);

// The cover that the game's three fades draw: it closes in eleven steps, and opens in as many.
struct Fade : Instance {
    Real fadealpha;
    bool fadein = false;

    bool closed() const { return fadealpha > 1; }
    bool open_again() const { return fadein && fadealpha < 0; }
    void advance() { fadealpha += fadein ? -0.1 : 0.1; }
};

}  // namespace draskel
