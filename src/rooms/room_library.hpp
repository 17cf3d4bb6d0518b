#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/room_plan.hpp"

namespace draskel {

class KindTable;

// The rooms of a folder: <folder>/<any subfolder>/<name>.toml. Each is read when it is first asked
// for. Copies share what has been read, and any number of threads may ask at once.
class RoomLibrary : public RoomSource {
public:
    // `kinds` tells how each kind sits in a cell; it is not kept. Once `plans_kept` rooms have been
    // read, each further one pushes out the oldest.
    RoomLibrary(const std::string& folder, const KindTable& kinds,
                std::size_t plans_kept = SIZE_MAX);

    bool has(Room room) const override;
    std::shared_ptr<const RoomPlan> plan(Room room) const override;
    std::optional<Room> find(std::string_view name) const override;

    // Adds or replaces a room, in this library alone.
    void put(Room room, std::string toml_text);

private:
    struct Conventions;
    struct Entry;
    struct Shelf;

    std::shared_ptr<const Conventions> conventions_;
    std::shared_ptr<Shelf> shelf_;
    std::map<Room, std::shared_ptr<Entry>> entries_;
};

}  // namespace draskel
