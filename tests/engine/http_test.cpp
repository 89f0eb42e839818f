/*
 * Checks that header names match in any case and that form bodies escape whatever could split a
 * field.
 */
#include "engine/device/http.h"

#include <gmock/gmock.h>

TEST(HttpHeaders, FindAndReplaceByNameInAnyCase) {
    HttpHeaders headers{{"Date", "Tue, 29 Dec 2026 08:05:03 GMT"}, {"Set-Cookie", "a=1"}, {"set-cookie", "b=2"}};
    EXPECT_EQ(headers.Get("DATE"), "Tue, 29 Dec 2026 08:05:03 GMT");
    EXPECT_EQ(headers.Get("Set-Cookie"), "a=1");
    EXPECT_FALSE(headers.Has("Expect"));
    EXPECT_EQ(headers.Get("Expect"), "");

    headers.Set("SET-COOKIE", "c=3");
    // Set() replaces both cookie lines with one, so three lines become two.
    EXPECT_EQ(headers.Lines().size(), 2u);
    EXPECT_EQ(headers.Get("set-cookie"), "c=3");
}

TEST(FormBody, EncodesNamesAndValuesSoNoneCanAddAField) {
    // A space becomes %20, not a plus sign, and ü is escaped as its two UTF-8 bytes.
    EXPECT_EQ(FormBody({{"appName", "Fare loop"}, {"sheet", "Cars&x=1"}, {"empty", ""}, {"ünï", "~ok-._"}}),
              "appName=Fare%20loop&sheet=Cars%26x%3D1&empty=&%C3%BCn%C3%AF=~ok-._");
    EXPECT_EQ(FormBody({}), "");
}
