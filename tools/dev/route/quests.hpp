// What each goal asks of the search, in the room where the player is.
#pragma once

#include "dev/route/goals.hpp"
#include "dev/route/search.hpp"
#include "engine/content.hpp"

namespace draskel::route {

bool level_ended(const World& world);

// The quests throw std::runtime_error if the room has nothing that would do.

// Through a passage to a neighbouring room; with `via`, through one that touches that area.
Quest passage_quest(const Content& content, const World& world, Room to, std::optional<Box> via);
// What has to come about first, if anything: a bomb must be thrown before it can be picked up.
std::optional<Quest> preparation_for(const World& world, const Goal& goal);
// For `reach`, `touch`, `become`, `pillar`, `exit` and `leave`.
Quest quest_for(const Content& content, const World& world, const Goal& goal);

// What a `sweep` or `get` still has to take or destroy.
std::vector<Target> quarry_of(const Content& content, const World& world, const Goal& goal);
// For any one of them.
Quest quarry_quest(const World& world, const std::vector<Target>& quarry);

// The next room on a shortest way to one that will do; nothing if the player is in such a room.
std::optional<Room> next_room(const Content& content, Room from,
                              const std::function<bool(Room)>& will_do);
bool holds(const Content& content, Room room, Kind kind);
// The letters of the markers in a room.
std::string markers_of(const Content& content, Room room);

}  // namespace draskel::route
