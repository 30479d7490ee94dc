/*
 * Runs the server as a child process and talks to it over HTTP. Starting it forks, executes the
 * program with port 0 and reads the address it got from its first line of output, so the address
 * must be taken again after a restart. _process ties the methods together: it is the child to
 * signal and wait for, and 0 once kill() or ended() has collected it, which lets stop() return at
 * once.
 */
#include "tests/server/running_server.h"

#include <gtest/gtest.h>

#include <sys/prctl.h>
#include <sys/wait.h>

#include <fstream>
#include <iostream>

namespace {

// An error status is an answer too and is returned; the exception is for a request that got none.
httplib::Response responseOf(const httplib::Result& result) {
    if (!result)
        throw std::runtime_error("the server did not answer");
    return *result;
}

// The end of the output ends the line too, so a child that dies early gives an empty or partial
// one.
std::string readLine(int descriptor) {
    std::string line;
    for (char letter = 0; read(descriptor, &letter, 1) == 1 && letter != '\n';)
        line += letter;
    return line;
}

} // namespace

RunningServer::RunningServer() {
    std::string pattern = std::filesystem::temp_directory_path() / "leitmotif-server-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    _folder = pattern;
    start({});
}

RunningServer::~RunningServer() {
    stop();
    std::filesystem::remove_all(_folder);
}

void RunningServer::restart(const std::vector<std::string>& options, const std::function<void()>& meanwhile) {
    stop();
    if (meanwhile)
        meanwhile();
    start(options);
}

httplib::Response RunningServer::get(const std::string& address) const {
    const std::string path = address.starts_with(_url) ? address.substr(_url.size()) : address;
    return responseOf(httplib::Client(_url).Get(path));
}

httplib::Response RunningServer::post(const std::string& path, const httplib::Params& form) const {
    return responseOf(httplib::Client(_url).Post(path, form));
}

void RunningServer::start(const std::vector<std::string>& options) {
    std::vector<std::string> words{LEITMOTIF_SERVER, "--port",        "0", "--data-dir",
                                   _folder / "data", "--house-delay", "0"};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> arguments;
    // These point into words, which must neither grow nor go away before execv().
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0 || (_process = fork()) < 0)
        throw std::runtime_error("cannot start a process");
    if (_process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL); // a test that crashes leaves no server behind
        dup2(output[1], STDOUT_FILENO);
        const int log = open((_folder / "server.log").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        dup2(log, STDERR_FILENO);
        execv(arguments[0], arguments.data());
        // _exit() leaves alone the buffers and exit handlers copied from the test process.
        _exit(127);
    }
    // If the parent kept this end open, a child that died early would leave readLine() waiting for
    // ever.
    close(output[1]);
    const std::string line = readLine(output[0]);
    close(output[0]);
    if (!line.starts_with("listening on http://127.0.0.1:"))
        throw std::runtime_error("the server did not start: " + line);
    _url = line.substr(line.find("http"));
    _url.pop_back();
}

std::string RunningServer::log() const {
    std::ifstream file(_folder / "server.log");
    return {std::istreambuf_iterator<char>(file), {}};
}

// The kernel counts in kB, so 20480 gives 20. The result is 0 once the process has been collected.
double RunningServer::peakMemory() const {
    std::ifstream status("/proc/" + std::to_string(_process) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

void RunningServer::kill() {
    ::kill(_process, SIGKILL);
    ended();
}

// Forgets the process first, so that a later stop() does not signal a number that may be in use
// again.
int RunningServer::ended() {
    int status = -1;
    waitpid(std::exchange(_process, 0), &status, 0);
    return status;
}

void RunningServer::stop() {
    if (_process == 0)
        return;
    int status = -1;
    ::kill(_process, SIGTERM);
    waitpid(_process, &status, 0);
    EXPECT_EQ(status, 0) << "the server did not end cleanly";
    // Comes after the check above, so that an unclean end shows the log as well.
    if (testing::Test::HasFailure())
        std::cerr << log();
}
