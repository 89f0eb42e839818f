#pragma once

#include "engine/core/object.h"
#include "features/tutorial/highlight_data.h"

class SceneObject;

/// Plays one kind of highlight on an element.
class IHighlightProcessor {
public:
    virtual ~IHighlightProcessor() = default;
    virtual void Highlight(SceneObject& target, const HighlightData& data) = 0;
};

/// A processor of one kind of data; data of any other kind is ignored.
template <class TData>
class HighlightProcessor : public Object, public IHighlightProcessor {
public:
    void Highlight(SceneObject& target, const HighlightData& data) final {
        if (const auto* typed = dynamic_cast<const TData*>(&data)) Highlight(target, *typed);
    }

protected:
    virtual void Highlight(SceneObject& target, const TData& data) = 0;
};

/// Swells the element and brings it back to the scale it had: there and back once.
class ScaleHighlightProcessor final : public HighlightProcessor<ScaleHighlightData> {
public:
    using HighlightProcessor<ScaleHighlightData>::Highlight;

protected:
    void Highlight(SceneObject& target, const ScaleHighlightData& data) override;
};
