/*
 * Runs a world step by step: `play` moves the game on, `draw` turns it into draw lists, and
 * `publish` fills in the rest of `output_`, such as sounds and pauses. The phases of `play` go
 * through the actors in creation order, and handlers may spawn or remove on the way, since removed
 * instances keep their memory until `settle`. A change of room or a restart waits for `settle` at
 * the step's end, where `enter` builds the room from its plan.
 */
#include "engine/stage.hpp"

#include <algorithm>
#include <utility>

#include "engine/canvas.hpp"
#include "engine/content.hpp"
#include "engine/field_reader.hpp"

namespace draskel {

namespace {

// The fields that every kind takes.
void read_looks(FieldReader& fields, Instance& instance) {
    fields.read("sprite", instance.sprite);
    fields.read("image_xscale", instance.image_xscale);
    fields.read("image_yscale", instance.image_yscale);
    fields.read("frame", instance.frame);
    fields.read("depth", instance.depth);
    fields.read("visible", instance.visible);
}

// An instance with no sprite is judged by its mask, and one with neither by its position.
bool outside(const Instance& instance, const Box& area) {
    const Box extent = instance.sprite ? instance.picture_box() : instance.bbox();
    return extent.empty() ? !area.contains(instance.x, instance.y) : !extent.overlaps(area);
}

void sort_back_to_front(std::vector<Instance*>& instances) {
    // Greater depth lies further back, and at equal depth the newer instance is drawn on top.
    std::ranges::sort(instances, [](const Instance* a, const Instance* b) {
        return a->depth != b->depth ? a->depth > b->depth : a->id < b->id;
    });
}

}  // namespace

Stage::Stage(const Content& content, Storage storage, std::uint64_t seed)
    : Roster(content.kinds),
      random(seed),
      storage(std::move(storage)),
      content_(&content),
      save_notice_(content.headline_font, content.small_font) {}

template <class... Arguments>
void Stage::for_all(void (Instance::*handler)(World&, Arguments...), Arguments... arguments) {
    World& game = world();
    // An instance spawned by a handler is not reached until the next pass, because the loop fixes
    // its end when it starts.
    for (Instance& instance : actors()) (instance.*handler)(game, arguments...);
}

const Output& Stage::step(const Input& input) {
    play(input);
    // Drawing has dice of its own, so that a change to a flicker changes nothing in play.
    const Random dice = std::exchange(random, Random(steps_));
    draw();
    random = dice;
    publish();
    return output_;
}

void Stage::step_unseen(const Input& input) {
    play(input);
    output_.picture = {};
    publish();
}

void Stage::play(const Input& input) {
    ++steps_;
    // Timers count here but fire in `run_timers`, so one that a `begin_step` handler starts has
    // its first tick in the next step.
    for (Instance& instance : actors()) instance.timers.tick();
    take_input(input);
    animate();
    for_all(&Instance::begin_step);
    run_timers();
    for_all(&Instance::step);
    apply_velocities();
    for_all(&Instance::contacts);
    check_bounds();
    for_all(&Instance::end_step);
    settle();
    // All that the step changed in a file reaches the disk in one write.
    storage.commit();
    save_notice_.follow(storage);
}

void Stage::take_input(const Input& input) {
    const std::optional<PromptAnswer> answer = dialogs.step(input);
    controls.begin_step(input, dialogs.open());
    if (answer) for_all<const PromptAnswer&>(&Instance::prompt_answered, *answer);
}

void Stage::animate() {
    for (Layer& layer : layers_) layer.animate();
    for (Instance& instance : actors()) {
        if (instance.frame_speed == 0) continue;
        instance.frame += instance.frame_speed;
        // Without a sprite the frame is a plain counter.
        const int frames = instance.sprite.frames();
        if (!instance.sprite || (instance.frame >= 0 && instance.frame < frames)) continue;
        // Only whole frames are added or taken away, so the fraction lasts: with four frames, 4.25
        // becomes 0.25.
        instance.frame += instance.sprite.frame_at(instance.frame) - instance.whole_frame();
        instance.animation_end(world());
    }
}

void Stage::run_timers() {
    for (Instance& instance : actors()) {
        for (int slot = 0; slot < Timers::slots && instance.timers.any_running(); ++slot) {
            // Asked again for each slot, since the handler of an earlier one may have removed or
            // deactivated the instance.
            if (instance.active() && instance.timers.runs_out({slot})) {
                instance.on_timer(world(), {slot});
            }
        }
    }
}

void Stage::apply_velocities() {
    for (Instance& instance : actors()) {
        instance.x += instance.hspeed;
        instance.y += instance.vspeed;
    }
}

void Stage::check_bounds() {
    for (Instance& instance : actors()) {
        const KindInfo& info = kinds()[instance.kind];
        if (info.minds_room && outside(instance, room_box_)) instance.outside_room(world());
        // `outside_room` may have removed the instance, hence the second look at `active`. Both
        // handlers are called again in each step that finds it outside.
        if (info.minds_view && instance.active() && outside(instance, view_)) {
            instance.outside_view(world());
        }
    }
}

void Stage::draw_room(const Box& area, DrawList& picture) {
    std::vector<Instance*> shown;
    for (Instance& instance : actors()) {
        if (!instance.visible) continue;
        // Handlers may keep state, so they run wherever their instance is.
        if (kinds()[instance.kind].draws_itself || instance.picture_box().overlaps(area)) {
            shown.push_back(&instance);
        }
    }
    sort_back_to_front(shown);

    picture.world.clear();
    picture.presentation = {};
    Canvas canvas(picture.world, picture.presentation, area);
    auto next = shown.begin();
    const auto draw_instances_behind = [&](int depth) {
        // The comparison is strict, so an instance at a layer's own depth is drawn over it: with a
        // layer at 100, depth 101 goes behind and depth 100 in front.
        for (; next != shown.end() && (*next)->depth > depth; ++next) {
            if ((*next)->active()) (*next)->draw(world(), canvas);
        }
    };
    for (const Layer& layer : layers_) {
        draw_instances_behind(layer.depth);
        if (layer.before_drawing) layer.before_drawing(world(), canvas);
        if (layer.visible) layer.draw(canvas);
        if (layer.after_drawing) layer.after_drawing(world(), canvas);
    }
    draw_instances_behind(INT_MIN);
}

void Stage::draw() {
    DrawList& picture = output_.picture;
    draw_room(view_, picture);
    // `enter` clears the list, so it is made at the first drawing in a room and then shared by
    // later pictures.
    if (!room_art_) list_room_art();
    picture.room_art = room_art_;

    std::vector<Instance*> overlays;
    for (Instance& instance : actors()) {
        if (instance.visible && kinds()[instance.kind].draws_over) overlays.push_back(&instance);
    }
    sort_back_to_front(overlays);

    picture.gui.clear();
    Canvas gui(picture.gui, picture.presentation, screen);
    for (const auto handler : {&Instance::post_draw, &Instance::draw_gui}) {
        for (Instance* instance : overlays) {
            if (instance->active()) (instance->*handler)(world(), gui);
        }
    }
    save_notice_.draw(gui);
    dialogs.draw(gui, content_->dialog_font);
}

void Stage::list_room_art() {
    std::vector<Sprite> art;
    for (const Layer& layer : layers_) {
        for (const Picture& picture : layer.pictures) art.push_back(picture.sprite);
    }
    for (const Instance& instance : actors()) instance.list_art(art);
    std::erase(art, Sprite{});
    room_art_ = std::make_shared<const std::vector<Sprite>>(std::move(art));
}

void Stage::publish() {
    // Taken and zeroed, so a pause is reported once. The audio clock runs on through it: 50 ms
    // adds 0.05 s to the step's own length.
    output_.hit_pause_ms = std::exchange(pause_asked_ms_, 0);
    paused_ms_ += output_.hit_pause_ms;
    output_.sounds = audio.take_commands();
    audio.advance(1.0 / steps_per_second + output_.hit_pause_ms / 1000.0);
    output_.display = display;
    output_.wants_text = dialogs.wants_text();
    output_.clipboard = dialogs.take_new_clipboard();
}

Instance& Stage::spawn(Kind kind, Real x, Real y) {
    Instance& instance = enrol(kind, x, y);
    instance.create(world());
    return instance;
}

void Stage::remove(Instance& instance) {
    // `strike_off` succeeds once, so `destroy` runs once even if the handler removes its own
    // instance again.
    if (strike_off(instance)) instance.destroy(world());
}

void Stage::remove_all(Kind kind) {
    for (Instance& instance : all(kind)) remove(instance);
}

void Stage::go_to(Room room) {
    // Only noted here, and a later call in the same step replaces an earlier one. The first room
    // is refused, being entered through `start_game`.
    if (room != first_room && content_->rooms->has(room)) next_room_ = room;
}

void Stage::settle() {
    // A restart comes first, as it drops a room asked for earlier in the step.
    if (restarting_) start_game();
    // A room's code may send the game straight on.
    while (next_room_) {
        const Room room = *next_room_;
        for_all(&Instance::room_end);
        // Unlike `remove`, this runs no `destroy` handlers.
        strike_off_all(/*spare_persistent=*/true);
        // Cleared before `enter`, so that a request made while the new room is being built
        // survives for the next turn of the loop.
        next_room_.reset();
        enter(room);
    }
    tidy();
}

void Stage::start_game() {
    restarting_ = false;
    next_room_.reset();
    strike_off_all(/*spare_persistent=*/false);
    audio.stop_all();
    controls.forget_virtual_keys();
    forget_game();
    enter(first_room);
}

void Stage::enter(Room room) {
    tidy();
    const std::shared_ptr<const RoomPlan> plan = content_->rooms->plan(room);
    room_ = room;
    room_box_ = {0, 0, plan->width, plan->height};
    view_ = screen;
    room_art_.reset();
    layers_ = plan->layers;
    // `draw_room` needs the layers back to front; the sort is stable, so those of equal depth keep
    // the plan's order.
    std::ranges::stable_sort(layers_, std::greater{}, &Layer::depth);

    // The room goes in the upper 16 bits and a count from 1 in the lower: the first placement in
    // room 3 gets 3 * 65536 + 1 = 196609. Keys stay distinct for up to 65535 placements a room.
    std::uint32_t key = static_cast<std::uint32_t>(room) << 16;
    for (const Placement& placement : plan->placements) place(*plan, placement, ++key);
    if (room == first_room) for_all(&Instance::game_start);
    for (const auto& [coded_room, code] : content_->room_codes) {
        if (coded_room == room) code(world());
    }
    for_all(&Instance::room_start);
}

void Stage::place(const RoomPlan& plan, const Placement& placement, std::uint32_t key) {
    Instance& instance = enrol(placement.kind, placement.x, placement.y);
    instance.placement = key;
    instance.image_xscale = placement.xscale;
    instance.image_yscale = placement.yscale;

    FieldReader fields(*content_, plan, placement);
    instance.prepare(fields);
    instance.create(world());
    // Read after `create`, so the plan's looks win over what the creation handler set, and
    // `configure` already sees them.
    read_looks(fields, instance);
    instance.configure(world(), fields);
    if (std::string name; fields.read("code", name)) {
        const auto& codes = content_->instance_codes;
        const auto code = std::ranges::find(codes, name, [](auto& entry) { return entry.first; });
        // The call below relies on `refuse` not returning, as `code` is then past the end.
        if (code == codes.end()) fields.refuse("names the unknown code " + name);
        code->second(world(), instance);
    }
    // Has to come last, once `configure` and the code lookup have read what they know; a misspelt
    // field is caught here.
    fields.refuse_unread();
}

Layer* Stage::layer(std::string_view name) {
    // Finds the first of that name; the pointer holds until `enter` replaces the layers.
    const auto found = std::ranges::find(layers_, name, &Layer::name);
    return found != layers_.end() ? &*found : nullptr;
}

void Stage::erase_tile(std::string_view layer_name, Real x, Real y) {
    // Unlike `layer`, this reaches all the layers that share the name.
    for (Layer& layer : layers_) {
        if (layer.name == layer_name) layer.erase_tile(x, y);
    }
}

}  // namespace draskel
