/** @file pool.h Many runs of one program in parallel processes, with a progress bar and a clean stop on Ctrl-C. */
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

struct JobOutcome {
    int exitStatus = -1;  ///< the exit status; -1 when killed or never ended
    std::string output;   ///< standard output and error, together
    bool timedOut = false;
};

struct PoolOptions {
    int parallel = 1;
    int timeoutSeconds = 300;  ///< a run that lasts longer is killed
    bool progress = false;     ///< a progress bar on standard error
};

// Runs program with each job's arguments, at most `parallel` at a time, in
// the jobs' order, and calls done(index, outcome) as each one ends. Ctrl-C
// kills the runs under way and stops: the result is false, and done was
// called for every run that ended before.
bool RunJobs(const std::string& program, const std::vector<std::vector<std::string>>& jobs, const PoolOptions& options,
             const std::function<void(size_t, const JobOutcome&)>& done);

// The program's own path, for running itself.
std::string OwnProgram();
