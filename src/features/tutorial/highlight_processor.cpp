/*
 * Plays the scale highlight and ties its data to the processor class.
 */
#include "features/tutorial/highlight_processor.h"

#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

const Type& ScaleHighlightData::ProcessorType() const {
    return TypeOf<ScaleHighlightProcessor>();
}

void ScaleHighlightProcessor::Highlight(SceneObject& target, const ScaleHighlightData& data) {
    // Two yoyo loops go up and back: with the defaults, 0.3 seconds to 1.1 and 0.3 back.
    Tweens::Scale(target, Vec3(data.Scale), data.Duration).SetLoops(2, LoopType::Yoyo).SetEase(data.Ease);
}
