/*
 * Runs a command through sh with empty input and its outputs sent to files, and keeps the exit
 * status once it has been collected.
 */
#include "support/Process.h"

#include "engine/storage/Files.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace Testing {

Process::Process(const std::string& command, std::filesystem::path outputStem) : stem(std::move(outputStem)) {
    const std::string script =
        fmt::format("exec </dev/null >'{0}.out' 2>'{0}.err'; {1}", stem.string(), command);
    const char* arguments[] = {"sh", "-c", script.c_str(), nullptr};
    if (const int error = posix_spawnp(&id, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ))
        throw std::system_error(error, std::generic_category(), command);
}

Process::~Process() {
    Signal(SIGTERM);
    Wait();
}

void Process::Signal(int number) const {
    // After the wait the system may give the id to another process, so nothing is sent then.
    if (!status) kill(id, number);
}

int Process::Wait() {
    if (!status) {
        int raw = 0;
        waitpid(id, &raw, 0);
        // Exit code 3 gives 3; an end by SIGTERM, signal 15, gives -15.
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -WTERMSIG(raw);
    }
    return *status;
}

std::string Process::Output() const {
    return Engine::Files::Read(stem.string() + ".out").value_or("");
}

std::string Process::Errors() const {
    return Engine::Files::Read(stem.string() + ".err").value_or("");
}

} // namespace Testing
