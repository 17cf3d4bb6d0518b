/*
 * Hands the two art passes to run_baker and exits with its result.
 */
#include "bake/art/passes.hpp"

int main(int argc, char** argv) {
    using namespace draskel::bake;
    return run_baker(argc, argv, art::write_names, art::bake_sprites);
}
