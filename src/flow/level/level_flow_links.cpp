#include "flow/level/level_flow_links.h"

LevelFlowLinks& FlowLinks() {
    static LevelFlowLinks links;
    return links;
}
