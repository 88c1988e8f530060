// Makes templates and other assets from their JSON descriptions (docs/templates.md).
// Everything here throws DataError, naming the asset and the field, for a bad description.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/assets/asset.h"
#include "platform/serial/json.h"

namespace zambro {

class ObjectTemplate;

// The asset of a name that a description mentions; null when there is none.
using AssetResolver = std::function<AssetPtr<Asset>(const std::string& name)>;

// A description with a "type" makes an asset of that registered class; one without makes a template, whose
// root is named after the last part of `name` unless it has a name of its own.
AssetPtr<Asset> ReadAsset(std::string_view name, const Json& description, const AssetResolver& resolver = {});
AssetPtr<Asset> ParseAsset(std::string_view name, std::string_view json, const AssetResolver& resolver = {});
AssetPtr<ObjectTemplate> ParseTemplate(std::string_view name, std::string_view json,
                                       const AssetResolver& resolver = {});

}  // namespace zambro
