#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/sdl.hpp"

namespace draskel {

// A running program, which does not outlive its owner or the test.
class Process : Pinned {
public:
    explicit Process(std::vector<std::string> command);
    ~Process();

    pid_t id() const { return id_; }
    // What it has written so far, to standard output and standard error alike.
    std::string output() const;
    // Nothing while it runs; 128 and up if a signal ended it.
    std::optional<int> exit_code();

    // Such as SIGSTOP, which holds it where it is until SIGCONT.
    void signal(int number) const;

    // Both give the exit code, or -1 if the end never comes.
    int wait();
    int terminate();

private:
    int output_;
    pid_t id_;
    std::optional<int> exit_code_;
};

}  // namespace draskel
