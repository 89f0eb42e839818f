/*
 * Turns a rarity into lower-case text: `Epic` gives "epic", and a value outside the enum gives
 * "none".
 */
#include "collection/merge/type_rarity.h"

#include <cctype>

#include <boost/describe/enum_to_string.hpp>

namespace Data::Items {

std::string RarityText(TypeRarity rarity) {
    std::string text = boost::describe::enum_to_string(rarity, "none");
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace Data::Items
