#pragma once

#include "engine/reflect/describe.h"
#include "services/configs/config.h"

namespace Velmora::SaveProgress {

/// How the device's save folder spreads its writes over frames.
class ProgressConfig final : public Velmora::Configs::TypedConfig {
public:
    /// The most files written after one frame.
    int BatchSize = 10;

    BOOST_DESCRIBE_CLASS(ProgressConfig, (Velmora::Configs::TypedConfig), (BatchSize), (), ())
};

}  // namespace Velmora::SaveProgress
