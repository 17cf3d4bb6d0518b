/*
 * Plays a World step by step from an Input that tests change between steps. Rooms written as text
 * are put into a copy of the real content, and run() then feeds the input to the world, notes the
 * sounds that were started and wipes the edges of keys and buttons. Questions about drawings read
 * the picture of the latest step, while those about sounds count over all that run() has played.
 */
#include "support/playtest.hpp"

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "game.hpp"
#include "player/characters.hpp"
#include "rooms/room_library.hpp"

namespace draskel {

namespace {

std::vector<DrawSprite> sprites_in(const DrawList& picture) {
    std::vector<DrawSprite> sprites;
    for (const auto* pass : {&picture.world, &picture.gui}) {
        for (const DrawCommand& command : *pass) {
            if (const auto* sprite = std::get_if<DrawSprite>(&command)) sprites.push_back(*sprite);
        }
    }
    return sprites;
}

void lose_edges(Switch& control) { control.pressed = control.released = false; }

}  // namespace

const Content& real_content() {
    // Loaded at the first call and kept for the whole process. The data folder is sought beside
    // the executable, so the working directory doesn't matter.
    static const Content content =
        load_game(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data");
    return content;
}

std::shared_ptr<const Content> content_with(const std::vector<TestRoom>& rooms) {
    // A copy, as put() would otherwise change the rooms for every later user of real_content().
    // The cast throws std::bad_cast if the rooms aren't a RoomLibrary.
    auto library =
        std::make_shared<RoomLibrary>(dynamic_cast<const RoomLibrary&>(*real_content().rooms));
    for (const TestRoom& room : rooms) {
        library->put(room.room,
                     "map = '''" + std::string(room.map) + "\n'''\n" + std::string(room.rest));
    }
    auto content = std::make_shared<Content>(real_content());
    content->rooms = std::move(library);
    return content;
}

Playtest::Playtest(Storage storage) : world(real_content(), std::move(storage)) {}

Playtest::Playtest(std::string_view map, std::string_view rest)
    : Playtest(std::vector<TestRoom>{{Room::rm_blank, map, rest}}) {}

// The world is built from *content_, so content_ has to be declared ahead of it. `rooms` must not
// be empty, as play starts in its front.
Playtest::Playtest(const std::vector<TestRoom>& rooms, Storage storage)
    : content_(content_with(rooms)), world(*content_, std::move(storage)) {
    drop_into(world, rooms.front().room);
}

Playtest& Playtest::play_as(Character character) {
    player().character = character;
    scr_characterspr(player());
    player().sprite = player().spr_idle;
    return *this;
}

Playtest& Playtest::release_all() {
    // Going through set_key gives a released edge to the keys that were held, and none to the
    // others.
    for (int code = 0; code < key::count; ++code) set_key(code, false);
    return *this;
}

Playtest& Playtest::run(int steps) {
    for (int step = 0; step < steps; ++step) {
        for (const SoundCommand& command : world.step(input).sounds) {
            if (command.verb == SoundCommand::Verb::play) heard_.push_back(command.sound);
        }
        // An edge lasts one step: after hold(pad::jump).run(3), pressed is true in the first step,
        // but held in all three.
        std::ranges::for_each(input.keys, lose_edges);
        std::ranges::for_each(input.pointers, lose_edges);
        for (Gamepad& gamepad : input.gamepads) std::ranges::for_each(gamepad.buttons, lose_edges);
        input.typed.clear();
        input.clipboard.reset();
    }
    return *this;
}

int Playtest::heard(Sound sound) const {
    return static_cast<int>(std::ranges::count(heard_, sound));
}

bool Playtest::drawn(Sprite sprite) const {
    return std::ranges::count(sprites_in(world.output().picture), sprite, &DrawSprite::sprite) > 0;
}

std::vector<DrawSprite> Playtest::drawings(Sprite sprite) const {
    std::vector<DrawSprite> found;
    for (const DrawCommand& command : world.output().picture.world) {
        const auto* drawn = std::get_if<DrawSprite>(&command);
        if (!drawn || drawn->sprite != sprite) continue;
        DrawSprite& placed = found.emplace_back(*drawn);
        // The picture places these relative to the view: with its left at 100, a sprite drawn at
        // 20 stands at 120 in the room.
        placed.x += float(world.view().left);
        placed.y += float(world.view().top);
    }
    return found;
}

std::vector<DrawSprite> Playtest::gui_drawings(Sprite sprite) const {
    std::vector<DrawSprite> found;
    for (const DrawCommand& command : world.output().picture.gui) {
        const auto* drawn = std::get_if<DrawSprite>(&command);
        if (drawn && drawn->sprite == sprite) found.push_back(*drawn);
    }
    return found;
}

std::ptrdiff_t Playtest::drawn_at(Sprite sprite, bool on_gui) const {
    const std::vector<DrawCommand>& pass =
        on_gui ? world.output().picture.gui : world.output().picture.world;
    const auto first = std::ranges::find_if(pass, [&](const DrawCommand& command) {
        const auto* drawn = std::get_if<DrawSprite>(&command);
        return drawn && drawn->sprite == sprite;
    });
    return first - pass.begin();
}

bool Playtest::reads(std::string_view text, bool lit) const {
    std::string shown;
    for (const DrawSprite& glyph : sprites_in(world.output().picture)) {
        // What isn't a letter becomes a line break, so a word can't match across it: A, a coin and
        // B give "A\nB", which doesn't contain "AB". With `lit`, a faded letter breaks the word
        // too.
        const bool letter = !glyph.sprite->glyphs.empty() && (!lit || glyph.alpha == 1);
        shown += letter ? glyph.sprite->glyphs[glyph.frame] : '\n';
    }
    std::string wanted(text);
    std::erase(wanted, ' ');
    std::erase(shown, ' ');
    return shown.find(wanted) != std::string::npos;
}

void Playtest::set_key(int code, bool down) {
    Switch& key = input.keys.at(code);
    // Pressing a key that is already held makes no new edge. A press and a release with no step
    // between them leave both edges set, and held false.
    if (key.held != down) (down ? key.pressed : key.released) = true;
    key.held = down;
}

void Playtest::give_up(int limit) const {
    const obj_player& p = player();
    // This failure is non-fatal: run_until still returns its count, and the test goes on.
    ADD_FAILURE() << "still waiting after " << limit << " steps; the player is in state "
                  << int{p.state} << " showing " << p.sprite.name() << " at " << p.x.value() << ", "
                  << p.y.value() << " of " << room_name(world.room());
}

void PrintTo(Real value, std::ostream* out) { *out << value.value(); }
void PrintTo(Sprite sprite, std::ostream* out) { *out << sprite.name(); }
void PrintTo(State state, std::ostream* out) { *out << "state " << int{state}; }
void PrintTo(Room room, std::ostream* out) { *out << room_name(room); }

}  // namespace draskel
