#pragma once

#include <array>

#include "core/globals.hpp"
#include "core/kinds.hpp"

namespace draskel {

struct Toppin {
    Kind kind;
    bool Globals::*follows;
};

// In the order of the chain, which is that of the save file too.
inline constexpr std::array<Toppin, toppin_count> toppins{{
    {Kind::obj_pizzakinshroom, &Globals::shroomfollow},
    {Kind::obj_pizzakincheese, &Globals::cheesefollow},
    {Kind::obj_pizzakintomato, &Globals::tomatofollow},
    {Kind::obj_pizzakinsausage, &Globals::sausagefollow},
    {Kind::obj_pizzakinpineapple, &Globals::pineapplefollow},
}};

}  // namespace draskel
