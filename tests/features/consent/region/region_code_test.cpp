/*
 * Tests the country lookup `RegionCode` and `CmpCountryList`, which tells for which countries a
 * consent platform is required. Both keep their last answer in the preferences with the local day
 * it belongs to, and that day decides whether the web is asked again. `RegionTest` supplies a
 * manual clock, a device and scripted answers; `Store` and `Answer` set up a case, and the tests
 * compare the result, the stored values and the number of requests. The last test sends both
 * through the curl client to a local server.
 */
#include "features/consent/region/region_code.h"

#include <chrono>
#include <thread>

#include "engine/core/clock.h"
#include "engine/device/platform_settings.h"
#include "features/consent/region/cmp_country_list.h"
#include "platform/app/phone_application.h"
#include "platform/http/curl_http_client.h"
#include "support/engine_test.h"
#include "support/http_test_server.h"
#include "support/test_device.h"

using UCM::RegionUtility::Runtime::CmpCountryList;
using UCM::RegionUtility::Runtime::RegionCode;

namespace {

constexpr const char* GeoUrl = "https://geo.test/mycountry";
constexpr const char* ListUrl = "https://cdn.test/cmpregions";

PlatformSettings Online(bool online) {
    PlatformSettings settings;
    settings.online = online;
    return settings;
}

/// A lookup against a scripted web on a device whose local clock stands at 10:00 on 29 December.
class RegionTest : public EngineTest {
protected:
    // 09:00 UTC with an offset of one hour makes 10:00 local time. The clock is handed over to
    // `Clock`, and the raw pointer kept here is valid only until the destructor installs null.
    RegionTest() {
        auto owned =
            std::make_unique<ManualClock>(DateTime(2026, 12, 29, 9, 0, 0, DateTimeKind::Utc), TimeSpan::FromHours(1));
        clock = owned.get();
        Clock::Install(std::move(owned));
        RegionCode::SetGeoIpUrl(GeoUrl);
    }
    ~RegionTest() override { Clock::Install(nullptr); }

    // Writes the preferences directly, so a test can start from any earlier day without a lookup.
    void Store(std::string code, std::string day) {
        device.preferences->SetString(RegionCode::PrefKey, code);
        device.preferences->SetString(RegionCode::PlayerPrefsKeyDate, day);
    }
    std::string Stored(std::string_view key) const { return device.preferences->GetString(key, "<none>"); }

    /// Answers every request with that status and body.
    void Answer(int status, std::string body) {
        // Status and body are captured by copy, because the answer is made later, when a request
        // arrives.
        device.http->AnswerWith([=](const HttpRequest&) {
            HttpResponse response = ScriptedHttpClient::Ok(body);
            response.status = status;
            // From 400 on, the response counts as a protocol error but keeps its body. The comma
            // joins both assignments under the one condition.
            if (status >= 400) response.result = HttpResult::ProtocolError, response.error = "HTTP error";
            return response;
        });
    }

    // Replaces only the application part of the device; the scripted web client stays in use and
    // goes on counting its calls.
    void UseDebugBuild() {
        Device::Install(std::make_unique<PhoneApplication>(
            PhoneApplication::Options{.dataFolder = device.folder.Path(), .version = "1.0.0", .debug = true}));
    }

