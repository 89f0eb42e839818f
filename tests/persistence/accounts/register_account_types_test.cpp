#include "persistence/accounts/register_account_types.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "engine/json/json_serializer.h"
#include "engine/json/json_value.h"
#include "persistence/accounts/auth_manager_config.h"
#include "persistence/save/progress_config.h"

/// The entry of that class in the shipped config collection, read as the game reads it.
template <class T>
std::unique_ptr<T> ShippedConfig() {
    std::ifstream file(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets/ConfigCollection.json");
    std::stringstream text;
    text << file.rdbuf();
    const JsonValue collection = JsonValue::parse(text.str());
    for (const auto& entry : collection["Configs"])
        if (JsonSerializer::FindType(entry.value("$type", "")) == &TypeOf<T>())
            return std::unique_ptr<T>(static_cast<T*>(JsonSerializer().Create(entry, TypeOf<T>()).release()));
    return nullptr;
}

TEST(RegisterAccountTypes, TheShippedConfigsSendNoDeletionRequestAndWriteTenFilesAFrame) {
    Persistence::RegisterAccountTypes();
    auto auth = ShippedConfig<Velmora::Auth::AuthManagerConfig>();
    ASSERT_NE(auth, nullptr);
    EXPECT_EQ(auth->RemoveDataUrl, "");
    EXPECT_EQ(auth->BearerToken, "");
    EXPECT_THAT(auth->Platforms, testing::ElementsAre(RuntimePlatform::Android));
    auto progress = ShippedConfig<Velmora::SaveProgress::ProgressConfig>();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->BatchSize, 10);
}
