#pragma once

#include <type_traits>

namespace Corvane::Common::Templates {

/// Gives `T` one shared default instance, made on first use.
template <class T, class V = T>
class InstanceTemplate {
public:
    static V& Instance() {
        static_assert(std::is_base_of_v<V, T> || std::is_same_v<V, T>, "The instance must be a V");
        static T instance;
        return instance;
    }
};

}  // namespace Corvane::Common::Templates
