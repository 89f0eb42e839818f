#pragma once

#include "engine/scene/template.h"

/// The people of a level: who waits at the kerb and rides in the cab.
namespace people {

/// How many bodies the run shuffles; the first half are men.
inline constexpr int BodyCount = 22;

/// A passenger: a body chosen at its first frame from the run's shuffled line, a touch zone that the cab boards it
/// through, and the thanks and the angry panels that float over it.
Template Passenger();
/// One of the run's bodies, 0 to `BodyCount` - 1, with its animator.
Template Body(int index);
/// The investor's suit.
Template BusinessBody();
/// The bills that burst from a paying passenger.
Template MoneyBurst();
/// Makes the thanks phrases' emoji known to texts, as `<sprite=N>`; a passenger does it when it is built.
void RegisterThanksEmoji();

}  // namespace people
