#include <cstdio>
#include <exception>

#include "launch.hpp"

int main() {
    try {
        draskel::launch();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "draskel: %s\n", error.what());
        return 1;
    }
}
