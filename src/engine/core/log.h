#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

enum class LogLevel { Info, Warning, Error, Exception };

/// The program's log. Every line goes to standard error and to the subscribers.
namespace Log {

void Write(LogLevel level, std::string_view message);
void Write(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, format, fmt::make_format_args(args...));
}

/// Logs an exception's class and message; by default the one being handled.
void Exception(const std::exception_ptr& error = std::current_exception());

/// Runs `action`; an exception out of it is logged and goes no further.
template <class Action>
void Guarded(Action&& action) {
    try {
        action();
    } catch (...) {
        Exception();
    }
}

/// Hears every line for as long as it lives.
class Subscriber {
public:
    using Handler = std::function<void(LogLevel, std::string_view)>;

    explicit Subscriber(Handler handler);
    Subscriber(const Subscriber&) = delete;
    Subscriber& operator=(const Subscriber&) = delete;
    ~Subscriber();

private:
    Handler _handler;
};

}  // namespace Log

std::string MessageOf(const std::exception_ptr& error);
