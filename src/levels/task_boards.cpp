// How the achievements show: their boards, the pop-up that announces one, and the hat for all nine.
#include "levels/task_boards.hpp"

#include <algorithm>

#include "art/tasks.hpp"
#include "core/achievements.hpp"
#include "core/signals.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

// The flag is a pointer to member, so that a constant table can name it and any Globals can be
// asked for it.
struct Task {
    bool Globals::*earned;
    Sprite board;
    std::string_view text;
};

// The order decides which of two achievements earned together is announced first. Each board must
// appear once, since obj_cowboytask finds its task by its sprite.
constexpr std::array<Task, achievements.size()> tasks{{
    {&Globals::KAVOshotgunvexo, bg_KAVOvexoshotgun, "BUY ALL THE SHOTGUN IN VEXO CHALLENGE"},
    {&Globals::KAVOdungeonbackup, bg_KAVOdungeonbackup, "FINISH DUNGEON WITH A BACKUP SHOTGUN"},
    {&Globals::KAVOsrank, bg_KAVOsrank, "GET AN S RANK IN EVERY LEVEL"},
    {&Globals::KAVOvexosrank, bg_KAVOvexosrank, "GET AN S RANK IN VEXO CHALLENGE"},
    {&Globals::KAVOcombo10, bg_KAVOcombo10, "GET A COMBO OF 10"},
    {&Globals::KAVOsecret, bg_KAVOsecret, "FIND ALL THE SECRETS"},
    {&Globals::KAVOknight, bg_KAVOknight, "FINISH DUDIVADERE WITHOUT KNIGHT FORM"},
    {&Globals::KAVOtoppin, bg_KAVOtoppin, "FIND ALL THE TOPPIN"},
    {&Globals::KAVOtreasure, bg_KAVOtreasure, "FIND ALL THE TREASURE"},
}};

// Frame 1 of a board shows the task as done, and frame 0 as still open.
constexpr int done_frame = 1;

// A pop-up that rises from the bottom, waits and drops out of sight. Its height is also its state:
// at `resting` it is free to announce something, and anywhere else it is busy. Rising 10 a step
// from 640 to 300 takes 34 of the timer's 250 steps, and it stands still for the rest.
struct obj_KAVO2019achievementmarker final : Instance {
    static constexpr Kind own_kind = Kind::obj_KAVO2019achievementmarker;
    static constexpr Timer vanish_timer{0};
    static constexpr int resting = 640, risen = 300;

    std::array<bool, tasks.size()> announced{};
    int picy = resting;

    // Player 1 has read the save file by now.
    void create(World& world) override {
        // What was earned in earlier sessions counts as announced, or it would all pop up again at
        // each start.
        for (std::size_t i = 0; i < tasks.size(); ++i) announced[i] = world.global.*tasks[i].earned;
    }

    void step(World& world) override {
        // An achievement earned while the pop-up is busy isn't lost: its flag stays set and is
        // found once the pop-up rests again.
        if (picy == resting) announce_next(world);
        if (timers.running(vanish_timer) && picy > risen) picy -= 10;
    }

    void on_timer(World&, Timer) override { picy = resting; }

    void announce_next(World& world) {
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            if (announced[i] || !(world.global.*tasks[i].earned)) continue;
            announced[i] = true;
            sprite = tasks[i].board;
            timers.start(vanish_timer, 250);
            scr_soundeffect(world, sfx_collectgiant);
            // One for each showing, since there is a single sprite and a single timer.
            return;
        }
    }

    // Left empty so that the sprite shows just through draw_gui, at its place on the screen.
    void draw(World&, Canvas&) override {}

    void draw_gui(World&, Canvas& canvas) override {
        if (picy == resting) return;
        canvas.sprite(sprite, done_frame, 750, picy);
        canvas.sprite(bg_cowboytaskcomplete, 0, 750, picy + 70);
    }
};

// Its picture says which task it is for.
struct obj_cowboytask final : Instance {
    static constexpr Kind own_kind = Kind::obj_cowboytask;

    // Points into the constant table, so it stays valid. Null when the sprite is no task's board,
    // in which case step shows no message.
    const Task* task = nullptr;
    bool acheivements = false;

    // The flag is read here alone, so a board in view doesn't change until its room is started
    // again.
    void room_start(World& world) override {
        const auto found = std::ranges::find(tasks, sprite, &Task::board);
        if (found == tasks.end()) return;
        task = &*found;
        acheivements = world.global.*task->earned;
        frame = acheivements ? done_frame : 0;
    }

    void step(World& world) override {
        if (task && touches(world.player1())) show_message(world, task->text, 2);
    }
};

struct obj_cowboyhatpickup final : Touchable<> {
    static constexpr Kind own_kind = Kind::obj_cowboyhatpickup;

    void room_start(World& world) override {
        const auto earned = [&](const Task& task) { return world.global.*task.earned; };
        // The hat stays in the room just when all the tasks are earned and it hasn't been taken
        // yet.
        if (world.global.cowboyhat || !std::ranges::all_of(tasks, earned)) world.remove(*this);
    }

    void touch(World& world, obj_player&) override {
        world.global.cowboyhat = true;
        world.remove(*this);
    }
};

// Worn by player 1. It exists all the time and persists between rooms, and end_step decides
// whether it is seen.
struct obj_cowboyhat final : Instance {
    static constexpr Kind own_kind = Kind::obj_cowboyhat;

    void end_step(World& world) override {
        const obj_player& p = world.player1();
        x = p.x;
        // Measured from the top of the current sprite's mask, so the hat sinks when the player
        // crouches into a lower one.
        y = p.y + p.sprite.mask().top + 10;
        image_xscale = p.xscale;
        visible = world.global.cowboyhat && world.room() != Room::rank_room &&
                  !p.in(state_knightdras, state_knightdrasslopes);
    }

    // Places the hat at once, so it doesn't begin the room at its position in the last one.
    void room_start(World& world) override { end_step(world); }
};

}  // namespace

void forget_announcements(World& world) {
    // The earned flags have to be cleared as well, because step announces whatever is earned and
    // not marked here.
    for (auto& pop_up : world.all<obj_KAVO2019achievementmarker>()) pop_up.announced = {};
}

void add_task_boards(KindTable& kinds) {
    // Persistent, so that the marks and a pop-up under way outlast a change of room.
    kinds.add<obj_KAVO2019achievementmarker>({.depth = -2000, .persistent = true});
    kinds.add<obj_cowboytask>({.sprite = bg_KAVOcombo10, .frame_speed = 0, .depth = 50});
    kinds.add<obj_cowboyhatpickup>({.sprite = spr_cowboyhatpickup, .frame_speed = 0.5});
    kinds.add<obj_cowboyhat>(
        {.sprite = spr_cowboyhat, .depth = -10, .visible = false, .persistent = true});
}

}  // namespace draskel
