#pragma once

#include <string>
#include <typeinfo>

/// The class's name as the game writes it: namespaces and enclosing classes joined by dots, "Velmora.Time.Clock".
std::string DottedTypeName(const std::type_info& info);
