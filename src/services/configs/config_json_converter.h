#pragma once

#include "services/configs/extended_json_converter.h"

namespace Velmora::Configs {

class IConfigProvider;

/// Stores a config as its id text and reads it back as the live config that the provider holds; an object written
/// out in full with a known "Id" updates that shared config in place. An id the provider does not know is logged and
/// reads as null.
class ConfigJsonConverter : public ExtendedJsonConverter {
public:
    void Inject(Injector& inject) override;

    bool Accepts(const Type& declared) const override;
    std::optional<std::string> IdOf(const Object& target) const override;
    Object* Find(std::string_view id, const Type& declared) const override;

    /// For use without the container.
    void SetProvider(IConfigProvider* provider) { _configProvider = provider; }

    BOOST_DESCRIBE_CLASS(ConfigJsonConverter, (ExtendedJsonConverter), (), (), ())

protected:
    /// Whether an unknown id is worth a line in the log.
    virtual bool ReportsMissing() const { return true; }

private:
    IConfigProvider* _configProvider = nullptr;
};

/// The same, without a word about ids it does not find: for data where a missing config is expected.
class RuntimeConfigJsonConverter final : public ConfigJsonConverter {
public:
    BOOST_DESCRIBE_CLASS(RuntimeConfigJsonConverter, (ConfigJsonConverter), (), (), ())

protected:
    bool ReportsMissing() const override { return false; }
};

}  // namespace Velmora::Configs
