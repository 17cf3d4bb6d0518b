// The television in the top-right corner: it shows the score, comments on the play, and slides
// everyone's messages up from the bottom of the screen.
#include <string>

#include "art/cast.hpp"
#include "art/fonts.hpp"
#include "art/hud.hpp"
#include "core/signals.hpp"
#include "hud/overlay.hpp"

namespace draskel {

namespace {

// The points that rank S needs, set while the player is in a level's first room.
struct Target {
    Room room;
    int points;
    int challenge_points;  // 0 leaves the thresholds alone
};

constexpr Target targets[] = {
    {Room::entrance_1, 10850, 10850}, {Room::medieval_1, 11000, 8300},
    {Room::ruin_1, 11600, 0},         {Room::dungeon_1, 10400, 0},
    {Room::chateau_1, 10000, 10000},  {Room::strongcold_10, 9000, 0},
};

// This runs every step but writes only in a room from the table, so the thresholds set in a
// level's first room stay in force in its later rooms. For entrance_1, S needs 10850, A 8137.5, B
// 5425 and C 2712.5.
void set_thresholds(World& world) {
    Globals& global = world.global;
    for (const Target& target : targets) {
        // Held as a Real, so that the divisions below keep their fractions.
        const Real points = global.vexochallenge ? target.challenge_points : target.points;
        if (target.room != world.room() || points == 0) continue;
        global.srank = points;
        global.arank = points * 3 / 4;
        global.brank = points / 2;
        global.crank = points / 4;
    }
}

constexpr Real usual_speed = 0.1;

// react picks a picture and often a line of text, show starts the timer that ends them, and
// on_timer brings back the default picture. The default picture also serves as the sign that the
// set is idle: the score is drawn only with it, and a combo can take over only from it or from its
// own picture.
struct Television : obj_tv {
    Real xi = 500, yi = 600;  // where the message is
    bool chose = false;       // this hurt has had its exclamation picked
    int imageindexstore = 0;  // the frame that will sum up the combo

    void create(World&) override { tvsprite = spr_tvdefault; }
    // The set persists between rooms, so its visibility is settled on arrival instead of being
    // carried over from the last room.
    void room_start(World& world) override { show_where_wanted(world); }

    void step(World& world) override {
        show_where_wanted(world);
        set_thresholds(world);
        slide_message(world);
        const obj_player& p = world.player1();
        // The set turns half transparent while player 1 is in the corner behind it. In a room 960
        // wide, that is right of x 760 and above y 200.
        if (visible) alpha = p.x > world.room_width() - 200 && p.y < 200 ? 0.5 : 1;
        react(world, p);
        if (p.in(state_keyget)) show_message(world, "GOT THE KEY!", 50);
    }

    void end_step(World& world) override {
        // Cleared only once the score is back, so one hurt keeps one exclamation for as long as
        // its picture lasts.
        if (visible && shows_score(world)) chose = false;
    }

    void on_timer(World&, Timer) override {
        // The message itself is kept, because slide_message still has to carry it off the screen.
        showtext = false;
        tvsprite = spr_tvdefault;
        frame_speed = usual_speed;
        imageindexstore = 0;
    }

    void draw_gui(World& world, Canvas& canvas) override {
        const Globals& global = world.global;
        const auto write = [&](const std::string& text, Real at_x, Real at_y) {
            canvas.text(font_text, text, at_x, at_y, {.align = Align::centre});
        };
        if (set_shown(world)) {
            const Real shown = see_through(world, television_box(), alpha);
            canvas.sprite(tvsprite, frame, 832, 74, hud_style(shown));
        }
        if (!message.empty() && yi < screen_height) {
            // The band slides with the line, so that a line on its way out reads as leaving.
            backing(canvas, message, xi, yi);
            write(message, xi, yi);
        }
        if (shows_combo(global)) write(std::to_string(global.combo), 852, 75);
        if (global.miniboss) write(std::to_string(global.boxhp), 832, 60);
        // The score and the miniboss's number share a place, and shows_score is false during a
        // miniboss, so they never overlap.
        if (shows_score(world)) {
            write(std::to_string(world.global.score_of(world.leader().number())), 832, 60);
        }
        if (world.exists(Kind::obj_pizzaball)) {
            const std::string hits = std::to_string(global.golfhit) + " GOLF HIT";
            backing(canvas, hits, 832, 300);
            write(hits, 832, 300);
        }
    }

    // A quiet band behind a line of text, so that it reads over any room.
    static void backing(Canvas& canvas, const std::string& text, Real x, Real y) {
        constexpr int pad_x = 14, pad_y = 5;
        const int half = text_width(font_text, text) / 2 + pad_x;
        const Box glyph = font_text.bounds();
        const int left = floor(x) - half, top = floor(y) + glyph.top - pad_y;
        canvas.rectangle({left, top, left + 2 * half, top + glyph.height() + 2 * pad_y},
                         Colour::hex(0x2a1b33), 0.4);
    }

    void show_where_wanted(const World& world) {
        switch (world.room()) {
            case Room::rank_room:
            case Room::timesuproom:
            case Room::boss_room1:
            case Room::Realtitlescreen:
            case Room::characterselect: visible = false; break;
            default: visible = true;
        }
    }

