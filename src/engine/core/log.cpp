/*
 * Writes each line to standard error and then passes it to the subscribers under one lock, so that
 * lines from different threads do not mix. The formatting overload and `Exception` build their
 * text and end in the plain `Write`.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <typeinfo>
#include <vector>

#include "engine/core/demangle.h"

namespace {

// Lines may come from worker threads; subscribers hear them on the thread that wrote them.
std::recursive_mutex& Lock() {
    // Recursive, because a handler may itself log on the same thread. Being built on first use, it
    // is also ready for code that logs during static initialization.
    static std::recursive_mutex lock;
    return lock;
}

std::vector<Log::Subscriber::Handler*>& Subscribers() {
    static std::vector<Log::Subscriber::Handler*> subscribers;
    return subscribers;
}

const char* LabelOf(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    return "?";
}

}  // namespace

namespace Log {

void Write(LogLevel level, std::string_view message) {
    std::lock_guard guard(Lock());
    // The explicit length is needed because a `string_view` need not end in a zero byte.
    std::fprintf(stderr, "[%s] %.*s\n", LabelOf(level), int(message.size()), message.data());
    std::fflush(stderr);
    for (Subscriber::Handler* handler : std::vector(Subscribers())) (*handler)(level, message);
}

void Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    Write(level, std::string_view(fmt::vformat(format, args)));
}

void Exception(const std::exception_ptr& error) {
    if (!error) return;
    std::string kind = "unknown exception";
    try {
        // Rethrowing is how the object behind the pointer is reached; `typeid` on the caught
        // reference then gives its real class, not `std::exception`.
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        kind = DottedTypeName(typeid(caught));
    } catch (...) {
    }
    Write(LogLevel::Exception, std::string_view(fmt::format("{}: {}", kind, MessageOf(error))));
}

Subscriber::Subscriber(Handler handler) : _handler(std::move(handler)) {
    std::lock_guard guard(Lock());
    // The list points into this object, so a `Subscriber` has to stay where it was built.
    Subscribers().push_back(&_handler);
}

Subscriber::~Subscriber() {
    std::lock_guard guard(Lock());
    std::erase(Subscribers(), &_handler);
}

}  // namespace Log

std::string MessageOf(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return caught.what();
    } catch (...) {
        return "An exception of unknown type.";
    }
}
