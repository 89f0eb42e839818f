#pragma once

#include <stdexcept>

/// The root of the errors that the engine and the game raise.
struct Exception : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ArgumentException : Exception {
    using Exception::Exception;
};

struct KeyNotFoundException : Exception {
    using Exception::Exception;
};

struct DuplicateKeyException : ArgumentException {
    using ArgumentException::ArgumentException;
};

struct OutOfRangeException : ArgumentException {
    using ArgumentException::ArgumentException;
};

struct InvalidCastException : Exception {
    using Exception::Exception;
};

struct InvalidOperationException : Exception {
    using Exception::Exception;
};

/// Text that should hold a number, a date or a document and does not.
struct FormatException : Exception {
    using Exception::Exception;
};

/// An empty or stale link was followed.
struct NullReferenceException : Exception {
    using Exception::Exception;
};

/// Ends a cancelled task. Unlike other failures it is not logged when nobody awaits the task.
struct OperationCanceledException : Exception {
    OperationCanceledException() : Exception("The operation was canceled.") {}
};
