/** @file pool.cpp Many runs of one program in parallel processes, with a progress bar and a clean stop on Ctrl-C. */
#include "pool.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

// Keeps a limited number of child processes busy with a list of jobs and gathers their output
// through pipes, all on one thread. RunJobs fills free places with Start, waits in poll, and calls
// done for a job that ends or runs out of time. The flag and the pipe are global because the
// signal handler has no other way to reach the pool: the flag ends the loops, and a byte in the
// pipe ends a poll already waiting. For the same reason only one RunJobs may be active at a time.
volatile sig_atomic_t interrupted = 0;
int wakePipe[2] = {-1, -1};

void OnInterrupt(int) {
    interrupted = 1;
    const char byte = 1;
    if (write(wakePipe[1], &byte, 1) < 0) {
        // The flag alone stops the pool at its next look.
    }
}

struct Running {
    size_t job = 0;
    pid_t pid = -1;
    int fd = -1;
    std::string output;
    Clock::time_point started;
};

// The child: its output into the pipe, its own process group so that the
// terminal's Ctrl-C reaches only the pool, and death with the pool.
pid_t Start(const std::string& program, const std::vector<std::string>& args, int& fd) {
    int out[2];
    // O_CLOEXEC keeps other children from holding this pipe after their exec, which would delay
    // its end of file. The copies made by dup2 lack the flag and survive.
    if (pipe2(out, O_CLOEXEC) != 0) return -1;
    std::vector<std::string> all{program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The death signal covers only a parent that dies after prctl. If it was gone before, the
        // parent id has changed and the child leaves by itself.
        if (getppid() != parent) _exit(127);
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        signal(SIGINT, SIG_DFL);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    // While the parent held the write end open, read would never see end of file.
    close(out[1]);
    if (pid < 0) {
        close(out[0]);
        return -1;
    }
    fd = out[0];
    return pid;
}

// Gives the exit code, or -1 when a signal ended the child, as after a timeout.
int Reap(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Duration(double seconds) {
    const long s = long(seconds + 0.5);
    char text[32];
    if (s >= 3600)
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
    else
        std::snprintf(text, sizeof text, "%ld:%02ld", s / 60, s % 60);
    return text;
}

void ShowProgress(size_t done, size_t total, Clock::time_point started) {
    constexpr int width = 30;
    const double elapsed = std::chrono::duration<double>(Clock::now() - started).count();
    const int filled = total ? int(width * done / total) : width;
    std::string bar(size_t(filled), '#');
    bar.resize(width, '.');
    // Assumes the average pace so far: 20 of 80 games done after 60 s gives 60 / 20 * 60 = 180 s.
    // With none done there is no pace yet.
    const std::string left = done ? Duration(elapsed / double(done) * double(total - done)) + " left" : "";
    std::fprintf(stderr, "\r[%s] %zu/%zu games  %s elapsed  %s   ", bar.c_str(), done, total, Duration(elapsed).c_str(),
                 left.c_str());
    std::fflush(stderr);
}

}  // namespace

std::string OwnProgram() {
    char path[PATH_MAX];
    // readlink adds no terminating zero, so one byte is kept back for it.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return {};
    path[n] = '\0';
    return path;
}

bool RunJobs(const std::string& program, const std::vector<std::vector<std::string>>& jobs, const PoolOptions& options,
             const std::function<void(size_t, const JobOutcome&)>& done) {
    interrupted = 0;
    // The pipe must exist before the handlers that write to it. O_NONBLOCK makes a write to a full
    // pipe fail rather than hang the handler.
    if (pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    struct sigaction action {
    }, oldInt{}, oldTerm{};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &oldInt);
    sigaction(SIGTERM, &action, &oldTerm);

    const Clock::time_point started = Clock::now();
    std::vector<Running> running;
    size_t next = 0, finished = 0;
    const size_t parallel = size_t(options.parallel > 0 ? options.parallel : 1);
    Clock::time_point lastShown{};
    while (!interrupted && (next < jobs.size() || !running.empty())) {
        while (!interrupted && next < jobs.size() && running.size() < parallel) {
            Running r;
            r.job = next;
            r.started = Clock::now();
            r.pid = Start(program, jobs[next], r.fd);
            if (r.pid < 0) {
                JobOutcome outcome;
                outcome.output = std::string("cannot start ") + program + ": " + std::strerror(errno);
                // A job that cannot start is finished here: next moves on, so it is reported once
                // and not tried again.
                done(next++, outcome);
                ++finished;
                continue;
            }
            running.push_back(std::move(r));
            ++next;
        }
        std::vector<pollfd> fds{{wakePipe[0], POLLIN, 0}};
        for (const Running& r : running) fds.push_back({r.fd, POLLIN, 0});
        // The limit of 250 ms gives timeouts and the progress bar their turn when no child writes.
        if (poll(fds.data(), fds.size(), 250) < 0 && errno != EINTR) break;
        // The wake pipe is fds[0], so running[i] belongs to fds[i + 1]. Going backwards, an erase
        // does not shift the lower entries still to be matched.
        for (size_t i = running.size(); i-- > 0;) {
            Running& r = running[i];
            const short events = fds[i + 1].revents;
            bool ended = false, timedOut = false;
            if (events & (POLLIN | POLLHUP | POLLERR)) {
                char buffer[4096];
                // One read per turn is enough, since remaining data makes the next poll return at
                // once. End of file is what marks a job as ended.
                const ssize_t n = read(r.fd, buffer, sizeof buffer);
                if (n > 0)
                    r.output.append(buffer, size_t(n));
                else if (n == 0 || errno != EINTR)
                    ended = true;
            }
            if (!ended && Clock::now() - r.started > std::chrono::seconds(options.timeoutSeconds)) {
                kill(r.pid, SIGKILL);
                ended = timedOut = true;
            }
            if (!ended) continue;
            close(r.fd);
            JobOutcome outcome;
            outcome.exitStatus = Reap(r.pid);
            outcome.output = std::move(r.output);
            outcome.timedOut = timedOut;
            // r refers into running, so the number is copied before the erase.
            const size_t job = r.job;
            running.erase(running.begin() + long(i));
            ++finished;
            done(job, outcome);
        }
        if (options.progress && Clock::now() - lastShown > std::chrono::milliseconds(200)) {
            lastShown = Clock::now();
            ShowProgress(finished, jobs.size(), started);
        }
    }
    // Children still running after an interruption get no call of done. They are waited for so
    // that none stays behind as a zombie.
    for (Running& r : running) {
        kill(r.pid, SIGKILL);
        close(r.fd);
        Reap(r.pid);
    }
    if (options.progress) {
        ShowProgress(finished, jobs.size(), started);
        std::fprintf(stderr, "\n");
    }
    // The old handlers come back before the pipe is closed, so OnInterrupt does not write to a
    // closed descriptor.
    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGTERM, &oldTerm, nullptr);
    close(wakePipe[0]);
    close(wakePipe[1]);
    const bool complete = !interrupted;
    interrupted = 0;
    return complete;
}
