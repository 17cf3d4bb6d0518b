// The hub's gates: each shows its level's saved results and leads into it.
#include <algorithm>

#include "art/fonts.hpp"
#include "art/hub.hpp"
#include "art/toppins.hpp"
#include "core/achievements.hpp"
#include "core/signals.hpp"
#include "levels/escape.hpp"
#include "levels/passages.hpp"
#include "levels/records.hpp"

namespace draskel {

namespace {

using Icons = std::array<Sprite, toppin_count>;

// All three icon sets keep one order, shroom, cheese, tomato, sausage, pineapple, because `draw`
// uses a single index for them and for the record's toppins.
constexpr Icons usual_icons{spr_pizzakinshroom, spr_pizzakincheese, spr_pizzakintomato,
                            spr_pizzakinsausage, spr_pizzakinpineapple};
constexpr Icons festive_icons{spr_xmasshroomtoppin_idle, spr_xmascheesetoppin_idle,
                              spr_xmastomatotoppin_idle, spr_xmassausagetoppin_idle,
                              spr_xmaspineappletoppin_idle};
// Stands in for a toppin not saved as found, at the festive gates as well, which have no grey set
// of their own.
constexpr Icons grey_icons{spr_pizzakinshroom_pause, spr_pizzakincheese_pause,
                           spr_pizzakintomato_pause, spr_pizzakinsausage_pause,
                           spr_pizzakinpineapple_pause};

// What a gate shows. A null `icons` leaves out the row of toppins, an empty `title` the message,
// and `score_height` is how far above the gate's origin the score is written.
struct GateLook {
    Level level;
    Sprite gate;
    std::string_view title;
    const Icons* icons;
    bool counts_secrets = true;
    int score_height = 150;
};

// Besides the looks, this is the list of levels whose results `create` loads, so a new level needs
// an entry here for both.
constexpr GateLook looks[] = {
    {Level::entrance, spr_gate_entrance, "", &festive_icons, false, 0},
    {Level::medieval, spr_gate_medieval, "DUDIVADERE", &usual_icons},
    {Level::ruin, spr_gate_ruin, "THE ANCIENT CHEESE", &usual_icons},
    {Level::dungeon, spr_gate_dungeon, "ZEDURUDIZU DUNGEON", &usual_icons},
    {Level::chateau, spr_gate_chateau, "ZUDIVUDOVU", &usual_icons},
    {Level::strongcold, spr_gate_strongcold, "STRONGCOLD", &festive_icons},
    {Level::vexochallenge, spr_gate, "VEXO CHALLENGE", nullptr, false},
};

// Null for a level without an entry, `Level::none` among them, so callers test the result before
// using it.
const GateLook* look_of(Level level) {
    const auto* found = std::ranges::find(looks, level, &GateLook::level);
    return found != std::end(looks) ? found : nullptr;
}

// The achievements that follow from the saved results alone.
void check_achievements(World& world) {
    Globals& global = world.global;
    for (const Achievement& achievement : achievements) {
        global.*achievement.earned = world.save().number(achievement_section, achievement.key, 0);
    }
    // Passes only if all three levels pass: S ranks in medieval and ruin with a lower one in
    // dungeon grant nothing.
    const auto in_all_three = [&](auto holds) {
        return holds(global.record(Level::medieval)) && holds(global.record(Level::ruin)) &&
               holds(global.record(Level::dungeon));
    };
    // Only written: the next step's reading sets the flag.
    const auto grant = [&](std::string_view key, bool earned) {
        // Writes 1 and never 0, so an achievement once earned stays when a later record no longer
        // meets its condition.
        if (earned) world.save().write(achievement_section, key, 1);
    };
    grant("srank", in_all_three([](const LevelRecord& r) { return r.rank == Rank::s; }));
    grant("vexosrank", global.record(Level::vexochallenge).rank == Rank::s);
    grant("secret", in_all_three([](const LevelRecord& r) { return r.secret == 6; }));
    // The minimum of the flags is true only if none is missing: 1, 1, 1, 0, 1 gives 0.
    grant("toppin", in_all_three([](const LevelRecord& r) { return std::ranges::min(r.toppins); }));
    grant("treasure", in_all_three([](const LevelRecord& r) { return r.treasure; }));
}

struct obj_startgate : Passage {
    static constexpr Kind own_kind = Kind::obj_startgate;

    Level level = Level::none;

