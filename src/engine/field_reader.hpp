#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/names.hpp"
#include "engine/real.hpp"
#include "engine/sprite.hpp"

namespace draskel {

struct Content;
struct Placement;
struct RoomPlan;

// Hands a placed instance the fields that its room gives it. Each `read` leaves its target alone
// and returns false if there is no such field. A value of the wrong type, a name that names
// nothing, or a field that nobody reads throws "file:line: cause".
class FieldReader {
public:
    FieldReader(const Content& content, const RoomPlan& room, const Placement& placement);

    bool read(std::string_view name, Real& target);
    bool read(std::string_view name, int& target);
    bool read(std::string_view name, bool& target);
    bool read(std::string_view name, std::string& target);
    bool read(std::string_view name, Sprite& target);
    bool read(std::string_view name, Kind& target);
    bool read(std::string_view name, Room& target);

    template <class T>
    void require(std::string_view name, T& target) {
        if (!read(name, target)) refuse("needs the field " + std::string(name));
    }

    [[noreturn]] void refuse(std::string_view cause) const;
    void refuse_unread() const;

private:
    template <class T>
    const T* take(std::string_view name);
    template <class T, class Find>
    bool read_named(std::string_view name, std::string_view what, T& target, Find find);

    const Content& content_;
    const RoomPlan& room_;
    const Placement& placement_;
    std::vector<bool> taken_;
};

}  // namespace draskel
