/*
 * Declares the one call that registers the free pass's types.
 */
#pragma once

namespace FreePass {

void RegisterTypes();

}
