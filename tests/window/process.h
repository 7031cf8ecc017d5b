#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// Starting, waiting for and stopping the programs that the window tests drive.
namespace wintest {

// Changes to the environment: "NAME=value" sets a variable, "NAME" removes it.
using EnvChanges = std::vector<std::string>;

// Starts a program; its output and error output go to the given files (empty: discarded).
pid_t spawn(const std::vector<std::string>& argv, const EnvChanges& env,
            const std::string& outFile = "", const std::string& errFile = "");

// The exit status of a program (128 + the signal if a signal ended it), or nothing if it
// is still running when the time is up.
std::optional<int> waitExit(pid_t pid, std::chrono::milliseconds timeout);

// Kills a program that is still running and collects it.
void kill(pid_t pid);

// Asks a program to end (SIGTERM) and collects it; kills it if it is still running after
// a second.
void stop(pid_t pid);

struct Result {
    std::optional<int> status;  // nothing if the program had to be killed
    std::string out;
};

// Runs a program to its end, at most `timeout`, and returns its output.
Result run(const std::vector<std::string>& argv, const EnvChanges& env,
           std::chrono::milliseconds timeout);

std::string readFile(const std::string& path);

}  // namespace wintest
