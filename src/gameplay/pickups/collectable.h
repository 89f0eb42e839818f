#pragma once

/// Something the car picks up by driving through it: bills and keys.
class ICollectable {
public:
    virtual ~ICollectable() = default;

    virtual void Collect() = 0;
};