    void slide_message(World& world) {
        // The line trembles by up to a pixel around x 500. It rises 5 a step, so the way from 600
        // to 500 takes 20 steps, and it sinks 1 a step, which takes 100. A line called back while
        // sinking turns round where it is and may stop a little above 500: from 501 it goes to
        // 496.
        xi = 500 + world.random.real(-1, 1);
        if (showtext && yi > 500) yi -= 5;
        if (!showtext && yi < 600) yi += 1;
    }

    // Each call restarts the timer. A reaction that is shown again every step therefore lasts
    // until the given number of steps after its cause has ended.
    void show(Sprite picture, Real speed, int steps) {
        tvsprite = picture;
        frame_speed = speed;
        timers.start(message_timer, steps);
    }
    // This starts no timer, so it needs a show beside it; otherwise nothing would take the text
    // away again.
    void say(std::string text) {
        message = std::move(text);
        showtext = true;
    }

    // Only the most pressing thing gets a reaction.
    void react(World& world, const obj_player& p) {
        Globals& global = world.global;
        const bool draskel = p.character == Character::draskel;
        if (world.exists(Kind::obj_itspizzatime)) {
            show(spr_tvexit, 0.25, 200);
            say("GET TO THE EXIT!!");
        } else if (draskel && announce_rank(global)) {
            // The call in the condition has already set the picture and the text. When no rank is
            // due it returns false, and the tests below get their turn.
            return;
        } else if (p.shows(spr_player_levelcomplete)) {
            // A clap restarts the message's timer, which the pose after a boss waits out.
            if (!p.in(state_bossintro)) show(spr_tvclap, usual_speed, 50);
            // A hurt that comes before the score is back now keeps the present line and picks no
            // exclamation.
            chose = true;
        } else if (p.in(state_hurt)) {
            show(spr_tvhurt, usual_speed, 50);
            // The hurt state lasts for many steps and comes through here on each, so without chose
            // the word would change all the time.
            say(chose ? message : world.random.pick({"OW!", "OUCH!", "OH!", "WOH!"}));
            chose = true;
        } else if (p.in(state_ejected)) {
            show(spr_tvejected, usual_speed, 50);
        } else if (global.miniboss) {
            show(spr_tvminiboss, usual_speed, 50);
        } else if (draskel && global.hurtcounter >= global.hurtmilestone) {
            scold(world);
        } else if (p.in(state_skateboard)) {
            show(spr_tvskateboard, frame_speed, 50);
            say("SWEET DUDE!!");
        } else if (shows_combo(global)) {
            // The combo has no timer of its own. Its picture stays until combotime reaches 0, and
            // the branch below then replaces it.
            tvsprite = spr_tvcombo;
            frame_speed = 0;
            // The frame for the summary: combos of 1, 2 and 3 give frames 0, 1 and 2, and 4 or
            // more give 3.
            imageindexstore = global.combo < 4 ? global.combo - 1 : 3;
        } else if (global.combotime == 0 && tvsprite == spr_tvcombo) {
            show(spr_tvcomboresult, 0, 50);
            // With a speed of 0, the summary stays on this frame for its 50 steps.
            frame = imageindexstore;
        }
    }

    // The highest rank is tried first and the chain stops at the first success, so at most one is
    // announced in a step. The points must exceed the threshold: with B at 5425, exactly 5425
    // announces nothing. Each flag keeps its rank from being announced again.
    bool announce_rank(const Globals& global) {
        const auto announce = [&](Real threshold, bool& shown, char letter, Sprite picture) {
            if (shown || global.collect <= threshold) return false;
            show(picture, 0, 200);
            say(std::string("YOU GOT ENOUGH FOR RANK ") + letter);
            // shown refers to the member that was passed in, so this both records the announcement
            // and reports it.
            return shown = true;
        };
        return announce(global.arank, shownranka, 'A', spr_tvranka) ||
               announce(global.brank, shownrankb, 'B', spr_tvrankb) ||
               announce(global.crank, shownrankc, 'C', spr_tvrankc);
    }

    void scold(World& world) {
        constexpr Sprite pictures[] = {spr_tvtalking1, spr_tvtalking2, spr_tvtalking3,
                                       spr_tvtalking4};
        bool scolding = false;
        // If a scolding picture is still on, it is kept, and only its time and its text are
        // renewed.
        for (const Sprite picture : pictures) scolding |= tvsprite == picture;
        show(scolding ? tvsprite : world.random.pick(pictures), usual_speed, 150);
        say("YOU HAVE HURT DRASKEL " + std::to_string(world.global.hurtmilestone) + " TIMES...");
        // Raised after the text is built, so the text names the milestone just reached. From a
        // milestone of 3, the third hurt says 3 and the next scolding waits for the sixth.
        world.global.hurtmilestone += 3;
    }

    // The end screen has only the messages.
    static bool set_shown(const World& world) { return world.room() != Room::strongcold_endscreen; }

    bool shows_score(const World& world) const {
        return tvsprite == spr_tvdefault && set_shown(world) && !world.global.miniboss;
    }

    // Other pictures are left to run out their time before a combo may show.
    bool shows_combo(const Globals& global) const {
        return global.combo != 0 && global.combotime != 0 &&
               (tvsprite == spr_tvdefault || tvsprite == spr_tvcombo);
    }
};

}  // namespace

void add_television(KindTable& kinds) {
    kinds.add(Kind::obj_tv, Television{}, {.frame_speed = usual_speed, .persistent = true});
}

}  // namespace draskel
