// What everything else may read and write of the objects that last the whole game. Their
// behaviour lives in hud/ and levels/, in classes derived from these.
#pragma once

#include <string>

#include "engine/instance.hpp"
#include "engine/sound.hpp"

namespace draskel {

// Its `frame` is the counter that animates the HUD.
struct obj_camera : Instance {
    static constexpr Timer tick_timer{1};   // takes a second off the clock
    static constexpr Timer drain_timer{2};  // empties the scores at 0:00

    Real shake_mag, shake_mag_acc;
    Real chargecamera;  // how far the view leads a runner
    bool ded = false;   // the clock has reached 0:00
    bool shoving = false;
};

struct obj_tv : Instance {
    static constexpr Timer message_timer{0};

    std::string message;
    bool showtext = false;
    Sprite tvsprite;
    bool shownranka = false, shownrankb = false, shownrankc = false;
};

struct obj_music : Instance {
    Sound pausedmusic;   // the track that the end of a pause resumes
    double fadeoff = 0;  // seconds into the music, carried over to a sister track
};

struct obj_pause : Instance {
    bool pause = false;
};

struct obj_timeattack : Instance {
    bool stop = false;
};

struct obj_pizzacoinindicator : Instance {
    int show = 0;  // steps for which the count stays up
};

}  // namespace draskel
