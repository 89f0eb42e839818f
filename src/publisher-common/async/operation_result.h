#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <typeinfo>

namespace Corvane::Common::Async::Operations {

/// The outcome of an operation that can fail without throwing: a flag and a note, and for `T` a value.
template <class T = void>
class IOperationResult;

template <>
class IOperationResult<void> {
public:
    virtual ~IOperationResult() = default;
    virtual bool IsSuccess() const = 0;
    bool IsFailure() const { return !IsSuccess(); }
    /// Empty on plain success, the reason on failure; may be missing altogether.
    virtual const std::optional<std::string>& Message() const = 0;
    /// Success, failure and message, for `auto [ok, failed, message] = result.Deconstruct();`.
    std::tuple<bool, bool, std::optional<std::string>> Deconstruct() const {
        return {IsSuccess(), IsFailure(), Message()};
    }
};

template <class T>
class IOperationResult : public virtual IOperationResult<void> {
public:
    /// Meaningful only on success.
    virtual const T& Result() const = 0;
    std::tuple<bool, bool, std::optional<std::string>, T> Deconstruct() const {
        return {IsSuccess(), IsFailure(), Message(), Result()};
    }
};

template <class T = void>
class OperationResult;

/// An immutable result with value semantics: equal when of the same class with equal fields.
template <>
class OperationResult<void> : public virtual IOperationResult<void> {
public:
    OperationResult(bool success, std::optional<std::string> message)
        : _isSuccess(success), _message(std::move(message)) {}

    /// The one shared plain success, with an empty message.
    static const std::shared_ptr<const OperationResult>& Success();
    /// A new failed result each time.
    static std::shared_ptr<const IOperationResult<>> Failure(std::optional<std::string> message);

    bool IsSuccess() const override { return _isSuccess; }
    const std::optional<std::string>& Message() const override { return _message; }

    /// "IsSuccess: False, Message: timeout".
    virtual std::string ToString() const;
    virtual std::size_t Hash() const;
    virtual std::shared_ptr<OperationResult> Clone() const { return std::make_shared<OperationResult>(*this); }

    friend bool operator==(const OperationResult& a, const OperationResult& b) {
        return &a == &b ||
               (typeid(a) == typeid(b) && a._isSuccess == b._isSuccess && a._message == b._message && a.SameValue(b));
    }

protected:
    /// Called only for two results of the same class.
    virtual bool SameValue(const OperationResult&) const { return true; }

private:
    bool _isSuccess;
    std::optional<std::string> _message;
};

template <class T>
class OperationResult : public OperationResult<void>, public IOperationResult<T> {
public:
    /// A success carrying `result`.
    explicit OperationResult(T result) : OperationResult(std::move(result), true, std::string()) {}
    OperationResult(T result, bool success, std::optional<std::string> message)
        : OperationResult<void>(success, std::move(message)), _result(std::move(result)) {}

    bool IsSuccess() const override { return OperationResult<void>::IsSuccess(); }
    const std::optional<std::string>& Message() const override { return OperationResult<void>::Message(); }
    const T& Result() const override { return _result; }
    using IOperationResult<T>::Deconstruct;

    /// "OperationResult { IsSuccess = True, Message = , Result = 42 }".
    std::string ToString() const override {
        std::string value;
        if constexpr (fmt::is_formattable<T>::value) value = fmt::format("{}", _result);
        return fmt::format("OperationResult {{ IsSuccess = {}, Message = {}, Result = {} }}",
                           IsSuccess() ? "True" : "False", Message().value_or(""), value);
    }
    std::size_t Hash() const override {
        std::size_t hash = OperationResult<void>::Hash();
        if constexpr (requires { std::hash<T>{}(_result); }) hash = hash * 31 + std::hash<T>{}(_result);
        return hash;
    }
    std::shared_ptr<OperationResult<void>> Clone() const override { return std::make_shared<OperationResult>(*this); }

protected:
    bool SameValue(const OperationResult<void>& other) const override {
        return _result == static_cast<const OperationResult&>(other)._result;
    }

private:
    T _result;
};

template <class T>
using ResultOf = std::shared_ptr<const IOperationResult<T>>;

}  // namespace Corvane::Common::Async::Operations
