/*
 * Declares the call that registers the race's types.
 */
#pragma once

namespace RaceEvent {

void RegisterTypes();

}
