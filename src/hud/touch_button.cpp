/*
 * Turns touches on the screen into key presses, commands and edits of the button layout. An
 * ordinary button hands its box to the controls as two regions, one for each keycode, while a
 * lockable one watches the fingers itself and simulates the presses. Buttons with a Job react to a
 * tap of the first pointer, and those that open a prompt get the answer later in prompt_answered.
 * The global movingvkeys decides for all of them whether a step ends in rest, which restores play,
 * or in be_edited, which takes the regions away and lets a button be dragged.
 */
#include "hud/touch_button.hpp"

#include <utility>

#include "art/touch.hpp"
#include "engine/canvas.hpp"
#include "engine/field_reader.hpp"

namespace draskel {

namespace {

constexpr int latching_fingers = 4;
constexpr Real pulse_step = 0.01;

// The key that a code presses, or 0, which is no key.
int key_of(const auto& code) {
    // A Job or a command text has no key, so such a button presses 0.
    const int* key = std::get_if<int>(&code);
    return key ? *key : 0;
}

// The grid must not be 0, which processedit ensures by keeping it at 1 or more. On a grid of 16,
// 37 goes to 32 and 41 to 48.
Real snapped(Real value, Real grid) { return round(value / grid) * grid; }

}  // namespace

// Debug and bind buttons have a Job as well, but they belong to the player's layout: they can be
// dragged, saved and removed like keys.
bool obj_virtual_controller::is_tool() const {
    return std::holds_alternative<Job>(keycode) && !does(Job::debug) && !does(Job::bind);
}

bool obj_virtual_controller::savable() const {
    if (std::holds_alternative<Job>(keycode)) return !is_tool();
    return !std::holds_alternative<std::string>(keycode2);
}

// The resting colour and opacity are recorded, not blend and alpha, which change while a button is
// latched, hidden or selected. createvbutton reads the same fields back, so a new one has to be
// added in both places.
ButtonRecord obj_virtual_controller::record() const {
    return {.keycode = keycode,
            .keycode2 = keycode2,
            .sprite = sprite,
            .x = x,
            .y = y,
            .angle = angle,
            .xscale = image_xscale,
            .yscale = image_yscale,
            .lockable = buttonlockable,
            .frame = frame,
            .frame_speed = frame_speed,
            .colour = realcolor,
            .alpha = myusualalpha};
}

obj_virtual_controller& createvbutton(World& world, const ButtonRecord& record) {
    auto& button = world.spawn<obj_virtual_controller>(record.x, record.y);
    button.keycode = record.keycode;
    button.keycode2 = record.keycode2;
    button.show(record.sprite);
    button.angle = record.angle;
    button.image_xscale = record.xscale;
    button.image_yscale = record.yscale;
    button.buttonlockable = record.lockable;
    button.frame = record.frame;
    // A record without a speed takes the sprite's own.
    button.frame_speed = record.frame_speed.value_or(record.sprite->speed);
    button.blend = button.realcolor = record.colour;
    button.alpha = button.myusualalpha = record.alpha;
    return button;
}

void obj_virtual_controller::show(Sprite picture) {
    sprite = picture;
    mask = picture.mask();
}

void obj_virtual_controller::prepare(FieldReader& fields) {
    std::string name;
    fields.require("keycode", name);
    const std::optional<Job> job = find_job(name);
    if (!job) fields.refuse("has the unknown keycode " + name);
    keycode = *job;
    fields.read("mysprite", mysprite);
    fields.read("spr_pressed", spr_pressed);
    fields.read("myusualalpha", myusualalpha);
}

void obj_virtual_controller::create(World&) {
    if (mysprite) show(mysprite);
    alpha = myusualalpha;
}

void obj_virtual_controller::game_start(World&) { timers.start(load_timer, 1); }

void obj_virtual_controller::on_timer(World& world, Timer) { virtual_key_load(world); }

void obj_virtual_controller::destroy(World& world) {
    // Regions aren't tied to the button's life, so one left behind would go on pressing its key. A
    // latched key would likewise stay down with no button to let it go.
    remove_regions(world);
    if (pressed) set_latch(world, false);
}

void obj_virtual_controller::begin_step(World& world) {
    if (!buttonlockable || world.global.movingvkeys) return;
    for (int device = 0; device < latching_fingers; ++device) {
        const Pointer& finger = world.controls.pointer(device);
        // Each finger that lands flips the latch, so two landing in the same step leave it as it
        // was.
        if (finger.pressed && covers(finger.at)) set_latch(world, !pressed);
    }
}

void obj_virtual_controller::set_latch(World& world, bool latched) {
    pressed = latched;
    for (const int key : {key_of(keycode), key_of(keycode2)}) {
        if (latched) {
            world.controls.simulate_press(key);
        } else {
            world.controls.simulate_release(key);
        }
    }
}

void obj_virtual_controller::step(World& world) {
    const Pointer& pointer = world.controls.pointer(0);
    // The tap comes first, so when it switches the editor on or off, the rest of this step already
    // runs in the new mode.
    if (pointer.pressed && covers(pointer.at)) tap(world);

    // rest sets the usual opacity, so it has to come before the line that hides the binds.
    if (!world.global.movingvkeys) rest(world);
    // The bind that brings the others back keeps its own opacity, so that it can pulse.
    if (does(Job::bind) && !toggles_binds()) alpha = world.global.showbinds ? myusualalpha : 0;
    if (world.global.movingvkeys) be_edited(world);
    blend = pressed ? colours::red : realcolor;
}

void obj_virtual_controller::tap(World& world) {
    if (does(Job::edit)) {
        // Leaving the editor is what saves the layout to the file; entering it saves nothing.
        if (world.global.movingvkeys) virtual_key_save(world);
        world.global.movingvkeys = !world.global.movingvkeys;
    } else if (world.global.movingvkeys) {
        // While the editor is on, key, debug and bind buttons don't act on a tap; they are only
        // selected and dragged.
        if (is_tool()) use_tool(world, *this);
    } else if (does(Job::debug)) {
        prompt_id = world.dialogs.prompt("Debug ( help )", last_entry);
    } else if (does(Job::bind) && runs_as_bind(world)) {
        processcommand(world, command());
    }
}

void obj_virtual_controller::prompt_answered(World& world, const PromptAnswer& answer) {
    // The id tells this button's prompt from the others. It is cleared at once, so an answer is
    // used only once.
    if (answer.prompt != prompt_id) return;
    prompt_id = Prompt::none;
    const bool entered = answer.confirmed && !answer.text.empty();
    // A cancelled or empty answer keeps the former entry, which the next prompt offers again.
    if (entered) last_entry = answer.text;

    if (does(Job::addbutton)) add_button(world, last_entry);
    if (does(Job::load) && answer.confirmed) virtual_key_load(world, last_entry);
    if (does(Job::color) && entered) processedit(world, last_entry);
    if (does(Job::debug) && entered) processcommand(world, last_entry);
}

std::string_view obj_virtual_controller::command() const {
    const std::string* text = std::get_if<std::string>(&keycode2);
    return text ? std::string_view(*text) : "";
}

bool obj_virtual_controller::toggles_binds() const {
    // The word may stand anywhere in the line, so a bind with several commands counts too.
    return command().find("togglebinds") != std::string_view::npos;
}

bool obj_virtual_controller::runs_as_bind(const World& world) const {
    // Hidden binds don't run, except the one that can bring them back.
    return world.global.showbinds || toggles_binds();
}

// Regions outlive rooms, so they are made only at first and after the editor.
void obj_virtual_controller::make_regions(World& world) {
    // The box is taken as it is now and doesn't follow the button, so a moved button needs new
    // regions. That is why the editor removes them and rest makes them again.
    vkeychecker = world.controls.add_region(bbox(), key_of(keycode));
    vkeychecker2 = world.controls.add_region(bbox(), key_of(keycode2));
    vkeycounter = true;
}

void obj_virtual_controller::remove_regions(World& world) {
    // The exchange forgets each region as it is removed, so the repeated calls from be_edited
    // don't remove it twice.
    world.controls.remove_region(std::exchange(vkeychecker, Region::none));
    world.controls.remove_region(std::exchange(vkeychecker2, Region::none));
    vkeycounter = false;
}

void obj_virtual_controller::rest(World& world) {
    // A lockable button gets no regions, since they would press its keys a second time beside the
    // latch.
    if (!vkeycounter && !buttonlockable) make_regions(world);
    visible = !is_tool() || does(Job::edit);
    // Outside the editor nothing stays selected, so an edit can't reach a button chosen earlier.
    world.global.selectedvbutton = Id::none;
    alpha = myusualalpha;
    pulse = true;
}

void obj_virtual_controller::be_edited(World& world) {
    if (world.global.selectedvbutton == id) throb();
    remove_regions(world);
    visible = true;
    if (!is_tool()) drag(world);
}

void obj_virtual_controller::throb() {
    if (pulse) {
        alpha += pulse_step;
        pulse = alpha != 1;
    }
    if (!pulse) {
        alpha -= pulse_step;
        pulse = alpha == myusualalpha;
    }
}

void obj_virtual_controller::drag(World& world) {
    Globals& global = world.global;
    const Pointer& pointer = world.controls.pointer(0);
    // A tap too quick to be held for a step still selects.
    if ((pointer.held || pointer.pressed) && global.vkcount == 0 && covers(pointer.at)) {
        // The offset from the finger is kept, so the button doesn't jump to it. With the button at
        // x 300 and the finger at 310 the offset is -10, and moving the finger to 350 puts the
        // button at 340. vkcount lets only one of several overlapping buttons be picked up.
        old_button_x = x - pointer.at.x;
        old_button_y = y - pointer.at.y;
        mouseon = true;
        global.selectedvbutton = id;
        global.vkcount = 1;
    }
    if (pointer.released) {
        mouseon = false;
        global.vkcount = 0;
    }
    if (!mouseon || !pointer.held) return;

    x = pointer.at.x + old_button_x;
    y = pointer.at.y + old_button_y;
    if (global.vkeysgridmode) {
        // Snapping starts from the finger's place and not from the last snapped one, so slow
        // movements still add up to the next grid line. On a grid of 16, 340 becomes 336.
        x = snapped(x, global.vkeysgrid_size);
        y = snapped(y, global.vkeysgrid_size);
    }
}

void obj_virtual_controller::draw_gui(World&, Canvas& canvas) { canvas.instance(*this); }

void add_touch_buttons(KindTable& kinds) {
    kinds.add<obj_virtual_controller>(
        {.sprite = spr_virtual_controller, .depth = -19999, .persistent = true});
}

}  // namespace draskel
