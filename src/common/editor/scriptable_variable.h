#pragma once

#include <string>

#include "common/utility/serialization_callback_receiver.h"
#include "engine/core/object.h"
#include "engine/reflect/describe.h"

namespace Quorrel::Common {

/// A value asset: an authored initial value and a run-time value that starts from it whenever the asset is loaded,
/// so that changes made while playing are never saved. Only `InitialValue` is stored.
template <class T>
class ScriptableVariable : public Object, public ISerializationCallbackReceiver {
public:
    T InitialValue{};
    T RuntimeValue{};

    void OnBeforeSerialize() override {}
    void OnAfterDeserialize() override { RuntimeValue = InitialValue; }

    static void Annotate(ShapeNotes& notes) { notes.Member("RuntimeValue").NotSerialized(); }
    BOOST_DESCRIBE_CLASS(ScriptableVariable, (), (InitialValue, RuntimeValue), (), ())
};

class FloatVariable final : public ScriptableVariable<float> {
public:
    BOOST_DESCRIBE_CLASS(FloatVariable, (ScriptableVariable<float>), (), (), ())
};

class IntVariable final : public ScriptableVariable<int> {
public:
    /// A note for whoever authors the asset.
    std::string devNote;

    BOOST_DESCRIBE_CLASS(IntVariable, (ScriptableVariable<int>), (devNote), (), ())
};

class StringVariable final : public ScriptableVariable<std::string> {
public:
    BOOST_DESCRIBE_CLASS(StringVariable, (ScriptableVariable<std::string>), (), (), ())
};

}  // namespace Quorrel::Common
