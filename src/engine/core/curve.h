#pragma once

#include <initializer_list>
#include <vector>

/// A designer's curve: straight lines between keys in rising time, level beyond both ends.
class Curve {
public:
    struct Key {
        float time, value;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : _keys(keys) {}

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    std::vector<Key> _keys;
};
