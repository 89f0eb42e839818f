#include "services/online-tables/online_config_link_builder.h"

#include "services/app/web_addresses.h"

namespace OnlineConfigLinkBuilder {

std::string BuildTableLink(std::string_view tableKey, std::string_view sheetKey) {
    static const std::string service = WebAddresses::Load().SpreadsheetServiceUrl;
    return service + "/spreadsheets/d/" + std::string(tableKey) + "/export?format=csv&gid=" + std::string(sheetKey);
}

}  // namespace OnlineConfigLinkBuilder
