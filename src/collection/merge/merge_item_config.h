#pragma once

#include <string>

#include "collection/merge/type_rarity.h"
#include "engine/reflect/describe.h"

class Sprite;

namespace Data::Items {

/// What the merge board needs of an item kind besides its inventory side: every merge item's configuration is an
/// inventory item configuration that also implements this. Two items merge into the configuration of the same class
/// whose `Level` is one higher.
class IMergeItemConfig {
public:
    virtual ~IMergeItemConfig() = default;

    /// The merge identifier: analytics, hint groups and the cheat lookup name a kind by it.
    virtual const std::string& ItemId() const = 0;
    /// The kind's type name in the analytics.
    virtual const std::string& AnalyticKey() const = 0;
    /// 1 for the lowest.
    virtual int Level() const = 0;
    /// The picture on the board; null while it is not registered.
    virtual Sprite* Icon() const = 0;
    virtual TypeRarity Rarity() const = 0;
};
BOOST_DESCRIBE_STRUCT(IMergeItemConfig, (), ())

}  // namespace Data::Items
