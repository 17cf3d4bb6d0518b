// Each command has a file of its own, a line here and a line in main.cpp. A command fails by
// throwing: its message is printed and the exit code is 1.
#pragma once

#include <CLI/App.hpp>

namespace draskel::dev {

void add_picture(CLI::App& app);
void add_rooms(CLI::App& app);
void add_play(CLI::App& app);
void add_replay(CLI::App& app);
void add_route(CLI::App& app);
void add_sheet(CLI::App& app);
void add_ways(CLI::App& app);
void add_soak(CLI::App& app);
void add_bench(CLI::App& app);

}  // namespace draskel::dev
