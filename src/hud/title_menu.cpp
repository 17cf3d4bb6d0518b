// The main menu and its three folders.
#include "hud/title_menu.hpp"

#include "art/title.hpp"
#include "core/signals.hpp"
#include "hud/menus.hpp"
#include "levels/christmas.hpp"
#include "levels/passages.hpp"
#include "player/characters.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

// These numbers do three jobs: the cursor's position, the timer slot that carries out the entry
// and the frame of the spotlight. Reordering them changes all three.
enum Entry { start_game, option, erase_data, entry_count };

constexpr std::string_view first_folder_prop = "graphic_45C096A";

// The menu isn't drawn. The folders show where its cursor is by asking highlighted on every step.
struct obj_mainmenuselect final : MainMenu {
    static constexpr Kind own_kind = Kind::obj_mainmenuselect;

    int optionselected = start_game;

    void step(World& world) override {
        if (!selected) steer(world);
        if (Layer* spotlight = world.layer("Backgrounds_2")) {
            for (Picture& picture : spotlight->pictures) picture.frame = optionselected;
        }
    }

    void steer(World& world) {
        const MenuKeys keys = menu_keys(world);
        move_cursor(world, optionselected, keys.right, -keys.left, entry_count);
        if (!keys.confirm) return;
        // Set before the timer runs, so the cursor can't leave the entry while its action is
        // pending.
        selected = true;
        scr_soundeffect(world, sfx_collecttoppin);
        // Each entry has the timer of its own number.
        timers.start({optionselected}, optionselected == start_game ? 150 : 5);
        // Starting the game waits 150 steps, which gives the folder and the sleigh time to play
        // their parts. The other two entries open their screens after 5.
        if (optionselected != start_game) return;
        for (obj_file1& file : world.all<obj_file1>()) file.play(spr_file1confirm);
        for (obj_santasleight& sleigh : world.all<obj_santasleight>()) sleigh.go = true;
    }

    void on_timer(World& world, Timer timer) override {
        switch (timer.slot) {
            case start_game: fade_to(world, Room::Scootertransition); break;
            // Both screens open over the menu, which stays in the room with selected still set, so
            // it doesn't move along with them.
            case option: world.spawn(Kind::obj_option, x, y); break;
            case erase_data: world.spawn(Kind::obj_erasegame, x, y); break;
            default: break;
        }
    }
};

bool highlighted(const World& world, Entry entry) {
    const auto* menu = world.first<obj_mainmenuselect>();
    // Without a menu in the room, no entry is highlighted and the folders are shut.
    return menu && menu->optionselected == entry;
}

struct SideFolder final : Folder {
    Entry entry;
    Sprite open, shut;

    SideFolder(Entry entry, Sprite open, Sprite shut) : entry(entry), open(open), shut(shut) {}

    void step(World& world) override { sprite = highlighted(world, entry) ? open : shut; }
};

}  // namespace

void Folder::draw(World& world, Canvas& canvas) { draw_as_draskel(world, canvas, *this); }

void obj_file1::step(World& world) {
    // Once this is set, neither the figure nor the folder's picture follows the cursor any more.
    if (santaed) return;
    visible = highlighted(world, start_game);
    Layer* props = world.layer("Assets_1");
    if (!props) return;
    for (Picture& prop : props->pictures) {
        // The layer holds other props too, so the folder is found by name and the rest are left
        // alone.
        if (prop.name == first_folder_prop) prop.sprite = visible ? spr_file1open : spr_file1empty;
    }
}

void add_title_menu(KindTable& kinds) {
    kinds.add<obj_mainmenuselect>({.visible = false});
    kinds.add<obj_file1>({.sprite = spr_file1, .depth = 1});
    // The two side folders share a class, and each prototype carries the entry it answers to. Its
    // starting sprite is the shut one, used until the first step.
    kinds.add(Kind::obj_file2, SideFolder(option, spr_file2, spr_file2empty),
              {.sprite = spr_file2empty, .depth = 1});
    kinds.add(Kind::obj_file3, SideFolder(erase_data, spr_file3, spr_file3empty),
              {.sprite = spr_file3empty, .depth = 1});
}

}  // namespace draskel
