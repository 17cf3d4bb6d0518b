/*
 * Passes small requests on to the world's audio, camera, television, spawner and canvas. Effects
 * start through scr_soundeffect, while music loops and leaves its voice in the globals. Input
 * takes two stages: scr_initinput loads a player's bindings from the save file into the globals,
 * and scr_getinput reads the controls against that copy, so it must come after the loading.
 */
#include "core/signals.hpp"

namespace draskel {

Voice scr_soundeffect(World& world, Sound sound) { return world.audio.play(sound); }

Voice scr_soundeffect(World& world, std::initializer_list<Sound> choices) {
    return scr_soundeffect(world, world.random.pick(choices));
}

void restart_sound(World& world, Sound sound) {
    world.audio.stop(sound);
    scr_soundeffect(world, sound);
}

void sound_unless_playing(World& world, Sound sound) {
    if (!world.audio.playing(sound)) scr_soundeffect(world, sound);
}

void scr_sound(World& world, Sound sound) {
    constexpr int music_priority = 10;
    constexpr double music_gain = 0.6;
    if (!sound->music) {
        scr_soundeffect(world, sound);
        return;
    }
    world.global.music = world.audio.loop(sound, music_priority);
    // The gain is set on the voice just started, so the loop has to come first.
    world.audio.set_gain(world.global.music, music_gain);
}

void shake(World& world, Real magnitude, Real decay) {
    world.camera().shake_mag = magnitude;
    // The caller gives the decay per second, but it is stored per step.
    world.camera().shake_mag_acc = decay / steps_per_second;
}

void show_message(World& world, std::string_view message, int steps) {
    obj_tv& tv = world.tv();
    tv.message = message;
    tv.showtext = true;
    tv.timers.start(obj_tv::message_timer, steps);
}

void blink_and_protect(obj_player& p) {
    // The blink starts after 2 steps, well inside the 60 of protection.
    p.timers.start(obj_player::blink_timer, 2);
    p.timers.start(obj_player::protection_timer, 60);
    p.hurted = true;
}

void spawn_many(World& world, int count, Kind kind, Real x, Real y) {
    for (int made = 0; made < count; ++made) world.spawn(kind, x, y);
}

Instance& spawn_facing(World& world, Kind kind, Real x, Real y, Real facing) {
    Instance& instance = world.spawn(kind, x, y);
    instance.image_xscale = facing;
    return instance;
}

Attachment& attach(World& world, Kind kind, const obj_player& p) {
    auto& attachment = world.spawn<Attachment>(kind, p.x, p.y);
    // Without this the attachment would count as player 1's, even when p is player 2.
    attachment.playerid = p.id;
    return attachment;
}

void draw_flash(Canvas& canvas, const Instance& instance, const SpriteStyle& style) {
    canvas.begin_shader({.shader = Shader::shd_hit});
    canvas.sprite(instance.sprite, instance.frame, instance.x, instance.y, style);
    canvas.end_shader();
}

void draw_remains(Canvas& canvas, const Instance& instance) {
    constexpr Colour dusk = Colour::hex(0xa49ab4);  // as the far props are dimmed
    SpriteStyle style = style_of(instance);
    style.blend = dusk;
    // The tint replaces the instance's own, but the alpha scales it: one already at 0.5 is drawn
    // at 0.325.
    style.alpha *= 0.65;
    canvas.sprite(instance.sprite, instance.frame, instance.x, instance.y, style);
}

void scr_initinput(World& world) { world.global.bindings = read_bindings(world.save(), 1); }
void scr_initinput2(World& world) { world.global.bindingsN = read_bindings(world.save(), 2); }

// Player 1 reads gamepad 0 and player 2 gamepad 1.
void scr_getinput(const World& world, Keys& keys) {
    read_keys(keys, world.controls, world.global.bindings, 0);
}
void scr_getinput2(const World& world, Keys& keys) {
    read_keys(keys, world.controls, world.global.bindingsN, 1);
}

}  // namespace draskel
