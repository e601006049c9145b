#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// Steering and watching the stand-in services of the current run.
namespace Testing {

/// Writes "services.json" into the data folder. The run reads it when a service is first used.
void WriteServices(std::string_view json);

struct JournalEntry {
    double time = 0;
    std::string service;
    std::string call;
    std::string name;
    /// Texts as they are, other values as JSON.
    std::map<std::string, std::string> args;
    /// The call, its name and its arguments in order: `LogEvent level_end {"level":"1"}`. An empty
    /// name and empty arguments are left out.
    std::string line;
};

std::ostream& operator<<(std::ostream& out, const JournalEntry& entry);

/// The journal's entries, oldest first. An empty `service` or `call` matches all.
std::vector<JournalEntry> ReadJournal(std::string_view service = {}, std::string_view call = {});

/// Only the `line`, or only the `name`, of those entries.
std::vector<std::string> JournalLines(std::string_view service, std::string_view call = {});
std::vector<std::string> JournalNames(std::string_view service, std::string_view call);

/// Forgets the entries so far.
void ClearJournal();

} // namespace Testing
