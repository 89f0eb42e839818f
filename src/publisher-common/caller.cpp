/*
 * Yields this source file's own path, because the default source_location is evaluated at the call
 * below.
 */
#include "publisher-common/caller.h"

#include <filesystem>

namespace Corvane::Common {

std::string Caller::File() {
    return CallerFilePath();
}

std::string Caller::Directory() {
    return std::filesystem::path(File()).parent_path().generic_string();
}

}  // namespace Corvane::Common
