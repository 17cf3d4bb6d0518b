/*
 * Turns a goal into a Quest: boxes to aim for, each with a manner of approach, and predicates that
 * say when the quest is done or spoilt. Targets come from one scan over the things in the world,
 * and passages are known by the targetRoom field of their placement in the room plan. The
 * predicates are asked about later worlds, so they hold copies of ids, areas and room numbers
 * instead of pointers into the world they were made from. The same targetRoom fields form the
 * graph in which next_room looks for a way.
 */
#include "dev/route/quests.hpp"

#include <algorithm>
#include <deque>
#include <map>
#include <stdexcept>

#include "dev/route/tally.hpp"
#include "levels/passages.hpp"

namespace draskel::route {

namespace {

using enum Target::Approach;

// Ties the name that a goal uses to the kinds that bring the form about and to a test of whether
// the player has it. The test reads nothing but the player, so it can be put to any later world.
struct Form {
    std::string_view name;
    std::vector<Kind> sources;
    bool (*worn)(const obj_player&);
};

const std::vector<Form>& forms() {
    using P = const obj_player&;
    using enum Kind;
    // Built once and kept for the whole run, since form_called hands out references into it. Two
    // forms may share a source: "armed" and "backup" both come from the shotgun and differ in the
    // flag they test. A "bomb" stops counting as soon as its end sprite shows, though the state is
    // still the same.
    static const std::vector<Form> all{
        {"knight", {obj_swordstone}, [](P p) { return p.in(state_knightdras); }},
        {"carrier", {obj_baddie}, [](P p) { return p.in(state_grab); }},
        {"bomb",
         {obj_pizzagoblinbomb},
         [](P p) { return p.in(state_bombdras) && !p.shows(p.spr_bombdrasend); }},
        {"armed", {obj_shotgun}, [](P p) { return p.shotgunAnim; }},
        {"backup", {obj_shotgun}, [](P p) { return p.backupweapon; }},
        {"boxed", {obj_boxcrusher}, [](P p) { return p.in(state_boxxeddras); }},
        {"cheese", {obj_cheeseball, obj_cheesemaker}, [](P p) { return p.in(state_cheesedras); }},
        {"barrel", {obj_transformbarrel}, [](P p) { return p.in(state_barrelnormal); }},
        {"firemouth",
         {obj_kentukykenny_projectile, obj_kentukykenny},
         [](P p) { return p.in(state_firemouth); }},
        {"rider", {obj_washingmachinemount}, [](P p) { return p.in(state_hookshot); }},
        {"skater", {obj_skateboard}, [](P p) { return p.in(state_skateboard); }},
        {"plain",
         {obj_hurtbox, obj_spike, obj_boilingsauce, obj_freemilk},
         [](P p) { return p.in(state_normal); }},
    };
    return all;
}

// A missing field and a field that holds something other than text get the same answer, so callers
// need no separate check.
std::string field_of(const Placement& placement, std::string_view name) {
    const auto field = std::ranges::find(placement.fields, name, &Field::name);
    const auto* text =
        field != placement.fields.end() ? std::get_if<std::string>(&field->value) : nullptr;
    return text ? *text : "";
}

// Empty for a thing that the room didn't place.
std::string field_of(const Content& content, const World& world, const Instance& thing,
                     std::string_view name) {
    // The placement number has the room in its upper 16 bits and a position counted from one in
    // the lower 16: 0x00030002 is the second placement of room 3. Zero has to be turned away here,
    // because the subtraction below would give an index of -1.
    if (static_cast<Room>(thing.placement >> 16) != world.room() || thing.placement == 0) return "";
    return field_of(content.rooms->plan(world.room())->placements[(thing.placement & 0xffff) - 1],
                    name);
}

bool holds_bomb(const Content& content, const World& world, const Instance& box) {
    return box.kind == Kind::obj_pizzaboxunopen &&
           field_of(content, world, box, "content") == "obj_glonkbomb";
}

bool is_any(const World& world, const Instance& thing, const std::vector<Kind>& kinds) {
    return std::ranges::any_of(kinds, [&](Kind kind) { return world.is_a(thing, kind); });
}

// The id goes along with the box so that a quest can later ask whether this very thing still
// exists.
Target target_at(const World& world, const Instance& thing) {
    Target target{.box = thing.bbox(), .id = thing.id};
    // Here the target is a strip two units high at the mouth, not the box itself. With a positive
    // yscale and a top of 320 it spans 318 to 320, where the player can stand; otherwise a bottom
    // of 64 gives 72 to 74. These targets carry no id of their own.
    if (thing.kind == Kind::obj_boxofpizza) {
        const bool in_floor = thing.image_yscale > 0;
        const int edge = in_floor ? target.box.top - 2 : target.box.bottom + 8;
        return {{target.box.left, edge, target.box.right, edge + 2}, in_floor ? standing : anyhow};
    }
    // Those that no move breaks are to be got near to.
    const bool breaks = is_any(world, thing, {Kind::obj_destructibles, Kind::obj_metalblock});
    if (world.is_a(thing, Kind::obj_solid) && !breaks) target.box = target.box.grown(cell_size / 2);
    // From here on a later match replaces the approach set by an earlier one, so the order of
    // these tests decides for a thing that fits several.
    if (world.is_a(thing, Kind::obj_baddie) || thing.kind == Kind::obj_hungrypillar) {
        target.approach = attacking;
    }
    for (const Kind kind : {Kind::obj_door, Kind::obj_treasure, Kind::obj_taxi}) {
        if (world.is_a(thing, kind)) target.approach = standing;
    }
    // Only the exact kind counts here, while the loop above goes by is_a.
    for (const Kind kind : {Kind::obj_exitgate, Kind::obj_startgate, Kind::obj_keydoor}) {
        if (thing.kind == kind) target.approach = slowly;
    }
    if (is_any(world, thing,
               {Kind::obj_swordstone, Kind::obj_shotgun, Kind::obj_pizzagoblinbomb})) {
        target.approach = grabbing;
    }
    return target;
}

// Without an area the whole room is searched; with one, an overlap is enough. The targets come out
// in the order of the kinds.
template <class Wanted>
std::vector<Target> targets_where(const World& world, std::optional<Box> area, Wanted wanted) {
    std::vector<Target> targets;
    for (std::size_t index = 0; index < world.kinds().size(); ++index) {
        for (const Instance& thing : world.all(static_cast<Kind>(index))) {
            const bool inside = !area || area->overlaps(thing.bbox());
            // The test for the exact kind lets each thing in on one pass only, even if all()
            // yields it under another kind too.
            if (thing.kind == static_cast<Kind>(index) && inside && wanted(thing)) {
                targets.push_back(target_at(world, thing));
            }
        }
    }
    return targets;
}

std::vector<Target> targets_of(const World& world, std::optional<Box> area,
                               const std::vector<Kind>& kinds) {
    return targets_where(world, area,
                         [&](const Instance& thing) { return is_any(world, thing, kinds); });
}

// Lets a quest through only if it has something to aim for. The message names what was sought, as
// in "there is no pillar here", and Router::pursue adds the goal and the room.
Quest checked(Quest quest, const std::string& what) {
    if (quest.targets.empty()) throw std::runtime_error("there is no " + what + " here");
    return quest;
}

// A thing that no longer exists counts as taken. A pizza box counts as soon as its sprite is no
// longer the one its kind starts with, and a treasure once the saveroom has it, so neither needs
// to vanish first.
bool taken(const World& world, const Instance* thing) {
    if (!thing) return true;
    if (thing->kind == Kind::obj_pizzaboxunopen)
        return thing->sprite != world.kinds()[thing->kind].sprite;
    return thing->kind == Kind::obj_treasure && world.global.saveroom.has(*thing);
}

const Form& form_called(const std::string& name) {
    const auto form = std::ranges::find(forms(), name, &Form::name);
    if (form == forms().end()) throw std::runtime_error("there is no form called " + name);
    return *form;
}

// Kinds named in the goal replace the form's usual sources, and the form's name is then not looked
// up here.
std::vector<Target> sources_for(const World& world, const Goal& goal) {
    return targets_of(world, goal.area,
                      goal.kinds.empty() ? form_called(goal.name).sources : goal.kinds);
}

Quest form_quest(const World& world, const Goal& goal) {
    std::vector<Target> sources = sources_for(world, goal);
    for (Target& source : sources) {
        // target_at marks enemies for attack, but a source has to be taken hold of: "carrier", for
        // one, is worn only in state_grab.
        if (source.approach == attacking) source.approach = grabbing;
    }
    // Some forms wear off anywhere.
    if (sources.empty()) sources = {{goal.area.value_or(world.player1().bbox())}};
    // Spoilt once every source is gone. A target without an id counts as still there, so the
    // fallback to an area or to the player's own spot never spoils the quest.
    const auto all_gone = [sources](const World& now) {
        return std::ranges::none_of(
            sources, [&](const Target& one) { return one.id == Id::none || now.exists(one.id); });
    };
    // The form is looked up now, not inside the predicate, so an unknown name throws while the
    // quest is being made.
    return {.targets = sources,
            .done = [worn = form_called(goal.name).worn](
                        const World& now) { return worn(now.player1()); },
            .spoilt = all_gone,
            .may_transform = true};
}

// By any passage or, in the escape, by the exit gate.
Quest leaving_quest(const Content& content, const World& world) {
    // The gate is judged by the alarm alone, before its fields are looked at, so outside the
    // escape it is no way out.
    const auto leads_on = [&](const Instance& thing) {
        if (thing.kind == Kind::obj_exitgate) return world.global.panic;
        return thing.kind == Kind::obj_costumerdoor ||
               !field_of(content, world, thing, "targetRoom").empty();
    };
    // Running out of time or health also changes the room, so both are ruled out first. A fade
    // that has begun towards another room is enough, which saves the search from playing it to the
    // end.
    const auto left = [room = world.room()](const World& now) {
        if (now.room() == Room::timesuproom || now.global.playerhealth <= 0) return false;
        return now.room() != room || level_ended(now) ||
               (fading(now) && now.player1().targetRoom != room);
    };
    return checked({.targets = targets_where(world, {}, leads_on),
                    .done = left,
                    .may_transform = true,
                    .must_be_safe = false},
                   "passage");
}

}  // namespace

// A knock at the customer's door is as final as the gate, though its scene is long.
bool level_ended(const World& world) {
    return world.exists(Kind::obj_endlevelfade) || world.player1().in(state_transitioncutscene);
}

// The quest is done on arrival in the room, by whatever passage. The area narrows the choice of
// passages and sets the region of departure.
Quest passage_quest(const Content& content, const World& world, Room to, std::optional<Box> via) {
    const std::string name(room_name(to));
    if (via) via = via->grown(cell_size);
    Quest quest{.targets = targets_where(world, via, [&](const Instance& thing) {
                    return field_of(content, world, thing, "targetRoom") == name;
                })};
    quest.done = [to](const World& now) { return now.room() == to; };
    // The area has already grown by one cell above, so the departure region reaches five cells
    // beyond what the goal gave.
    if (via) quest.departure = via->grown(4 * cell_size);
    return checked(quest, "passage to " + name);
}

// Only becoming a "bomb" needs preparation. The quest made here ends with a usable bomb lying
// within reach, and the router fulfils it before the quest for the form itself.
std::optional<Quest> preparation_for(const World& world, const Goal& goal) {
    if (goal.verb != Verb::become || goal.name != "bomb") return std::nullopt;
    // Takes the world by value and runs that copy on for 30 steps without keys, so the world being
    // judged stays as it is. A bomb that would go off sooner leaves no time to pick it up.
    const auto fuse_will_last = [](World later, Id bomb) {
        for (int step = 0; step < 30; ++step) later.step_unseen({});
        return later.exists(bomb);
    };
    // Done when a grounded bomb lies less than ten cells to the side and two cells up or down from
    // a player in his normal state, or when the form is already worn. The look ahead comes last
    // because it costs 30 steps for each bomb.
    const auto ready = [=, worn = form_called(goal.name).worn, area = goal.area](const World& now) {
        const obj_player& p = now.player1();
        for (const Body& bomb : now.all<Body>(Kind::obj_pizzagoblinbomb)) {
            const bool near =
                abs(bomb.x - p.x) < 10 * cell_size && abs(bomb.y - p.y) < 2 * cell_size;
            const bool inside = !area || area->overlaps(bomb.bbox());
            const bool at_hand = near && inside && bomb.grounded && p.in(state_normal);
            if (at_hand && fuse_will_last(now, bomb.id)) return true;
        }
        return worn(p);
    };
    // Near enough to be thrown at, and no nearer.
    std::vector<Target> throwers =
        targets_of(world, goal.area, {Kind::obj_pizzagoblin, Kind::obj_baddiespawner});
    for (Target& thrower : throwers) {
        thrower = {{thrower.box.left - 8 * cell_size, thrower.box.top,
                    thrower.box.right + 8 * cell_size, thrower.box.bottom}};
    }
    // An area in the goal takes the place of the throwers even if none were found, so the lack of
    // a thrower matters only without an area.
    if (goal.area) throwers = {{*goal.area}};
    if (throwers.empty()) return std::nullopt;
    return Quest{.targets = throwers, .done = ready, .must_be_safe = false};
}

Quest quest_for(const Content& content, const World& world, const Goal& goal) {
    if (goal.verb == Verb::leave) return leaving_quest(content, world);
    if (goal.verb == Verb::become) return form_quest(world, goal);
    if (goal.verb == Verb::reach) {
        // A goal to reach must have an area, as it is read unchecked. The player's box is shrunk
        // by 8 first, so that brushing the edge does not count as being there.
        return {{{*goal.area}}, [area = *goal.area](const World& now) {
                    return now.player1().bbox().grown(-8).overlaps(area);
                }};
    }
    if (goal.verb == Verb::touch) {
        // Any thing of these kinds will do at the end, not just the one that was aimed for.
        return checked(
            {.targets = targets_of(world, goal.area, goal.kinds),
             .done =
                 [goal](const World& now) {
                     // Grown by one because a solid thing can be touched but not overlapped. The
                     // area gets two cells of slack, since the player may stand outside it while
                     // touching something inside.
                     const Box body = now.player1().bbox().grown(1);
                     return (!goal.area || goal.area->grown(2 * cell_size).overlaps(body)) &&
                            std::ranges::any_of(goal.kinds, [&](Kind kind) {
                                return now.in_box(body, kind) != nullptr;
                            });
                 },
             .may_transform = true},
            "such thing");
    }
    // Both pillars and boxes with a bomb are targets, and the quest is done when the alarm is on,
    // whichever of them set it off.
    if (goal.verb == Verb::pillar) {
        return checked({targets_where(world, goal.area,
                                      [&](const Instance& thing) {
                                          return thing.kind == Kind::obj_hungrypillar ||
                                                 holds_bomb(content, world, thing);
                                      }),
                        [](const World& now) { return now.global.panic; }},
                       "pillar");
    }
    // Every verb not handled above ends up here and is taken as a wish to end the level. Kinds
    // named in the goal replace the exit gate as targets.
    return checked(
        {.targets = targets_of(world, goal.area,
                               goal.kinds.empty() ? std::vector{Kind::obj_exitgate} : goal.kinds),
         .done = level_ended,
         .must_be_safe = false},
        "exit gate");
}

std::vector<Target> quarry_of(const Content& content, const World& world, const Goal& goal) {
    return targets_where(world, goal.area, [&](const Instance& thing) {
        // A thing with an empty box gives the search nothing to hit.
        if (taken(world, &thing) || thing.bbox().empty()) return false;
        // Kinds that were asked for by name skip the tests below, so they count even if they pay
        // nothing or came from a spawner.
        if (!goal.kinds.empty()) return is_any(world, thing, goal.kinds);
        // What a spawner makes pays nothing, and comes again.
        if (world.is_a(thing, Kind::obj_baddie) && thing.placement == 0) return false;
        return points_for(world.kinds(), thing.kind) > 0 && !holds_bomb(content, world, thing);
    });
}

// One thing taken is enough, and the caller then asks for the rest anew. Room and alarm must be as
// they were: things left behind in another room can no longer be found and would pass for taken.
Quest quarry_quest(const World& world, const std::vector<Target>& quarry) {
    return {quarry, [quarry, room = world.room(), panic = world.global.panic](const World& now) {
                return now.room() == room && now.global.panic == panic &&
                       std::ranges::any_of(
                           quarry, [&](const Target& one) { return taken(now, now.find(one.id)); });
            }};
}

// Searches breadth first, so the first room that will do is also one of the nearest. Throws if the
// passages run out before such a room is found.
std::optional<Room> next_room(const Content& content, Room from,
                              const std::function<bool(Room)>& will_do) {
    if (will_do(from)) return std::nullopt;
    // Serves both as the set of rooms seen and as the answer: each room maps to the first step of
    // the way to it. If the start leads to B and B to C, C inherits B, and a search for C returns
    // B.
    std::map<Room, Room> first_hop{{from, from}};
    for (std::deque<Room> queue{from}; !queue.empty(); queue.pop_front()) {
        const Room room = queue.front();
        for (const Placement& placement : content.rooms->plan(room)->placements) {
            const std::optional<Room> to = find_room(field_of(placement, "targetRoom"));
            // Skips placements that lead nowhere known, rooms without a plan and rooms already
            // seen, so loops of passages come to an end.
            if (!to || !content.rooms->has(*to) || first_hop.contains(*to)) continue;
            first_hop[*to] = room == from ? *to : first_hop[room];
            if (will_do(*to)) return first_hop[*to];
            queue.push_back(*to);
        }
    }
    throw std::runtime_error("no chain of passages leads there");
}

// Goes by the room plan, so things that appear during play do not count, nor do other kinds
// derived from this one.
bool holds(const Content& content, Room room, Kind kind) {
    const std::shared_ptr<const RoomPlan> plan = content.rooms->plan(room);
    return std::ranges::count(plan->placements, kind, &Placement::kind) > 0;
}

std::string markers_of(const Content& content, Room room) {
    std::string letters;
    // The letter moves on for absent markers too, which ties each kind to a fixed letter: a room
    // with the first and third gives "AC".
    for (char letter = 'A'; const Kind marker : marker_kinds) {
        if (holds(content, room, marker)) letters += letter;
        ++letter;
    }
    return letters;
}

}  // namespace draskel::route