    ManualClock* clock = nullptr;
    TestDevice device{Online(true)};
};

TEST_F(RegionTest, LooksUpTheCountryAndKeepsAValidCodeForTheDay) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        std::string stored;
        std::string expected;
        // True if the preferences afterwards hold `expected` under the present day. That includes
        // failures with an older code: "it" is returned, and its date moves from the 28th to the
        // 29th.
        bool storedToday;
        // An empty text means that no log line is checked for this row.
        const char* logged;
    };
    // "  FR " is trimmed and put in lower case. "usa" is returned as it came but not stored, since
    // only codes of two characters are kept. With nothing stored, a failure gives an empty code.
    const std::vector<Case> cases = {
        {"code in capitals with blanks", 200, R"({"ip":"10.0.0.1","country_code":"  FR "})", "", "fr", true, ""},
        {"code over an older one", 200, R"({"country_code":"de"})", "it", "de", true, ""},
        {"three letters", 200, R"({"country_code":"usa"})", "", "usa", false, ""},
        {"server error, nothing stored", 503, "busy", "", "", false, "reason=request_failed"},
        {"server error, older code", 503, "busy", "it", "it", true, "GeoIP failure. reason=request_failed url="},
        {"blank body", 200, " \r\n ", "it", "it", true, "reason=empty_body"},
        {"no code", 200, R"({"ip":"10.0.0.1"})", "it", "it", true, "GeoIP missing country_code. url="},
        {"blank code", 200, R"({"country_code":"  "})", "", "", false, "GeoIP missing country_code."},
        {"not JSON", 200, "<html>oops</html>", "it", "it", true, "GeoIP parse error. url=https://geo.test"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        device.preferences->DeleteAll();
        // Dated the day before the clock's, so the stored code is out of date and the web is
        // asked.
        if (!c.stored.empty()) Store(c.stored, "2026-12-28");
        Answer(c.status, c.body);
        EXPECT_EQ(Await(RegionCode::Get()), c.expected);
        // A row that stores nothing must leave the code as it was before: absent, or still the
        // older one.
        EXPECT_EQ(Stored(RegionCode::PrefKey), c.storedToday ? c.expected : c.stored.empty() ? "<none>" : c.stored);
        EXPECT_EQ(Stored(RegionCode::PlayerPrefsKeyDate), c.storedToday      ? "2026-12-29"
                                                          : c.stored.empty() ? "<none>"
                                                                             : "2026-12-28");
        if (*c.logged) EXPECT_TRUE(log.Contains(c.logged));
        log.TakeErrors();
    }
    EXPECT_EQ(device.http->Calls().back().request.url, GeoUrl);
    EXPECT_EQ(device.http->Calls().back().request.method, "GET");
}

TEST_F(RegionTest, AsksOnceALocalDayButAlwaysInDebugBuilds) {
    Answer(200, R"({"country_code":"nl"})");
    // The stored day equals the clock's local day, so the lookup answers from the preferences
    // without a request.
    Store("fr", "2026-12-29");
    EXPECT_EQ(Await(RegionCode::Get()), "fr");
    EXPECT_TRUE(log.Contains("Not fetching geoip, since last successful fetch was less than 1 day ago."));
    EXPECT_EQ(device.http->Calls().size(), 0u);

    // 23:59 local time is still the same day; a minute later it is not, though UTC says 22:00.
    clock->SetUtc(DateTime(2026, 12, 29, 22, 59, 0, DateTimeKind::Utc));
    EXPECT_EQ(Await(RegionCode::Get()), "fr");
    clock->Advance(TimeSpan::FromMinutes(1));
    EXPECT_EQ(Await(RegionCode::Get()), "nl");
    EXPECT_EQ(Stored(RegionCode::PlayerPrefsKeyDate), "2026-12-30");

    // A missing day counts as never fetched, even though the code "nl" is still stored. This makes
    // the second request; the first came after midnight.
    device.preferences->DeleteKey(RegionCode::PlayerPrefsKeyDate);
    EXPECT_EQ(Await(RegionCode::Get()), "nl");
    EXPECT_TRUE(log.Contains("No date saved for last successful geoip fetch."));
    EXPECT_EQ(device.http->Calls().size(), 2u);

    // The day was stored again by the last fetch, so a third request can only come from the debug
    // flag.
    UseDebugBuild();
    EXPECT_EQ(Await(RegionCode::Get()), "nl");
    EXPECT_EQ(device.http->Calls().size(), 3u);
}

TEST_F(RegionTest, GivesUpAfterSevenSecondsOfRealTime) {
    // No answer has been scripted, so the request stays open until the lookup gives up: 6.9
    // seconds are within the limit, and 6.9 + 0.2 = 7.1 are past it.
    Task<std::string> lookup = RegionCode::Get();
    StepSeconds(6.9f);
    ASSERT_FALSE(lookup.IsCompleted());
    StepSeconds(0.2f);
    ASSERT_TRUE(lookup.IsCompleted());
    EXPECT_EQ(lookup.Result(), "");
    EXPECT_TRUE(
        log.Contains("GeoIP failure. reason=timeout url=https://geo.test/mycountry http=0 error=unknown "
                     "bodyPreview=<empty>"));
    EXPECT_EQ(device.http->PendingCount(), 0) << "the request is aborted";
    EXPECT_FALSE(device.preferences->HasKey(RegionCode::PrefKey));
    // The request itself carries the same limit of seven seconds.
    EXPECT_EQ(device.http->Calls()[0].request.timeoutSeconds, 7.f);
}

TEST_F(RegionTest, ClearingTheCacheKeepsTheDay) {
    Store("fr", "2026-12-29");
    RegionCode::ClearCache();
    EXPECT_FALSE(device.preferences->HasKey(RegionCode::PrefKey));
    EXPECT_EQ(Stored(RegionCode::PlayerPrefsKeyDate), "2026-12-29");
}

