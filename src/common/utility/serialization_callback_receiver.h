#pragma once

/// A value that keeps a second, storable form of itself: it fills that form just before it is written and rebuilds
/// itself from it just after it is read. Whoever writes or reads such a value through a store that only knows the
/// second form calls the two hooks.
class ISerializationCallbackReceiver {
public:
    virtual ~ISerializationCallbackReceiver() = default;
    virtual void OnBeforeSerialize() = 0;
    virtual void OnAfterDeserialize() = 0;
};
