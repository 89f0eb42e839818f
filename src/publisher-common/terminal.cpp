#include "publisher-common/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/exceptions.h"

namespace Corvane::Common {

namespace {

std::vector<std::string> SplitArguments(std::string_view text) {
    std::vector<std::string> arguments;
    std::string current;
    bool inArgument = false;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\' && i + 1 < text.size() && text[i + 1] == '"') {
            current += '"';
            inArgument = true;
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
            inArgument = true;
        } else if (!quoted && std::isspace(static_cast<unsigned char>(c))) {
            if (inArgument) arguments.push_back(std::exchange(current, {}));
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (inArgument) arguments.push_back(std::move(current));
    return arguments;
}

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

/// Appends each complete, non-empty line of `pending`, trimmed and with a line end; keeps the unfinished rest.
void TakeLines(std::string& pending, std::string& into, bool atEnd) {
    std::size_t start = 0;
    for (std::size_t end; (end = pending.find('\n', start)) != pending.npos; start = end + 1)
        if (const std::string_view line = Trim(std::string_view(pending).substr(start, end - start)); !line.empty())
            into.append(line).append("\n");
    pending.erase(0, start);
    if (atEnd && !IsBlank(pending)) into.append(Trim(pending)).append("\n");
    if (atEnd) pending.clear();
}

struct Pipe {
    int read = -1;
    int write = -1;
    Pipe() {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
        read = ends[0];
        write = ends[1];
    }
    Pipe(const Pipe&) = delete;
    ~Pipe() {
        CloseRead();
        CloseWrite();
    }
    void CloseRead() {
        if (read >= 0) ::close(std::exchange(read, -1));
    }
    void CloseWrite() {
        if (write >= 0) ::close(std::exchange(write, -1));
    }
};

/// A started child, waited for when this ends in any way so that no process is left behind.
struct Child {
    pid_t pid = -1;
    int Wait() {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    ~Child() {
        if (pid > 0) Wait();
    }
};

}  // namespace

Terminal& Terminal::Schedule(std::string fileName, std::string arguments, std::string workingDirectory,
                             bool useShellExecute) {
    return Schedule(ProcessStartInfo{.fileName = std::move(fileName),
                                     .arguments = std::move(arguments),
                                     .workingDirectory = std::move(workingDirectory),
                                     .useShellExecute = useShellExecute,
                                     .redirectStandardOutput = !useShellExecute,
                                     .redirectStandardError = !useShellExecute,
                                     .createNoWindow = true});
}

Terminal& Terminal::Schedule(ProcessStartInfo info) {
    _processes.push_back(std::move(info));
    return *this;
}

Terminal& Terminal::ScheduleIf(const std::function<bool()>& condition, std::string fileName, std::string arguments,
                               std::string workingDirectory, bool useShellExecute) {
    return ScheduleIf(condition, ProcessStartInfo{.fileName = std::move(fileName),
                                                  .arguments = std::move(arguments),
                                                  .workingDirectory = std::move(workingDirectory),
                                                  .useShellExecute = useShellExecute,
                                                  .redirectStandardOutput = !useShellExecute,
                                                  .redirectStandardError = !useShellExecute,
                                                  .createNoWindow = true});
}

Terminal& Terminal::ScheduleIf(const std::function<bool()>& condition, ProcessStartInfo info) {
    if (condition()) Schedule(std::move(info));
    return *this;
}

Terminal& Terminal::Track(TextCallback onLog, TextCallback onError, CompleteCallback onComplete) {
    using Text = void (*)(const std::string&);
    using Complete = void (*)(bool);
    const auto same = []<class Pointer>(const auto& a, const auto& b, Pointer*) {
        if (!a || !b) return !a && !b;
        const Pointer* first = a.template target<Pointer>();
        const Pointer* second = b.template target<Pointer>();
        return first != nullptr && second != nullptr && *first == *second;
    };
    const bool known = std::ranges::any_of(_listeners, [&](const Listener& each) {
        return same(each.Log, onLog, (Text*)nullptr) && same(each.Error, onError, (Text*)nullptr) &&
               same(each.Complete, onComplete, (Complete*)nullptr);
    });
    if (!known) _listeners.push_back({std::move(onLog), std::move(onError), std::move(onComplete)});
    return *this;
}

void Terminal::Run() {
    for (const ProcessStartInfo& info : _processes) RunOne(info);
    _processes.clear();
    _listeners.clear();
}

void Terminal::Panic(const std::string& message) const {
    if (_throwExceptions) throw Exception(message);
}

void Terminal::RunOne(const ProcessStartInfo& info) {
    try {
        std::vector<std::string> arguments = SplitArguments(info.arguments);
        arguments.insert(arguments.begin(), info.fileName);
        std::vector<char*> argv;
        for (std::string& each : arguments) argv.push_back(each.data());
        argv.push_back(nullptr);

        const bool captureOutput = info.redirectStandardOutput && !info.useShellExecute;
        const bool captureError = info.redirectStandardError && !info.useShellExecute;
        Pipe output, error, failure;
        Child child;
        child.pid = ::fork();
        if (child.pid < 0) throw std::system_error(errno, std::generic_category(), "fork");
        if (child.pid == 0) {
            // Only async-signal-safe calls from here to exec.
            if (captureOutput) ::dup2(output.write, STDOUT_FILENO);
            if (captureError) ::dup2(error.write, STDERR_FILENO);
            if (!info.workingDirectory.empty() && ::chdir(info.workingDirectory.c_str()) != 0) {
                const int code = errno;
                (void)!::write(failure.write, &code, sizeof code);
                ::_exit(127);
            }
            ::execvp(argv[0], argv.data());
            const int code = errno;
            (void)!::write(failure.write, &code, sizeof code);
            ::_exit(127);
        }
        output.CloseWrite();
        error.CloseWrite();
        failure.CloseWrite();
        int startError = 0;
        if (::read(failure.read, &startError, sizeof startError) == ssize_t(sizeof startError)) {
            child.Wait();
            throw std::system_error(startError, std::generic_category(),
                                    fmt::format("Cannot start [{} {}]", info.fileName, info.arguments));
        }
        if (!captureOutput) output.CloseRead();
        if (!captureError) error.CloseRead();

        std::string pendingOutput, pendingError;
        while (output.read >= 0 || error.read >= 0) {
            pollfd watched[2] = {{output.read, POLLIN, 0}, {error.read, POLLIN, 0}};
            if (::poll(watched, 2, -1) < 0) {
                if (errno == EINTR) continue;
                throw std::system_error(errno, std::generic_category(), "poll");
            }
            for (int each = 0; each < 2; ++each) {
                if (watched[each].revents == 0) continue;
                Pipe& pipe = each == 0 ? output : error;
                std::string& pending = each == 0 ? pendingOutput : pendingError;
                char buffer[4096];
                const ssize_t got = ::read(pipe.read, buffer, sizeof buffer);
                if (got < 0 && errno == EINTR) continue;
                if (got < 0)
                    throw std::system_error(errno, std::generic_category(), "Cannot read the program's output");
                if (got > 0) pending.append(buffer, std::size_t(got));
                TakeLines(pending, each == 0 ? _output : _error, got == 0);
                if (got == 0) pipe.CloseRead();
            }
        }
        const int exitCode = child.Wait();

        const std::string collectedOutput = std::exchange(_output, {});
        const std::string collectedError = std::exchange(_error, {});
        for (const Listener& listener : _listeners) {
            if (listener.Log && !IsBlank(collectedOutput)) listener.Log(collectedOutput);
            if (listener.Error && !IsBlank(collectedError)) listener.Error(collectedError);
            if (listener.Complete) listener.Complete(exitCode == 0);
        }
        if (exitCode != 0)
            Panic(fmt::format("[PANIC]: Process [{} {}]\n[PANIC]: Exited with code [{}]", info.fileName, info.arguments,
                              exitCode));
    } catch (const std::exception& failure) {
        _output.clear();
        _error.clear();
        Panic(failure.what());
    }
}

}  // namespace Corvane::Common
