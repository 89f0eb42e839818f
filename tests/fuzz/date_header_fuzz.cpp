// The "Date" header of a web answer, which the game clock trusts: both readers take any text, and a date they accept
// is one the clock can hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/exceptions.h"
#include "services/time/time_online.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view header(reinterpret_cast<const char*>(data), size);
    if (auto date = Velmora::Time::TimeOnline::ParseDate(header))
        if (date->Year() < 1 || date->Year() > 9999) std::abort();
    try {
        const DateTime date = DateTime::ParseHttpDate(header);
        if (date.Year() < 1 || date.Year() > 9999) std::abort();
    } catch (const Exception&) {
        // Refusing a header that is not a date is its answer.
    }
    return 0;
}
