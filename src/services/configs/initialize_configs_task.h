#pragma once

#include <memory>
#include <vector>

#include "services/configs/config_asset_factory.h"
#include "services/configs/extended_json_converter.h"
#include "services/configs/type_mappings.h"
#include "services/initialization/initialization_task.h"

class Container;

namespace Velmora::Configs {

/// The start-up entry that binds the configuration services and loads the configs. The objects it lists only name
/// classes: the container makes its own single instance of each. A start-up list whose composition root binds the
/// provider already uses a plain service entry instead, or the provider is bound twice.
class InitializeConfigsTask final : public InitializationTask {
public:
    std::string Name() const override { return "Initialize configs"; }
    void Inject(Injector& inject) override;
    /// `ITypeMappings`, each factory and each converter under their classes, then `ConfigProvider`.
    void Bind() override;
    Task<> Execute() override;

    std::unique_ptr<ITypeMappings> TypeMappings;
    std::vector<std::unique_ptr<IConfigAssetFactory>> AssetFactories;
    std::vector<std::unique_ptr<ExtendedJsonConverter>> JsonConverters;

    BOOST_DESCRIBE_CLASS(InitializeConfigsTask, (InitializationTask), (TypeMappings, AssetFactories, JsonConverters),
                         (), ())

private:
    Container* _container = nullptr;
};

}  // namespace Velmora::Configs