    // Reads the results of the whole table, not just its own level's, since `check_achievements`
    // compares three levels whichever gate runs it.
    void create(World& world) override {
        for (const GateLook& look : looks) {
            read_score_and_toppins(world, look.level);
            read_finds(world, look.level);
        }
    }

    void configure(World& world, FieldReader& fields) override {
        Passage::configure(world, fields);
        read_level(fields, "level", level);
        if (const GateLook* look = look_of(level)) stand_as(look->gate);
    }

    // The pictures have their origins at different heights, but all stand on the same floor.
    void stand_as(Sprite picture) {
        // The old bottom has to be read before `mask` is replaced. With y 100, an old bottom of 50
        // and a new one of 60, y becomes 90 and the floor stays at 150.
        y += mask.bottom - picture.mask().bottom;
        sprite = picture;
        mask = picture.mask();
    }

    void step(World& world) override {
        const bool visited = touches(world.player1());
        frame_speed = visited ? 0.35 : 0;
        if (!visited) frame = 0;
        check_achievements(world);
        if (level == Level::vexochallenge && !guest_welcome(world)) return world.remove(*this);

        const GateLook* look = look_of(level);
        if (!look || look->title.empty()) return;
        // One player nearer than 50 is enough, and the return keeps a second one from showing the
        // message again in the same step.
        for (const Instance& p : world.all(Kind::obj_player)) {
            if (distance(bbox(), p.bbox()) < 50) return show_message(world, look->title, 2);
        }
    }

    // Works in two stages over many steps: up puts the player into `state_victory`, and the last
    // frame of that animation starts the fade. `afoot` excludes `state_victory`, so the first
    // stage can't repeat meanwhile.
    void touch(World& world, obj_player& p) override {
        const bool ready = p.key_up && p.grounded && afoot(p);
        if (ready && world.leads(p) && !doors_shut(world) && !fading(world)) enter(world, p);
        if (p.in(state_victory) && p.on_last_frame()) leave_for_level(world);
    }

    void draw(World& world, Canvas& canvas) override {
        canvas.instance(*this);
        const GateLook* look = look_of(level);
        if (!look || !world.meets(*this, Kind::obj_player)) return;

        const LevelRecord& record = world.global.record(level);
        const TextStyle centred{.align = Align::centre};
        canvas.text(font_text, std::to_string(record.highscore), x, y - look->score_height,
                    centred);
        if (look->counts_secrets) {
            canvas.text(font_text, std::to_string(record.secret) + " OF 6 SECRET", x, y - 200,
                        centred);
        }
        if (!look->icons) return;
        constexpr int across[toppin_count] = {-75, -35, 0, 35, 75};
        for (int toppin = 0; toppin < toppin_count; ++toppin) {
            // Without toppin 3, for example, `spr_pizzakinsausage_pause` is drawn 35 to the right
            // of the gate's origin.
            const Icons& icons = record.toppins[toppin] ? *look->icons : grey_icons;
            canvas.sprite(icons[toppin], frame, x + across[toppin], y - 100);
        }
    }

    // The guest's gate stands only once the three levels of his challenge have been finished.
    static bool guest_welcome(World& world) {
        return std::ranges::none_of(
            std::array{Level::medieval, Level::ruin, Level::dungeon},
            [&](Level each) { return saved_rank(world.save(), "Ranks", each) == Rank::none; });
    }

    static void enter(World& world, const obj_player& entering) {
        world.audio.stop_all();
        world.camera().chargecamera = 0;
        for (obj_player& p : world.players()) {
            // The way back is stored for both players even outside co-op; the check below spares
            // only the partner's position and state.
            p.backtohubstartx = entering.x;
            p.backtohubstarty = entering.y;
            p.backtohubroom = world.room();
            if (&p != &entering && !world.global.coop) continue;
            p.x = entering.x;
            p.mach2 = 0;
            p.frame = 0;
            p.state = state_victory;
        }
    }

    // The players get their targets before the fade is spawned, because the fade goes by them and
    // not by the gate.
    void leave_for_level(World& world) const {
        if (level == Level::vexochallenge) start_guest_challenge(world);
        world.music().fadeoff = 0;
        direct_players(world);
        start_fade(world);
    }
};

}  // namespace

void add_level_gates(KindTable& kinds) {
    kinds.add<obj_startgate>({.sprite = spr_gate, .frame_speed = 0, .depth = 50, .fixed = true});
}

}  // namespace draskel