TEST(RegionCodeText, ValidCodesAndBodyPreviews) {
    // Length is counted in characters: "ü1" takes three bytes in UTF-8 but is two characters long.
    // A digit is accepted too.
    for (auto [code, valid] : {std::pair{"fr", true}, {"", false}, {"f", false}, {"fra", false}, {"ü1", true}})
        EXPECT_EQ(RegionCode::IsValid(code), valid) << code;

    EXPECT_EQ(RegionCode::BodyPreview(""), "<empty>");
    // Each line-break character becomes one blank, so "\r\n" leaves two and "\n" one.
    EXPECT_EQ(RegionCode::BodyPreview("a\r\nb\nc"), "a  b c");
    EXPECT_EQ(RegionCode::BodyPreview(std::string(300, 'x')), std::string(300, 'x'));
    EXPECT_EQ(RegionCode::BodyPreview(std::string(301, 'x')), std::string(300, 'x') + "...");
    // Characters, not bytes: 301 two-byte letters are cut after 300 of them.
    std::string umlauts;
    for (int i = 0; i < 301; i++) umlauts += "ü";
    // Each "ü" takes two bytes in UTF-8, so 300 of them are 600 bytes.
    EXPECT_EQ(RegionCode::BodyPreview(umlauts), umlauts.substr(0, 600) + "...");
}

class CmpCountryListTest : public RegionTest {
protected:
    // Built after the `RegionTest` base, so the device and the clock are in place by then.
    CmpCountryList list{ListUrl};
};

TEST_F(CmpCountryListTest, StartsFromTheBuiltInLists) {
    EXPECT_EQ(CmpCountryList::BuiltInCmpCountries().size(), 34u);
    EXPECT_EQ(CmpCountryList::BuiltInGdprRegion().size(), 33u);
    EXPECT_EQ(CmpCountryList::BuiltInGdprRegion().back(), "ch");
    // The two lists differ: "br" is in the consent list but outside the GDPR region. Britain is
    // found under both "gb" and "uk". Matching respects case, which fits the lower-case codes that
    // `RegionCode` returns.
    for (auto [code, cmp, gdpr] : {std::tuple{"fr", true, true},
                                   {"br", true, false},
                                   {"gb", true, true},
                                   {"uk", true, true},
                                   {"us", false, false},
                                   {"FR", false, false},
                                   {"", false, false}}) {
        EXPECT_EQ(list.IsCmpRequiredForCountry(code), cmp) << code;
        EXPECT_EQ(list.IsCountryInGdprRegion(code), gdpr) << code;
    }
}

TEST_F(CmpCountryListTest, TakesTheDownloadedListExactlyAsSplitAndKeepsItForTheDay) {
    Answer(200, "  at, be\n");
    Await(list.UpdateCountries());
    // Only the ends of the body are trimmed before it is split at the commas, so the second entry
    // keeps its leading blank and "be" is not found. The download replaces the built-in list,
    // which is why "fr" is gone.
    EXPECT_EQ(list.CmpCountries(), (std::vector<std::string>{"at", " be"}));
    EXPECT_TRUE(list.IsCmpRequiredForCountry("at"));
    EXPECT_FALSE(list.IsCmpRequiredForCountry("be"));
    EXPECT_FALSE(list.IsCmpRequiredForCountry("fr"));
    // The trimmed text is stored before splitting, not the separate entries.
    EXPECT_EQ(Stored(CmpCountryList::PlayerPrefsKeyCodes), "at, be");
    EXPECT_EQ(Stored(CmpCountryList::PlayerPrefsKeyDate), "2026-12-29");
    EXPECT_TRUE(log.Contains("Using downloaded country list: at, be"));

    // A second object stands for the next run: it shares only the preferences with the first and
    // takes the list from there, so the request count stays at 1.
    CmpCountryList nextRun{ListUrl};
    Await(nextRun.UpdateCountries());
    EXPECT_EQ(nextRun.CmpCountries().size(), 2u);
    EXPECT_TRUE(log.Contains("Using cached CMP countries list, since last update was today"));
    EXPECT_EQ(device.http->Calls().size(), 1u);

    UseDebugBuild();
    // The temporary list lives until the end of the whole statement, and so until `Await` has
    // returned.
    Await(CmpCountryList{ListUrl}.UpdateCountries());
    EXPECT_EQ(device.http->Calls().size(), 2u);
}

