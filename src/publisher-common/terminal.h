#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Corvane::Common {

/// How to start one program.
struct ProcessStartInfo {
    std::string fileName;
    /// Split at blanks into the program's arguments; double quotes keep blanks together and \" is a quote. No shell
    /// ever reads it: a caller who wants one runs "/bin/sh" with "-c" and the line.
    std::string arguments;
    /// The caller's own folder when empty.
    std::string workingDirectory;
    /// Leaves the program's streams to this program's own terminal instead of collecting them.
    bool useShellExecute = false;
    bool redirectStandardOutput = false;
    bool redirectStandardError = false;
    bool createNoWindow = true;
};

/// Runs a queue of programs one after another for the build tools, hands what each wrote to the listeners, and
/// panics when one fails: by throwing, or silently, as chosen at construction.
class Terminal {
public:
    using TextCallback = std::function<void(const std::string&)>;
    using CompleteCallback = std::function<void(bool)>;

    explicit Terminal(bool throwExceptions = true) : _throwExceptions(throwExceptions) {}

    /// Collects both streams exactly when the shell is not used.
    Terminal& Schedule(std::string fileName, std::string arguments, std::string workingDirectory,
                       bool useShellExecute = false);
    Terminal& Schedule(ProcessStartInfo info);
    Terminal& ScheduleIf(const std::function<bool()>& condition, std::string fileName, std::string arguments,
                         std::string workingDirectory, bool useShellExecute = false);
    /// Asks the condition once, now.
    Terminal& ScheduleIf(const std::function<bool()>& condition, ProcessStartInfo info);
    /// Each callback may be empty. A triple of the same plain functions is kept once.
    Terminal& Track(TextCallback onLog, TextCallback onError, CompleteCallback onComplete);

    /// Runs the queue in order, blocking until the last program has exited, then forgets the queue and the
    /// listeners. When a failure escapes, both stay as they were.
    void Run();

    std::size_t Scheduled() const { return _processes.size(); }

private:
    struct Listener {
        TextCallback Log;
        TextCallback Error;
        CompleteCallback Complete;
    };

    void RunOne(const ProcessStartInfo& info);
    void Panic(const std::string& message) const;

    std::string _error;
    std::vector<Listener> _listeners;
    std::string _output;
    std::vector<ProcessStartInfo> _processes;
    bool _throwExceptions;
};

}  // namespace Corvane::Common
