#pragma once

// The start-up contract is declared with the shared building blocks, which need it first.
#include "common/initialization/initializable_async.h"
