// The preference store's file as the device may leave it. Whatever the store keeps of it must be written back in a
// form that the next start reads without setting the file aside.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "memory_files.h"
#include "platform/preferences/preference_store.h"

namespace {

const std::filesystem::path File = "/fuzz/preferences.json";
const std::filesystem::path Aside = "/fuzz/preferences.json.corrupt";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemoryFiles files;
    files.files[File] = std::string(reinterpret_cast<const char*>(data), size);
    {
        PreferenceStore store(files, File);
        for (const char* key : {"Velmora.Auth", "Velmora.TimeManager", "Language", "a", ""}) {
            (void)store.GetInt(key, 7);
            (void)store.GetFloat(key, 0.5f);
            (void)store.GetString(key, "none");
            (void)store.HasKey(key);
        }
        store.SetFloat("Volume", 0.1f);
        store.Save();
    }
    files.files.erase(Aside);

    PreferenceStore again(files, File);
    if (files.files.contains(Aside) || again.GetFloat("Volume") != 0.1f) std::abort();
    return 0;
}
