/*
 * Starts a program with both its output streams going to one file in memory, and follows it until
 * it ends. The parent can read that file while the child still writes. Waiting and ending both
 * poll exit_code(), which keeps the status, since waitpid gives it only once.
 */
#include "window/process.hpp"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/waiting.hpp"

namespace draskel {

Process::Process(std::vector<std::string> command) : output_(memfd_create("output", MFD_CLOEXEC)) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    id_ = fork();
    if (id_ != 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(output_, STDOUT_FILENO);
    dup2(output_, STDERR_FILENO);
    execvp(arguments[0], arguments.data());
    _exit(127);
}

Process::~Process() {
    if (terminate() < 0) kill(id_, SIGKILL);
    close(output_);
}

std::string Process::output() const {
    std::string text(1 << 16, '\0');
    // Reading from offset 0 with pread leaves the offset that the child writes at alone.
    text.resize(pread(output_, text.data(), text.size(), 0));
    return text;
}

std::optional<int> Process::exit_code() {
    if (id_ < 0) return 127;
    if (int status = 0; !exit_code_ && waitpid(id_, &status, WNOHANG) == id_) {
        exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return exit_code_;
}

void Process::signal(int number) const {
    // After a failed fork the id is -1, which kill would take as every process.
    if (id_ > 0) kill(id_, number);
}

int Process::wait() {
    return eventually([&] { return exit_code(); }) ? *exit_code() : -1;
}

int Process::terminate() {
    if (!exit_code()) kill(id_, SIGTERM);
    return wait();
}

}  // namespace draskel
