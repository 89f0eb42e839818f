#include "engine/core/object.h"

#include <atomic>

#include "engine/reflect/type.h"

int NextInstanceId() {
    static std::atomic<int> last = 0;
    return ++last;
}

Object::~Object() {
    ExpireRefs();
    detail::Release(_liveness);
}

const Type& Object::GetType() const {
    return Type::Of(typeid(*this));
}

void Object::ExpireRefs() {
    // The object keeps one hold on its liveness until it is gone, so that a `Ref` made while it is being destroyed is
    // stale from the start.
    if (!_liveness)
        _liveness = new detail::Liveness{_id, 1, false};
    else
        _liveness->alive = false;
}

detail::Liveness* Object::Hold() const {
    if (!_liveness) _liveness = new detail::Liveness{_id, 1, true};
    _liveness->holders++;
    return _liveness;
}
