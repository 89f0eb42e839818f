/*
 * Checks that names and addresses lose exactly their secret parts: IsSecretName judges a single
 * name, and RedactUrl puts three stars in place of the secret values inside an address.
 */
#include "engine/device/secrets.h"

#include <gmock/gmock.h>

TEST(Secrets, NamesOfKeysTokensAndPasswordsAreSecret) {
    for (std::string_view name : {"token", "authToken", "refresh_token", "apiKey", "sdk_key", "DevKey", "key",
                                  "password", "client_secret", "Authorization", "signature", "auth"})
        EXPECT_TRUE(Secrets::IsSecretName(name)) << name;
    // Near misses must stay visible: "author" begins with "auth" and "keyCount" holds "key", so a
    // plain substring search would fail here.
    for (std::string_view name : {"keys", "keyCount", "name", "level", "author", "playerId", "", "call"})
        EXPECT_FALSE(Secrets::IsSecretName(name)) << name;
}

TEST(Secrets, AddressesLoseTheirSecretValuesAndNothingElse) {
    struct Case {
        std::string_view url, shown;
    };
    for (auto [url, shown] : {
             // An empty secret value gets stars too, and an @ in the path marks no login.
             Case{"https://a.example/x?appName=Fare&token=abc&n=1", "https://a.example/x?appName=Fare&token=***&n=1"},
             Case{"https://user:pw@a.example/x", "https://***@a.example/x"},
             Case{"https://a.example/x?key=1#top", "https://a.example/x?key=***#top"},
             Case{"https://a.example/x?flag&apiKey=", "https://a.example/x?flag&apiKey=***"},
             Case{"https://a.example/a@b", "https://a.example/a@b"},
             Case{"https://a.example/", "https://a.example/"},
         })
        EXPECT_EQ(Secrets::RedactUrl(url), shown);
}
