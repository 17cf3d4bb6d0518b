// What the engine knows of each kind: its parent, its looks at creation, and how to make one.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/instance.hpp"

namespace draskel {

struct KindTraits {
    // Tests for the parent find this kind too. Handlers are inherited the C++ way.
    std::optional<Kind> parent;
    Sprite sprite;
    std::optional<Box> mask;          // the sprite's, unless given
    std::optional<Real> frame_speed;  // likewise
    int depth = 0;
    bool visible = true;
    bool persistent = false;  // survives room changes
    // Never moves or grows once it is placed, so queries find it through the grid.
    bool fixed = false;
};

struct KindInfo : KindTraits {
    std::string_view name;
    std::vector<Kind> lineage;  // itself, then its ancestors

    std::shared_ptr<const Instance> prototype;
    std::unique_ptr<Instance> (*copy)(const Instance&) = nullptr;

    // Which of the costlier phases it takes part in.
    bool defined = false;
    bool inert = false;
    bool minds_room = false, minds_view = false;
    bool draws_itself = false, draws_over = false;
};

class KindTable {
public:
    // Every kind starts as a marker: no picture, no mask, no behaviour.
    explicit KindTable(std::span<const std::string_view> names);

    // A class that serves one kind says which: `static constexpr Kind own_kind = ...;`.
    template <class T>
    void add(const KindTraits& traits = {}) {
        add(T::own_kind, T{}, traits);
    }
    // A kind without behaviour.
    void add(Kind kind, const KindTraits& traits) { add(kind, Instance{}, traits); }
    // Each new instance starts as a copy of the prototype, so one class can serve a table of kinds.
    template <class T>
    void add(Kind kind, const T& prototype, const KindTraits& traits) {
        KindInfo& info = define(kind, traits);
        adopt(info, prototype);
        info.inert = std::is_same_v<T, Instance> && traits.fixed && !traits.visible;
        info.minds_room = overridden(&T::outside_room);
        info.minds_view = overridden(&T::outside_view);
        info.draws_itself = overridden(&T::draw);
        info.draws_over = overridden(&T::post_draw) || overridden(&T::draw_gui);
    }

    const KindInfo& operator[](Kind kind) const { return kinds_[static_cast<std::size_t>(kind)]; }
    std::size_t size() const { return kinds_.size(); }
    std::optional<Kind> find(std::string_view name) const;
    // Whether `kind` is `family` or descends from it.
    bool is_a(Kind kind, Kind family) const;

    // A new instance with its kind's traits, before any handler has run.
    std::unique_ptr<Instance> make(Kind kind) const;

private:
    template <class Handler, class Owner>
    static constexpr bool overridden(Handler Owner::*) {
        return !std::is_same_v<Owner, Instance>;
    }
    template <class T>
    static void adopt(KindInfo& info, const T& prototype) {
        info.prototype = std::shared_ptr<const Instance>(static_cast<Instance*>(new T(prototype)));
        info.copy = [](const Instance& original) {
            return std::unique_ptr<Instance>(new T(static_cast<const T&>(original)));
        };
    }
    KindInfo& define(Kind kind, const KindTraits& traits);
    void trace_lineages();

    std::vector<KindInfo> kinds_;
};

}  // namespace draskel
