/*
 * Indexes a folder of room files when constructed, and turns a file into a plan when that room is
 * asked for. The conventions are loaded once, stay constant and are shared by copies of the
 * library. An entry only watches its plan through a weak pointer, while the shelf keeps the latest
 * ones alive. The index itself has no lock, so put must not run while another thread uses the same
 * library object.
 */
#include "rooms/room_library.hpp"

#include <deque>
#include <filesystem>
#include <mutex>

#include "core/rooms.hpp"
#include "rooms/layout.hpp"
#include "rooms/scenery.hpp"
#include "rooms/table_reader.hpp"

namespace draskel {

namespace fs = std::filesystem;

// What all rooms have in common.
struct RoomLibrary::Conventions {
    Legend legend;
    KindShapes shapes;
    std::vector<Theme> themes;

    static Conventions load(const fs::path& folder, const KindTable& kinds) {
        const toml::table document = load_toml(folder / "legend.toml");
        TableReader file(document);
        Conventions conventions{{}, KindShapes(kinds, read_fits(file))};
        read_legend(file, conventions.legend);
        // Has to follow both reads above, or the keys that they take would still count as untaken.
        file.refuse_untaken();
        for (const fs::path& theme : fs::directory_iterator(folder / "themes")) {
            if (theme.extension() != ".toml") continue;
            conventions.themes.push_back(load_theme(theme.stem(), theme));
        }
        return conventions;
    }

    RoomPlan make_plan(const toml::table& document, const std::string& name) const {
        TableReader file(document);
        const Blueprint blueprint = read_blueprint(file, legend, themes);
        file.refuse_untaken();
        return {name,
                blueprint.width,
                blueprint.height,
                lay_out(blueprint, shapes),
                paint_scenery(blueprint),
                blueprint.horizon_view(),
                blueprint.map_source.line,
                blueprint.way_on};
    }
};

struct RoomLibrary::Entry {
    std::string file;
    std::optional<std::string> text;  // stands in for the file's
    // One lock for each room, so that different rooms can be read at the same time.
    std::mutex reading;
    std::weak_ptr<const RoomPlan> plan;

    explicit Entry(std::string file, std::optional<std::string> text = {})
        : file(std::move(file)), text(std::move(text)) {}
};

// Keeps the latest plans alive.
struct RoomLibrary::Shelf {
    std::size_t capacity;
    std::mutex access;
    std::deque<std::shared_ptr<const RoomPlan>> plans;

    explicit Shelf(std::size_t capacity) : capacity(capacity) {}

    void put(std::shared_ptr<const RoomPlan> plan) {
        const std::scoped_lock lock(access);
        // With a capacity of 2, putting A, B and C drops A. Age counts from the reading: asking
        // again for a plan still in memory doesn't renew its place.
        plans.push_back(std::move(plan));
        if (plans.size() > capacity) plans.pop_front();
    }
};

RoomLibrary::RoomLibrary(const std::string& folder, const KindTable& kinds, std::size_t plans_kept)
    : shelf_(std::make_shared<Shelf>(plans_kept)) {
    if (!fs::is_directory(folder)) throw std::runtime_error("no rooms found in " + folder);
    conventions_ = std::make_shared<const Conventions>(Conventions::load(folder, kinds));

    for (const fs::path& path : fs::recursive_directory_iterator(folder)) {
        // These hold conventions, not rooms; without the skip their names would be looked up as
        // rooms.
        const bool shared =
            path.filename() == "legend.toml" || path.parent_path().stem() == "themes";
        if (path.extension() != ".toml" || shared) continue;
        const std::optional<Room> room = find_room(path.stem().string());
        if (!room) SourceLine{path}.refuse("no room has this name");
        // emplace leaves an existing entry as it is, so a second file of the same name is refused
        // with the first one's path.
        const auto [entry, added] = entries_.emplace(*room, std::make_shared<Entry>(path));
        if (!added) SourceLine{path}.refuse("this room is also in " + entry->second->file);
    }
}

bool RoomLibrary::has(Room room) const { return entries_.contains(room); }

std::shared_ptr<const RoomPlan> RoomLibrary::plan(Room room) const {
    if (!has(room)) throw std::runtime_error(std::string(room_name(room)) + " has no room file");
    Entry& entry = *entries_.at(room);
    // Held through the reading: a second thread that wants the same room waits, then finds the
    // plan made. If the reading throws, the entry stays without a plan and the next call tries
    // again.
    const std::scoped_lock lock(entry.reading);
    std::shared_ptr<const RoomPlan> plan = entry.plan.lock();
    if (!plan) {
        // The local pointer keeps the plan alive for the caller even if the shelf drops it at
        // once.
        entry.plan = plan = std::make_shared<const RoomPlan>(conventions_->make_plan(
            entry.text ? parse_toml(*entry.text, entry.file) : load_toml(entry.file), entry.file));
        shelf_->put(plan);
    }
    return plan;
}

std::optional<Room> RoomLibrary::find(std::string_view name) const { return find_room(name); }

void RoomLibrary::put(Room room, std::string toml_text) {
    // A new entry takes the old one's place, instead of changing it, because copies of the library
    // may share the old one.
    entries_[room] =
        std::make_shared<Entry>(std::string(room_name(room)) + ".toml", std::move(toml_text));
}

}  // namespace draskel
