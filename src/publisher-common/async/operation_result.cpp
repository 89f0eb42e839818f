/*
 * Implements the valueless result: its shared success, its failures, and the text and hash that
 * the valued result can override.
 */
#include "publisher-common/async/operation_result.h"

namespace Corvane::Common::Async::Operations {

const std::shared_ptr<const OperationResult<>>& OperationResult<void>::Success() {
    static const auto success = std::make_shared<const OperationResult>(true, std::string());
    return success;
}

std::shared_ptr<const IOperationResult<>> OperationResult<void>::Failure(std::optional<std::string> message) {
    return std::make_shared<const OperationResult>(false, std::move(message));
}

std::string OperationResult<void>::ToString() const {
    // A missing message prints the same as an empty one, although the two compare unequal.
    return fmt::format("{}: {}, {}: {}", "IsSuccess", _isSuccess ? "True" : "False", "Message", _message.value_or(""));
}

std::size_t OperationResult<void>::Hash() const {
    // Uses the runtime class, as equality does, so results of different classes start from
    // different types.
    std::size_t hash = typeid(*this).hash_code();
    hash = hash * 31 + std::hash<bool>{}(_isSuccess);
    hash = hash * 31 + (_message ? std::hash<std::string>{}(*_message) : 0x9e3779b9);
    return hash;
}

}  // namespace Corvane::Common::Async::Operations
