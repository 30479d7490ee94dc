#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace server {

// Where a test may end the server at once, as a crash would, in the first post that gets there.
enum class FaultPoint { none, beforeCommit, afterCommit };

// The command line, and where the build left the files that the server reads.
struct Options {
    int port = 8765;
    std::filesystem::path dataDir;
    std::filesystem::path overlay;
    std::chrono::milliseconds houseDelay{3000};
    std::optional<std::chrono::seconds> periodLength;
    unsigned seed = std::random_device()();
    FaultPoint faultPoint = FaultPoint::none;

    std::filesystem::path catalogue;
    std::filesystem::path site;
    std::filesystem::path media;
    std::filesystem::path translations;
};

// Throws, with the usage as the message, on anything it does not understand.
Options parseOptions(const std::vector<std::string>& arguments);

} // namespace server
