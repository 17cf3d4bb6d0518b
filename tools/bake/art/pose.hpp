// Poses give parameters their values; an animation is key poses with the frames between filled in.
#pragma once

#include "bake/art/library.hpp"

namespace draskel::bake::art {

// Carries out `name=value`, `name+=value` and named poses. The first may add parameters.
void declare(const Library& library, const Text& pose, Scope& parameters);
void apply(const Library& library, const Text& pose, Scope& parameters);

struct Moment {
    int frame, frames;
    bool loop;

    // A loop's end is its next start; a one-shot's is its last frame.
    int span() const { return loop ? frames : std::max(frames - 1, 1); }
};

// Moves the parameters from their rest pose to where the keys have them at that moment.
void animate(const Library& library, const Text& keys, Moment moment, Scope& parameters);

}  // namespace draskel::bake::art
