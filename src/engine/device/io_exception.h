#pragma once

#include "engine/core/exceptions.h"

/// A file could not be read, written, renamed or removed. The message names the file and what the system said.
struct IOException : Exception {
    using Exception::Exception;
};
