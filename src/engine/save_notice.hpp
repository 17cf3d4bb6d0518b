// A few seconds of news on the screen when progress stops reaching the disk, saying where it
// should go, and again when it reaches it once more. A line on standard error reaches nobody who
// started the game from the desktop.
#pragma once

#include <string>

#include "engine/sprite.hpp"

namespace draskel {

class Canvas;
class Storage;

class SaveNotice {
public:
    // The headline in the game's own lettering, and the folder beneath in a font that has every
    // character that a name may need.
    SaveNotice(Sprite headline_font, Sprite small_font)
        : headline_font_(headline_font), small_font_(small_font) {}

    // For the stage, after each step's commit.
    void follow(const Storage& storage);
    void draw(Canvas& canvas) const;

private:
    Sprite headline_font_, small_font_;
    bool failing_ = false;  // as last told
    int age_ = -1;          // steps since it was told; -1 before there was anything to tell
    std::string where_;     // as it fits on the screen
};

}  // namespace draskel
