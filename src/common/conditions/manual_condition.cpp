/*
 * Answers with the flag stored in the data and passes the data's change event on to listeners.
 */
#include "common/conditions/manual_condition.h"

#include "common/events/observable_extensions.h"
#include "common/tables/parse_field.h"

namespace Velmora::Conditions {

void ManualConditionData::Annotate(ShapeNotes& notes) {
    notes.Member("IsMet").Add(ParseField("ConditionIsMet"));
}

bool ManualConditionProcessor::IsMet(Blackboard::Blackboard* /*context*/) {
    // Needs `Setup` with data first.
    return Data->IsMet;
}

void ManualConditionProcessor::AddListener(std::function<void(bool)> action, IGroupedDisposable& disposable) {
    // The flag is read when the event fires, so a listener hears the value of that moment; setting
    // `IsMet` alone notifies nobody.
    DisposableActions::AddTo(DisposableActions::AddListener(
                                 Data->StateChanged(), [this, action = std::move(action)] { action(IsMet(nullptr)); }),
                             disposable);
}

}  // namespace Velmora::Conditions
