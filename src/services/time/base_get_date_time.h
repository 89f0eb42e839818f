#pragma once

#include <functional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/object.h"

namespace Velmora::Time {

/// One place the game clock can learn the time from. It is asked once a run and answers through one of the two
/// callbacks, now or in a later frame.
class BaseGetDateTime : public Object {
public:
    explicit BaseGetDateTime(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    /// Valid once the success callback has been called.
    ::DateTime DateTime() const { return _dateTime; }

    std::function<void()> OnSuccessTimeUpdate;
    std::function<void()> OnFailTimeUpdate;

    /// Whether its answer can be trusted over the device's date setting.
    virtual bool IsReliable() const { return false; }
    virtual void TryUpdateDateTime() = 0;
    /// The state to keep for the next run, taken when the clock shows `dateTime`; empty for none.
    virtual std::string GetDataForSave(::DateTime /*dateTime*/) { return {}; }
    /// The state kept last run; empty when there was none.
    virtual void SetDataForSave(const std::string& /*rawData*/) {}

protected:
    void Succeed(::DateTime dateTime);
    void Fail();

private:
    std::string _name;
    ::DateTime _dateTime;
};

}  // namespace Velmora::Time