TEST_F(CmpCountryListTest, FallsBackToTheStoredListOrTheBuiltInOne) {
    struct Case {
        const char* name;
        bool online;
        int status;
        std::string body;
        const char* logged;
    };
    // The offline row has a good answer ready, so keeping the old list there shows that the web
    // was not asked at all.
    const std::vector<Case> cases = {
        {"offline", false, 200, "at", "no internet connection, using cached one"},
        {"server error", true, 500, "", "Failed to download CMP countries list: HTTP error"},
        {"empty list", true, 200, " \n", "Downloaded CMP countries list is empty"},
    };
    for (const Case& c : cases) {
        for (bool cached : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (cached ? ", with a stored list" : ", built in"));
            device.preferences->DeleteAll();
            if (cached) {
                device.preferences->SetString(CmpCountryList::PlayerPrefsKeyCodes, "pl,se");
                // A day old, so the stored list is not current and an update is tried; it then
                // serves only as the fallback.
                device.preferences->SetString(CmpCountryList::PlayerPrefsKeyDate, "2026-12-28");
            }
            Device::Install(std::make_unique<PlatformSettings>(Online(c.online)));
            Answer(c.status, c.body);
            // Calls add up over the rows, so each is measured against the count before it: one
            // more when online, none when offline.
            const std::size_t asked = device.http->Calls().size();
            CmpCountryList fresh{ListUrl};
            Await(fresh.UpdateCountries());
            EXPECT_TRUE(log.Contains(c.logged));
            EXPECT_EQ(device.http->Calls().size(), asked + (c.online ? 1 : 0));
            const std::vector<std::string> expected =
                cached ? std::vector<std::string>{"pl", "se"} : CmpCountryList::BuiltInCmpCountries();
            EXPECT_EQ(fresh.CmpCountries(), expected);
            // A failed update leaves the day alone, unlike the country lookup, which renews the
            // day of an older code. The stored list therefore still counts as out of date.
            EXPECT_EQ(Stored(CmpCountryList::PlayerPrefsKeyDate), cached ? "2026-12-28" : "<none>");
        }
    }
    EXPECT_TRUE(log.Contains("Using built-in CMP countries list"));
    EXPECT_TRUE(log.Contains("Using cached CMP countries list from the preference store: pl,se"));
}

TEST_F(CmpCountryListTest, GivesUpAfterSevenSecondsOfRealTime) {
    // With no answer scripted, the update ends only by its own limit. Nothing is stored either, so
    // the built-in list remains.
    Task<> update = list.UpdateCountries();
    StepSeconds(7.1f);
    ASSERT_TRUE(update.IsCompleted());
    EXPECT_TRUE(log.Contains("UpdateCountries: manual timeout"));
    EXPECT_EQ(device.http->PendingCount(), 0);
    EXPECT_EQ(list.CmpCountries(), CmpCountryList::BuiltInCmpCountries());
}

/// The lookups through the real web client, against a server on this machine that the addresses are routed to.
TEST_F(RegionTest, AskTheConfiguredServersOverTheWeb) {
    HttpTestServer server;
    server.On("/mycountry", {.body = R"({"country_code":"SE","city":"Malmo"})"});
    server.On("/cmpregions", {.body = "se,no\n"});
    Device::Install(std::make_unique<CurlHttpClient>([&](std::string_view url) -> std::optional<std::string> {
        const std::string_view path = url.substr(url.find('/', std::string_view("https://").size()));
        return server.Url(path);
    }));
    // Answers over a socket take real time, so each frame is followed by a sleep of 5 ms. The loop
    // stops after 400 frames, at least two seconds, so a missing answer fails the test and does
    // not hang it.
    const auto awaitReal = [&](const AnyTask& task) {
        for (int frame = 0; frame < 400 && !task.IsCompleted(); frame++) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(task.IsCompleted());
    };
    Task<std::string> code = RegionCode::Get();
    CmpCountryList list{ListUrl};
    Task<> update = list.UpdateCountries();
    // Both requests are already under way, and the frames stepped here move the list update on as
    // well.
    awaitReal(code);
    awaitReal(update);
    EXPECT_EQ(code.Result(), "se");
    EXPECT_EQ(list.CmpCountries(), (std::vector<std::string>{"se", "no"}));
    // One request each: the preferences start empty, so neither lookup could answer from a stored
    // value.
    EXPECT_EQ(server.RequestCount(), 2);
}

}  // namespace
