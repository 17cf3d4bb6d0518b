/*
 * Builds a settled world from content, storage and a seed, and finds an attachment's player by id,
 * with player 1 as the fallback.
 */
#include "core/world.hpp"

namespace draskel {

World::World(const Content& content, Storage storage, std::uint64_t seed)
    : Stage(content, std::move(storage), seed) {
    settle();
}

obj_player& Attachment::player(World& world) const {
    return playerid == world.player2().id ? world.player2() : world.player1();
}

}  // namespace draskel
