/*
 * Reads back the journal that the local services keep in the data folder, one JSON object a line,
 * and writes their settings there. Each read opens the file afresh, so a test sees what has been
 * written up to then. After ClearJournal, a test reads only the calls that follow.
 */
#include "support/StandIns.h"

#include "engine/host/Application.h"
#include "engine/storage/Files.h"
#include "services/local/Journal.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Testing {
namespace {

using namespace Engine;

std::filesystem::path JournalFile() {
    return Application::DataFolder() / Services::Local::Journal::kFileName;
}

JournalEntry Parse(const std::string& text) {
    // The ordered type keeps the arguments as they were written; the plain one would sort their
    // keys and so change the line.
    const auto json = nlohmann::ordered_json::parse(text);
    JournalEntry entry{json.at("time"), json.at("service"), json.at("call"), json.at("name")};
    // A text "1" and a number 1 both become 1 here, while the line keeps the quotes that tell them
    // apart.
    for (const auto& [key, value] : json.at("args").items())
        entry.args[key] = value.is_string() ? value.get<std::string>() : value.dump();
    entry.line = entry.call;
    if (!entry.name.empty()) entry.line += ' ' + entry.name;
    if (!entry.args.empty()) entry.line += ' ' + json.at("args").dump();
    return entry;
}

std::vector<std::string> Column(std::string JournalEntry::*field, const std::vector<JournalEntry>& entries) {
    std::vector<std::string> column;
    for (const JournalEntry& entry : entries)
        column.push_back(entry.*field);
    return column;
}

} // namespace

void WriteServices(std::string_view json) {
    Files::WriteAtomically(Application::DataFolder() / "services.json", json);
}

std::ostream& operator<<(std::ostream& out, const JournalEntry& entry) {
    return out << entry.time << ' ' << entry.service << ' ' << entry.line;
}

std::vector<JournalEntry> ReadJournal(std::string_view service, std::string_view call) {
    std::vector<JournalEntry> entries;
    // With no journal yet, the first read fails and the list stays empty.
    std::ifstream file(JournalFile());
    // A line without its end is still being written by another thread.
    for (std::string text; std::getline(file, text) && !file.eof();) {
        JournalEntry entry = Parse(text);
        if ((service.empty() || entry.service == service) && (call.empty() || entry.call == call))
            entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<std::string> JournalLines(std::string_view service, std::string_view call) {
    return Column(&JournalEntry::line, ReadJournal(service, call));
}

std::vector<std::string> JournalNames(std::string_view service, std::string_view call) {
    return Column(&JournalEntry::name, ReadJournal(service, call));
}

void ClearJournal() {
    // resize_file throws for a missing file, and then there is nothing to forget anyway.
    if (std::filesystem::exists(JournalFile())) std::filesystem::resize_file(JournalFile(), 0);
}

} // namespace Testing
