#pragma once

#include "core/world.hpp"

namespace draskel {

// A pot that serves up another of its `content` whenever the last one is gone.
struct obj_baddiespawner : Instance {
    static constexpr Kind own_kind = Kind::obj_baddiespawner;

    Kind content = Kind::obj_cheeseslime;
    Id baddieid = Id::none;
    int refresh = 20;

    void configure(World& world, FieldReader& fields) override;
    void step(World& world) override;
    void animation_end(World& world) override;

private:
    void serve(World& world);
};

}  // namespace draskel
