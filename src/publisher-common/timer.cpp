#include "publisher-common/timer.h"

namespace Corvane::Common {

Timer::Timer(Clock::duration duration, Now now) : _duration(duration), _now(std::move(now)) {
    Reset();
}

}  // namespace Corvane::Common
