/*
 * Registers each command with the parser, runs the chosen one and turns its failure into an exit
 * code.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>

#include "dev/commands.hpp"

namespace {

int run(int argc, char** argv) {
    using namespace draskel::dev;

    CLI::App app("Tools for working on Draskel.", "draskel-dev");
    app.require_subcommand(0, 1);
    add_rooms(app);
    add_picture(app);
    add_play(app);
    add_replay(app);
    add_route(app);
    add_ways(app);
    add_sheet(app);
    add_soak(app);
    add_bench(app);

    // A command's callback runs inside parse. Its own exceptions are no ParseError, so they pass
    // on to main, while a request for help ends here.
    try {
        app.parse(argc, argv);
        if (app.get_subcommands().empty()) throw CLI::RequiredError::Subcommand(1);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "draskel-dev: %s\n", error.what());
        return 1;
    }
}
