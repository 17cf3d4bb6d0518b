/*
 * Looks a sprite up by binary search in the name-sorted table, giving the empty Sprite when no
 * name matches.
 */
#include "engine/sprite.hpp"

#include <algorithm>

namespace draskel {

Sprite find_sprite(std::string_view name) {
    const std::span<const Sprite> sprites = all_sprites();
    const auto found = std::ranges::lower_bound(sprites, name, {}, &Sprite::name);
    return found != sprites.end() && found->name() == name ? *found : Sprite{};
}

}  // namespace draskel
