// The stall at which player 1 picks a cook; player 2 gets the other.
#include "art/character_select.hpp"
#include "art/cast.hpp"
#include "core/contact.hpp"
#include "core/signals.hpp"
#include "hud/menus.hpp"
#include "levels/passages.hpp"
#include "player/characters.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

struct Candidate {
    Character character;
    Kind portrait;
    Sprite waiting, chosen;
    Sprite palette;
    int palette_column;
    Point cursor;
};

// The order matters: pressing right selects entry 1, whose cursor stands at 528, and left selects
// entry 0, at 344. The stall finds the unpicked cook as 1 - selected, which holds for exactly two
// entries.
constexpr Candidate candidates[] = {
    {Character::draskel,
     Kind::obj_draskelselect,
     spr_draskelselect,
     spr_draskelselected,
     spr_draspalette,
     2,
     {344, 94}},
    {Character::glonk,
     Kind::obj_glonkselect,
     spr_glonkselect,
     spr_glonkselected,
     spr_glonkpalette,
     4,
     {528, 94}},
};

struct Portrait final : Instance {
    explicit Portrait(const Candidate& candidate) : candidate(candidate) {}

    Candidate candidate;

    void step(World&) override {
        // Holds the last pose of the cheer, which would otherwise start over. The waiting
        // animation is left to loop.
        if (sprite == candidate.chosen && on_last_frame()) frame_speed = 0;
    }

    // The cheer is large, and comes at a key press.
    void list_art(std::vector<Sprite>& art) const override {
        // Both sprites are listed, since the one for the cheer isn't showing while the portrait
        // waits.
        art.insert(art.end(), {candidate.waiting, candidate.chosen});
    }

    void draw(World&, Canvas& canvas) override {
        // The palette applies until end_shader, so leaving that out would recolour whatever is
        // drawn next.
        canvas.begin_palette(candidate.palette, candidate.palette_column);
        canvas.instance(*this);
        canvas.end_shader();
    }
};

void cheer(World& world, const Candidate& candidate) {
    if (Instance* portrait = world.first(candidate.portrait)) portrait->play(candidate.chosen);
}

// The character is set first, because scr_characterspr is handed only the player and has to learn
// from it which cook to dress.
void cast_as(obj_player& p, const Candidate& candidate) {
    p.character = candidate.character;
    scr_characterspr(p);
}

struct obj_characterselect final : Instance {
    static constexpr Kind own_kind = Kind::obj_characterselect;
    static constexpr Timer leave_timer{0};

    int selected = 0;
    bool ready = false;

    const Candidate& highlighted() const { return candidates[selected]; }
    const Candidate& other() const { return candidates[1 - selected]; }

    void step(World& world) override {
        // After the pick, the keys are ignored: the highlight stays on the chosen cook, and
        // another press can't start the leave timer over.
        if (ready) return;
        // Player 2 steers the other cursor, which moves the opposite way.
        const Keys &first = world.player1(), &second = world.player2();
        // Pulls in both directions within one step are taken in turn, so the second test wins and
        // the highlight ends on entry 0.
        if (first.key_right2 || second.key_left2) highlight(world, 1);
        if (first.key_left2 || second.key_right2) highlight(world, 0);
        if (first.key_jump) take(world);
    }

    void highlight(World& world, int index) {
        // Pushing toward the cook already highlighted makes no sound.
        if (selected == index) return;
        selected = index;
        scr_soundeffect(world, sfx_softland);
    }

    void take(World& world) {
        ready = true;
        scr_soundeffect(world, sfx_collecttoppin);
        cheer(world, highlighted());
        // Without co-op only the chosen portrait cheers, yet player 2 is still cast below, so the
        // two players never share a cook.
        if (world.global.coop) cheer(world, other());
        cast_as(world.player1(), highlighted());
        cast_as(world.player2(), other());
        // Leaves 100 steps for the cheer before the fade to the next room begins.
        timers.start(leave_timer, 100);
    }

    void on_timer(World& world, Timer) override {
        fade_to(world, Room::hub_room1);
        for (obj_player& p : Team(world)) p.state = state_normal;
    }

    void draw(World& world, Canvas& canvas) override {
        canvas.sprite(bg_characterselect, 0, 0, 0);
        const auto point_at = [&](const Candidate& candidate, Sprite cursor) {
            canvas.sprite(cursor, frame, candidate.cursor.x, candidate.cursor.y);
        };
        // Both cursors animate on the stall's own frame, so they keep in time with each other.
        point_at(highlighted(), ready ? spr_player1cursorselected : spr_player1cursor);
        if (!world.global.coop) return;
        point_at(other(), ready ? spr_player2cursorselected : spr_player2cursor);
    }
};

}  // namespace

void add_character_select(KindTable& kinds) {
    kinds.add<obj_characterselect>({.frame_speed = 0.35, .depth = menu_depth});
    for (const Candidate& candidate : candidates) {
        // One class serves both kinds, each with a prototype that carries its own candidate. The
        // stall paints the backdrop at menu_depth, so the portraits are placed one nearer to be
        // drawn over it.
        kinds.add(candidate.portrait, Portrait(candidate),
                  {.sprite = candidate.waiting, .depth = menu_depth - 1});
    }
}

}  // namespace draskel
