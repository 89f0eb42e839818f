#pragma once

#include "engine/reflect/describe.h"
#include "engine/tween/ease.h"
#include "services/configs/config.h"

class Type;

BOOST_DESCRIBE_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuint, OutQuint,
                    InOutQuint, InSine, OutSine, InOutSine, InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack,
                    Flash)

/// How a tutorial draws the eye to an element; it names the class of the processor that plays it.
class HighlightData : public Velmora::Configs::Config {
public:
    ~HighlightData() override = 0;
    virtual const Type& ProcessorType() const = 0;

    BOOST_DESCRIBE_CLASS(HighlightData, (Velmora::Configs::Config), (), (), ())
};
inline HighlightData::~HighlightData() = default;

/// The element swells to `Scale` over `Duration` seconds and shrinks back.
class ScaleHighlightData final : public HighlightData {
public:
    float Scale = 1.1f;
    float Duration = 0.3f;
    ::Ease Ease = ::Ease::InOutSine;

    const Type& ProcessorType() const override;

    BOOST_DESCRIBE_CLASS(ScaleHighlightData, (HighlightData), (Scale, Duration, Ease), (), ())
};

/// The highlight that tutorials use unless they name their own.
class HighlightConfig final : public Velmora::Configs::TypedConfig {
public:
    ScaleHighlightData* DefaultScaleHighlightData = nullptr;

    BOOST_DESCRIBE_CLASS(HighlightConfig, (Velmora::Configs::TypedConfig), (DefaultScaleHighlightData), (), ())
};
