#include "engine/device/application.h"

#include <cctype>

bool IsPlainVersion(std::string_view version) {
    int numbers = 0;
    size_t digits = 0;
    for (char c : version) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits++;
        } else if (c == '.' && digits > 0 && numbers < 2) {
            numbers++;
            digits = 0;
        } else {
            return false;
        }
        // Each number must fit an int where saves read it.
        if (digits > 9) return false;
    }
    return numbers == 2 && digits > 0;
}
