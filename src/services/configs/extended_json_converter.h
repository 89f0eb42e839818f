#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/json/json_options.h"
#include "engine/reflect/describe.h"

class Type;

namespace Velmora::Configs {

/// A container-bound plug-in of the JSON reader and writer: it stores links to objects of the classes it accepts as
/// id texts, and finds them again. Saved records and balance-table cells take every bound converter; where two accept
/// a class, the one with the lower `Order` (then the one bound first) serves it.
class ExtendedJsonConverter : public Object, public JsonReferences {
public:
    virtual int Order() const { return 0; }
    /// Whether links declared as `declared` are this converter's.
    virtual bool Accepts(const Type& declared) const = 0;

    BOOST_DESCRIBE_CLASS(ExtendedJsonConverter, (Object), (), (), ())
};

/// Bound converters put together for one serializer: links go to the first converter that accepts them.
class JsonConverters final : public JsonReferences {
public:
    /// Sorted by `Order`, stably; the converters must outlive this.
    explicit JsonConverters(std::vector<ExtendedJsonConverter*> converters);

    std::optional<std::string> IdOf(const Object& target) const override;
    Object* Find(std::string_view id, const Type& declared) const override;

    /// Options that store links through these converters and map "$Type" names as given.
    JsonOptions Options(std::map<std::string, const Type*, std::less<>> typeMappings = {}) const;

private:
    const ExtendedJsonConverter* For(const Type& declared) const;

    std::vector<ExtendedJsonConverter*> _converters;
};

}  // namespace Velmora::Configs
