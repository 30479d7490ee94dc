#pragma once

#include <httplib.h>

#include <filesystem>
#include <functional>

// The real server, as a child process on a free port with a data folder of its own. House players act at once.
class RunningServer {
public:
    RunningServer();
    RunningServer(const RunningServer&) = delete;
    RunningServer& operator=(const RunningServer&) = delete;
    ~RunningServer();

    // The data folder stays, and `meanwhile` may change it; the port changes.
    void restart(const std::vector<std::string>& options = {}, const std::function<void()>& meanwhile = {});
    // Ends it as a crash would, with SIGKILL, until a restart.
    void kill();
    // Waits for it to end by itself, and gives its status as waitpid() gives it.
    int ended();

    const std::filesystem::path& folder() const { return _folder; }
    const std::string& url() const { return _url; } // without a final slash
    // What it wrote to standard error, shown after a failed test.
    std::string log() const;
    // The most memory that it has held at once, in MiB.
    double peakMemory() const;

    // `address` is a path, or a whole URL of this server.
    httplib::Response get(const std::string& address) const;
    httplib::Response post(const std::string& path, const httplib::Params& form) const;

private:
    void start(const std::vector<std::string>& options);
    void stop();

    std::filesystem::path _folder;
    std::string _url;
    pid_t _process = 0;
};
