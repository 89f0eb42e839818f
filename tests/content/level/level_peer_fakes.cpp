// The level's scenes run here on the same stand-ins as the level's own tests.
#include "gameplay/level/level_peer_fakes.cpp"  // NOLINT(bugprone-suspicious-include)
