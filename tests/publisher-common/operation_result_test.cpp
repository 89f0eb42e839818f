/*
 * Checks results built without a value, as a shared success or a fresh failure, and results that
 * carry one. Equality, hash, copy and printed text are all judged by content, while pointer
 * comparisons show whether an object is shared or new.
 */
#include "publisher-common/async/operation_result.h"

#include <gmock/gmock.h>

using namespace Corvane::Common::Async::Operations;

TEST(OperationResult, TheSharedSuccessIsOneObjectWithAnEmptyMessage) {
    const auto& success = OperationResult<>::Success();
    EXPECT_EQ(success.get(), OperationResult<>::Success().get());
    EXPECT_TRUE(success->IsSuccess());
    EXPECT_FALSE(success->IsFailure());
    EXPECT_EQ(success->Message(), std::optional<std::string>(""));
    EXPECT_EQ(*success, OperationResult<>(true, ""));
    // Both are successes with an empty message, so the class alone makes them unequal.
    EXPECT_FALSE(*success == OperationResult<int>(0));
}

TEST(OperationResult, FailuresAreNewObjectsEqualByValue) {
    auto first = OperationResult<>::Failure("timeout"), second = OperationResult<>::Failure("timeout");
    // The reference form of dynamic_cast throws std::bad_cast on a wrong class, so the comparisons
    // below are known to be between two OperationResult<> objects.
    const auto& a = dynamic_cast<const OperationResult<>&>(*first);
    const auto& b = dynamic_cast<const OperationResult<>&>(*second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.Hash(), b.Hash());
    EXPECT_EQ(a.ToString(), "IsSuccess: False, Message: timeout");
    EXPECT_FALSE(a == OperationResult<>(false, "other"));
    EXPECT_FALSE(a == OperationResult<>(false, std::nullopt));

    OperationResult<> missing(false, std::nullopt);
    EXPECT_FALSE(missing.Message().has_value());
    // An absent message prints as nothing after its label; has_value() is what reveals that it is
    // absent.
    EXPECT_EQ(missing.ToString(), "IsSuccess: False, Message: ");
    EXPECT_EQ(*missing.Clone(), missing);
}

TEST(OperationResult, ValuedResultsCompareTheirClassAndValueAndPrintThemselves) {
    OperationResult<int> answer(42);
    EXPECT_EQ(answer.ToString(), "OperationResult { IsSuccess = True, Message = , Result = 42 }");
    // The one-argument constructor fills in success and an empty message.
    EXPECT_EQ(answer, OperationResult<int>(42, true, ""));
    EXPECT_FALSE(answer == OperationResult<int>(41));
    // 42 and 42L are equal as numbers, so the template argument makes the difference.
    EXPECT_FALSE(answer == OperationResult<long>(42));
    EXPECT_EQ(answer.Hash(), OperationResult<int>(42).Hash());
    EXPECT_EQ(*answer.Clone(), answer);

    // The value comes first and the message last, so the empty text is the result and "nope" the
    // message.
    auto [success, failure, message, result] = OperationResult<std::string>("", false, "nope").Deconstruct();
    EXPECT_FALSE(success);
    EXPECT_TRUE(failure);
    EXPECT_EQ(message, "nope");
    EXPECT_EQ(result, "");
}
