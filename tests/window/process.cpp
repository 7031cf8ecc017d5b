/*
 * Starts child programs through posix_spawnp, with stdin from /dev/null, a copy of this process's
 * environment edited by EnvChanges, and SIGINT and SIGTERM reset to their default action, then
 * waits for, stops or kills them. spawn sends output to files and returns at once. run reads
 * stdout through a pipe until the pipe closes or the timeout passes, then collects the exit status
 * in whatever time is left and kills the child if it has not ended. A pid can be collected only
 * once, so waitExit, kill and stop each end by reaping it.
 */
#include "process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace wintest {

namespace {

// Each change first removes every variable of that name; a change with '=' then adds itself back.
// So "A=1" replaces "A=0", "A" alone removes it, and the prefix "A=" leaves "AB=2" alone.
std::vector<std::string> environment(const EnvChanges& changes) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    for (const std::string& change : changes) {
        const std::string name = change.substr(0, change.find('='));
        std::erase_if(env, [&](const std::string& v) { return v.starts_with(name + "="); });
        if (change.find('=') != std::string::npos) env.push_back(change);
    }
    return env;
}

// The pointers point into the strings' buffers, so the strings must outlive the spawn call and
// must not change size; the trailing null ends argv and envp.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

pid_t start(std::vector<std::string> argv, const EnvChanges& changes,
            posix_spawn_file_actions_t* actions) {
    std::vector<std::string> env = environment(changes);
    std::vector<char*> args = pointers(argv);
    std::vector<char*> envp = pointers(env);
    // Every program starts as from a terminal, whatever the tests were started from (a
    // shell ignores SIGINT in the jobs it puts in the background): SIGINT and SIGTERM take
    // their default action, and no signal is blocked.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    // The empty set has already been handed over as the mask, so nothing is blocked; the same set,
    // now with these two signals, becomes the set reset to default.
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    const int error = posix_spawnp(&pid, args[0], actions, &attributes, args.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    if (error != 0) throw std::runtime_error("cannot start " + argv[0]);
    return pid;
}

}  // namespace

pid_t spawn(const std::vector<std::string>& argv, const EnvChanges& env, const std::string& outFile,
            const std::string& errFile) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string out = outFile.empty() ? "/dev/null" : outFile;
    const std::string err = errFile.empty() ? "/dev/null" : errFile;
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const pid_t pid = start(argv, env, &actions);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

std::optional<int> waitExit(pid_t pid, std::chrono::milliseconds timeout) {
    if (pid <= 0) return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        int status = 0;
        // With WNOHANG the call returns 0 while the child still runs. Any status that is neither
        // an exit nor a signal falls through and loops again.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            if (WIFEXITED(status)) return WEXITSTATUS(status);
            if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
        }
        // EINTR retries. Any other error, such as a pid that is already collected, gives nothing.
        if (done < 0 && errno != EINTR) return std::nullopt;
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void kill(pid_t pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

void stop(pid_t pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    // The child gets one second after SIGTERM; after that, kill sends SIGKILL and reaps it.
    if (!waitExit(pid, std::chrono::seconds(1))) kill(pid);
}

Result run(const std::vector<std::string>& argv, const EnvChanges& env,
           std::chrono::milliseconds timeout) {
    int fds[2];
    // O_CLOEXEC keeps the read end out of the child. The dup2 onto fd 1 gives the child its own
    // write end.
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    pid_t pid = -1;
    try {
        pid = start(argv, env, &actions);
    } catch (...) {
        posix_spawn_file_actions_destroy(&actions);
        close(fds[0]);
        close(fds[1]);
        throw;
    }
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write end so that read sees end of file once the child and its heirs
    // close stdout.
    close(fds[1]);

    Result result;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{fds[0], POLLIN, 0};
        // A timeout or an interrupted poll goes round again, so the time left is recomputed until
        // it reaches zero.
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
        char buffer[4096];
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        result.out.append(buffer, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // This is the time left after reading, never negative; with zero, waitExit checks only once.
    result.status = waitExit(pid, std::max(left, std::chrono::milliseconds(0)));
    // A child still running is killed and reaped, and the status stays empty.
    if (!result.status) kill(pid);
    return result;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace wintest
