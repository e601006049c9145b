#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Testing {

/// A shell command that runs beside the test, with its two outputs in files named after `stem`.
/// It is ended with this object. Start the command with "exec" for signals to reach the program.
class Process {
public:
    Process(const std::string& command, std::filesystem::path stem);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void Signal(int number) const;
    /// The exit status, or minus the signal that killed it.
    int Wait();

    std::string Output() const;
    std::string Errors() const;

private:
    std::filesystem::path stem;
    int id = 0;
    std::optional<int> status;
};

} // namespace Testing
