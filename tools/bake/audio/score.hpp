// A piece of music as its ABC file in assets/music gives it, proofread and timed.
#pragma once

#include <span>
#include <string>

#include "bake/kitchen.hpp"

namespace draskel::bake {

struct Score {
    std::string name;
    fs::path file;
    std::string text;

    bool jingle = false;  // plays once; every other score loops
    double bar_seconds = 0;
    int bars = 0;

    // The track whose place in the music this one takes over, if any.
    std::string sister;
    int sister_line = 0;

    double seconds() const { return bar_seconds * bars; }
};

// Throws unless every bar is full, all voices end together and the length suits the kind.
Score parse_score(std::string text, const fs::path& file);

// Throws unless each score has the bars and the tempo of its sister.
void check_sisters(std::span<const Score> scores);

}  // namespace draskel::bake
