#include "gameplay/people/peer_stand_ins.h"
