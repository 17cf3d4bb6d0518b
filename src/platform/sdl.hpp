// Owners for SDL's subsystems and objects.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace draskel {

// Throws "<failure>: <SDL's reason>".
[[noreturn]] void throw_sdl_error(std::string_view failure);

template <auto destroy>
struct Destroyer {
    void operator()(auto* object) const { destroy(object); }
};

template <typename T, auto destroy>
using Owned = std::unique_ptr<T, Destroyer<destroy>>;

class Pinned {
protected:
    Pinned() = default;
    ~Pinned() = default;

public:
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;
};

// A box on the desktop that waits for the player's OK. Where there is no desktop, nothing shows.
void tell_on_desktop(const std::string& title, const std::string& text);

// Keeps one of SDL's subsystems running, if it can be started at all.
class Subsystem : Pinned {
public:
    explicit Subsystem(std::uint32_t flag);
    ~Subsystem();

    explicit operator bool() const { return running_; }

private:
    std::uint32_t flag_;
    bool running_;
};

// Mutes standard error for its lifetime. Drivers that are tried and found missing complain there
// at length, which would bury the one line that matters.
class Hush : Pinned {
public:
    Hush();
    ~Hush();

private:
    int saved_;
};

}  // namespace draskel
