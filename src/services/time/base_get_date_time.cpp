/*
 * Stores a source's time before calling back, so the listener can already read it; unset callbacks
 * are skipped.
 */
#include "services/time/base_get_date_time.h"

namespace Velmora::Time {

void BaseGetDateTime::Succeed(::DateTime dateTime) {
    _dateTime = dateTime;
    if (OnSuccessTimeUpdate) OnSuccessTimeUpdate();
}

void BaseGetDateTime::Fail() {
    if (OnFailTimeUpdate) OnFailTimeUpdate();
}

}  // namespace Velmora::Time
