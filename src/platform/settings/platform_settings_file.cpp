/*
 * Turns `platform.json` into settings, starting from the defaults and overwriting a field only
 * when its entry has the right form. Entries are judged one by one: a bad or unknown one is logged
 * and skipped while the others still apply. A missing or unreadable file, or a text that is not a
 * JSON object, gives the defaults. The cloud folder is joined to the data folder on each of these
 * paths.
 */
#include "platform/settings/platform_settings_file.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/device/file_system.h"

using Json = nlohmann::ordered_json;

namespace {

// Checks one JSON value at a time and stores it in a field; when the value does not fit, it logs
// the entry with the name of its source and leaves the field as it was.
class Reader {
public:
    Reader(std::string_view source) : _source(source) {}

    void Bad(std::string_view entry, std::string_view expected) const {
        Log::Error("{}: the entry '{}' must be {}; it is ignored.", _source, entry, expected);
    }

    bool Flag(const Json& value, std::string_view entry, bool& field) const {
        // The comma logs first and then returns false; `Text` does the same.
        if (!value.is_boolean()) return Bad(entry, "true or false"), false;
        field = value.get<bool>();
        return true;
    }

    bool Text(const Json& value, std::string_view entry, std::string& field) const {
        if (!value.is_string()) return Bad(entry, "a text"), false;
        field = value.get<std::string>();
        return true;
    }

    // Names must match exactly, case included. A value that is not a string falls through to the
    // error that lists the choices.
    template <class Enum, size_t Count>
    void Choice(const Json& value, std::string_view entry, const std::pair<const char*, Enum> (&choices)[Count],
                Enum& field) const {
        if (value.is_string())
            for (const auto& [name, choice] : choices)
                if (value.get<std::string>() == name) {
                    field = choice;
                    return;
                }
        std::string names;
        // Three choices read as "fill", "none" or "fail": nothing before the first, a comma before
        // the second, the word "or" before the last.
        for (size_t i = 0; i < Count; i++)
            names += fmt::format("{}\"{}\"", i == 0 ? "" : i + 1 == Count ? " or " : ", ", choices[i].first);
        Bad(entry, fmt::format("one of {}", names));
    }

    void Unknown(std::string_view entry) const {
        Log::Warning("{}: the entry '{}' is not one the platform knows; it is ignored.", _source, entry);
    }

private:
    // A view, not a copy, so the text passed in must outlive the reader.
    std::string_view _source;
};

constexpr std::pair<const char*, AdFill> AdChoices[] = {
    {"fill", AdFill::Fill}, {"none", AdFill::None}, {"fail", AdFill::Fail}};
constexpr std::pair<const char*, ReviewAnswer> ReviewChoices[] = {{"rate", ReviewAnswer::Rate},
                                                                  {"later", ReviewAnswer::Later},
                                                                  {"decline", ReviewAnswer::Decline},
                                                                  {"none", ReviewAnswer::None}};
constexpr std::pair<const char*, PurchaseAnswer> PurchaseChoices[] = {
    {"buy", PurchaseAnswer::Buy}, {"cancel", PurchaseAnswer::Cancel}, {"fail", PurchaseAnswer::Fail}};
constexpr std::pair<const char*, SignInOutcome> SignInChoices[] = {
    {"ok", SignInOutcome::Ok}, {"fail", SignInOutcome::Fail}, {"silent", SignInOutcome::Silent}};

void ReadGameServices(const Reader& reader, const Json& value, GameServicesSettings& field,
                      const std::filesystem::path& dataFolder) {
    if (!value.is_object()) return reader.Bad("gameServices", "an object");
    // The presence of the object switches the services on, even when it is empty or its entries
    // are bad.
    field.available = true;
    for (const auto& [name, member] : value.items()) {
        std::string entry = "gameServices." + name;
        if (name == "signIn") {
            reader.Choice(member, entry, SignInChoices, field.signIn);
        } else if (name == "playerId") {
            reader.Text(member, entry, field.playerId);
        } else if (name == "cloudDir") {
            std::string folder;
            // Read into a string first, since the field is a path; a bad entry keeps the default
            // folder.
            if (reader.Text(member, entry, folder)) field.cloudDir = folder;
        } else {
            reader.Unknown(entry);
        }
    }
    // Done after the loop, for whichever folder was chosen: "saves" under "/data" becomes
    // "/data/saves", and an absolute folder is kept.
    if (field.cloudDir.is_relative()) field.cloudDir = dataFolder / field.cloudDir;
}

// Pairs are appended in file order. An empty key or a target that is not a string skips that pair
// only.
void ReadAddresses(const Reader& reader, const Json& value, PlatformSettings& settings) {
    if (!value.is_object()) return reader.Bad("addresses", "an object of web addresses");
    for (const auto& [from, to] : value.items()) {
        if (!to.is_string() || from.empty())
            reader.Bad("addresses." + from, "a web address");
        else
            settings.addresses.emplace_back(from, to.get<std::string>());
    }
}

}  // namespace

PlatformSettings ParsePlatformSettings(std::string_view text, std::string_view source,
                                       const std::filesystem::path& dataFolder) {
    PlatformSettings settings;
    // Joined before parsing, because `ReadGameServices` runs only when the file has that entry and
    // the early return below needs the folder too.
    settings.gameServices.cloudDir = dataFolder / settings.gameServices.cloudDir;
    Reader reader(source);

    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("{} is not a JSON object; the platform uses its defaults.", source);
        return settings;
    }

    for (const auto& [name, value] : root.items()) {
        if (name == "online") {
            reader.Flag(value, name, settings.online);
        } else if (name == "ads") {
            reader.Choice(value, name, AdChoices, settings.ads);
        } else if (name == "adFree") {
            reader.Flag(value, name, settings.adFree);
        } else if (name == "vip") {
            reader.Flag(value, name, settings.vip);
        } else if (name == "review") {
            reader.Choice(value, name, ReviewChoices, settings.review);
        } else if (name == "purchase") {
            reader.Choice(value, name, PurchaseChoices, settings.purchase);
        } else if (name == "remoteConfig") {
            // Kept whole as a shared, read-only copy; its members are not checked here.
            if (value.is_object())
                settings.remoteConfig = std::make_shared<const Json>(value);
            else
                reader.Bad(name, "an object");
        } else if (name == "gameServices") {
            ReadGameServices(reader, value, settings.gameServices, dataFolder);
        } else if (name == "addresses") {
            ReadAddresses(reader, value, settings);
        } else {
            reader.Unknown(name);
        }
    }
    return settings;
}

PlatformSettings ReadPlatformSettings(const IFileSystem& files, const std::filesystem::path& dataFolder) {
    auto file = dataFolder / "platform.json";
    std::optional<std::string> text;
    try {
        // An empty result is not logged, while an exception is; both go on to the defaults.
        text = files.TryRead(file);
    } catch (const std::exception& error) {
        Log::Error("{}; the platform uses its defaults.", error.what());
    }
    if (!text) {
        PlatformSettings settings;
        settings.gameServices.cloudDir = dataFolder / settings.gameServices.cloudDir;
        return settings;
    }
    return ParsePlatformSettings(*text, file.string(), dataFolder);
}
