/*
 * Hands the two audio passes to run_baker and exits with its result.
 */
#include "bake/audio/passes.hpp"

int main(int argc, char** argv) {
    using namespace draskel::bake;
    return run_baker(argc, argv, name_audio, bake_audio);
}
