/*
 * Makes assets from JSON: a description with a "type" becomes an object of that class, and one
 * without becomes a template built by TemplateReader. Fields are read through a DataNode, with a
 * Context to find the objects and assets that they name. An asset described in place leads back
 * into ReadAsset, so descriptions can nest. Errors pass through At, which puts the place in front
 * of the message at each level.
 */
#include "platform/assets/asset_reader.h"

#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/assets/object_template.h"
#include "platform/scene/layers.h"
#include "platform/serial/fields.h"

namespace zambro {
namespace {

// A limit for the parser, since Build and ReadAsset call themselves for nested descriptions.
constexpr int kMaxNesting = 128;
constexpr std::string_view kTypeKey = "type";

// Runs `action`, putting `place` before the text of whatever it throws.
template <class Action>
auto At(std::string_view place, const Action& action) {
  // Nested calls add up from the outside in, as in "asset 'a': object 'b': there is no type 'c'".
  try {
    return action();
  } catch (const std::exception& error) {
    throw DataError(fmt::format("{}: {}", place, error.what()));
  }
}

const TypeInfo& TypeNamed(std::string_view name) {
  const TypeInfo* type = types::Find(name);
  if (type == nullptr) throw DataError(fmt::format("there is no type '{}'", name));
  return *type;
}

const TypeInfo& TypeOf(const Json& description) {
  const auto name = description.find(kTypeKey);
  if (name == description.end() || !name->is_string()) throw DataError("'type' is missing");
  return TypeNamed(name->get_ref<const std::string&>());
}

// Resolves paths from one object of a template; an asset of another kind has no such object.
class Context final : public DataContext {
 public:
  // The resolver is kept by reference and must outlive the context. Without an origin, FindObject
  // throws for every reference.
  explicit Context(const AssetResolver& resolver, Ref<SceneObject> origin = nullptr)
      : mResolver(resolver), mOrigin(origin) {}

  // The reference is a path, with a class after a colon if need be. "arm" gives the object itself
  // where `type` admits a scene object, and otherwise its component of that type. "arm:T" gives
  // the component T, which must also be a `type`.
  Ref<Object> FindObject(std::string_view reference, const TypeInfo& type) const override {
    const size_t colon = reference.find(':');
    const Ref<SceneObject> object = Follow(reference.substr(0, colon));
    if (!object) throw DataError(fmt::format("there is no object at '{}'", reference));
    if (colon == std::string_view::npos && SceneObject::StaticType().IsA(type)) return object;

    const TypeInfo& wanted = colon == std::string_view::npos ? type : TypeNamed(reference.substr(colon + 1));
    const Ref<Component> component = object->GetComponent(wanted);
    if (!component || !component->Type().IsA(type)) {
      throw DataError(fmt::format("there is no {} at '{}'", type.name, reference));
    }
    return component;
  }

  AssetPtr<Asset> FindAsset(const Json& nameOrDescription) const override {
    if (nameOrDescription.is_object()) {
      // The origin is not handed on, so an asset described in place cannot refer to objects of the
      // template around it.
      return ReadAsset(nameOrDescription.value("name", "inline"), nameOrDescription, mResolver);
    }
    const std::string& reference = DataNode(nameOrDescription, *this).AsText();
    const size_t hash = reference.find('#');
    // An empty resolver finds nothing, which ends in the error below.
    AssetPtr<Asset> asset = mResolver ? mResolver(reference.substr(0, hash)) : nullptr;
    if (asset && hash != std::string::npos)
      asset = asset->FindPart(std::string_view(reference).substr(hash + 1));
    if (!asset) throw DataError(fmt::format("there is no asset '{}'", reference));
    return asset;
  }

 private:
  Ref<SceneObject> Follow(std::string_view path) const {
    Ref<SceneObject> start = mOrigin;
    if (!start || path == ".") return start;
    // A leading slash means the top of the tree: "/a/b" climbs to the root and looks for "a/b"
    // from there.
    if (path.starts_with('/')) {
      while (start->Parent()) start = start->Parent();
      path.remove_prefix(1);
    }
    return start->Find(path);
  }

  const AssetResolver& mResolver;
  Ref<SceneObject> mOrigin;
};

// Builds the whole tree before it reads any component's fields, since those may refer to any part of it.
class TemplateReader {
 public:
  explicit TemplateReader(const AssetResolver& resolver) : mResolver(resolver) {}

  AssetPtr<ObjectTemplate> Read(std::string_view name, const Json& description) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0: "ui/menu" becomes "menu", and
    // "menu" stays whole.
    std::unique_ptr<SceneObject> root =
        SceneObject::CreateDormant(std::string(name.substr(name.rfind('/') + 1)));
    Build(*root, description);
    for (const PendingFields& pending : mPending) {
      Component& component = *pending.component;
      At(fmt::format("object '{}', {}", component.Owner().Path(), component.Type().name), [&] {
        DataNode(*pending.description, Context(mResolver, component.Owner()))
            .ReadFields([&component](FieldVisitor& field) { component.VisitFields(field); }, kTypeKey);
      });
    }
    return MakeAsset<ObjectTemplate>(std::move(root));
  }

 private:
  // The description points into the caller's JSON, which must stay unchanged until Read is done.
  struct PendingFields {
    Ref<Component> component;
    const Json* description;
  };

  static const Json& ListOf(const Json& description, std::string_view key) {
    // Static, because the list is returned by reference. A missing list and an empty record both
    // count as an empty list.
    static const Json kNone = Json::array();
    const auto list = description.find(key);
    if (list == description.end() || (list->is_object() && list->empty())) return kNone;
    if (!list->is_array()) throw DataError(fmt::format("'{}' is not a list", key));
    return *list;
  }

  void Build(SceneObject& object, const Json& description) {
    const Json* children = nullptr;
    const auto name = description.find("name");
    // Set before anything else is read, so that the path in error messages has the name.
    if (name != description.end() && name->is_string()) object.SetName(name->get<std::string>());
    At(fmt::format("object '{}'", object.Path()), [&] {
      ReadOwnSettings(object, description);
      for (const Json& component : ListOf(description, "components")) {
        mPending.push_back({object.AddComponent(TypeOf(component)), &component});
      }
      children = &ListOf(description, "children");
    });
    // Outside At, since each child puts its own path before its errors and the parent's would only
    // be added to it.
    for (const Json& child : *children) {
      const Ref<SceneObject> made = SceneObject::Create("", object);
      // Set before the child is built, so that a layer in its own description replaces the
      // inherited one.
      made->SetLayer(object.Layer());
      Build(*made, child);
    }
  }

  void ReadOwnSettings(SceneObject& object, const Json& description) const {
    // An empty list passes for an empty record.
    if (!description.is_object() && description != Json::array()) throw DataError("expected a record");
    Json own = Json::object();
    for (const auto& member : description.items()) {
      // Build reads these two lists itself, so the copy holds only the object's own settings.
      if (member.key() != "components" && member.key() != "children") own[member.key()] = member.value();
    }

    std::string name;
    std::string tag;
    // Optional, to tell a layer that was not given from one that was: without it the object keeps
    // the layer it has.
    std::optional<std::string> layer;
    bool active = true;
    Vec3 position(0.f);
    Vec3 rotation(0.f);
    Vec3 scale(1.f);
    DataNode(own, Context(mResolver)).ReadFields([&](FieldVisitor& field) {
      field("name", name);
      field("tag", tag);
      field("layer", layer);
      field("active", active);
      field("position", position);
      field("rotation", rotation);
      field("scale", scale);
    });

    object.SetTag(tag);
    if (layer) object.SetLayer(layers::FromName(*layer));
    object.SetActive(active);
    object.GetTransform().SetLocalPosition(position);
    object.GetTransform().SetLocalEulerAngles(rotation);
    object.GetTransform().SetLocalScale(scale);
  }

  const AssetResolver& mResolver;
  std::vector<PendingFields> mPending;
};

AssetPtr<Asset> ReadDataAsset(std::string name, const Json& description, const AssetResolver& resolver) {
  AssetPtr<Asset> asset = std::shared_ptr<Asset>(TypeOf(description).Create<Asset>());
  const auto visit = [&](FieldVisitor& field) {
    field("name", name);
    asset->VisitFields(field);
  };
  DataNode(description, Context(resolver)).ReadFields(visit, kTypeKey);
  asset->SetName(std::move(name));
  // Comes last because it judges the fields together. What it throws gets the asset's name from
  // the At in ReadAsset.
  asset->OnFieldsRead();
  return asset;
}

}  // namespace

AssetPtr<Asset> ReadAsset(std::string_view name, const Json& description, const AssetResolver& resolver) {
  // The return type is spelled out because the branches return handles of different types.
  return At(fmt::format("asset '{}'", name), [&]() -> AssetPtr<Asset> {
    // False for JSON that is not a record as well, which TemplateReader then refuses unless it is
    // an empty list.
    if (description.contains(kTypeKey)) {
      return ReadDataAsset(std::string(name.substr(name.rfind('/') + 1)), description, resolver);
    }
    const AssetPtr<ObjectTemplate> made = TemplateReader(resolver).Read(name, description);
    // The description may have renamed the root, and the asset takes the name that the root ended
    // up with.
    made->SetName(made->Root().Name());
    return made;
  });
}

AssetPtr<Asset> ParseAsset(std::string_view name, std::string_view json, const AssetResolver& resolver) {
  // Only the parsing is wrapped here. ReadAsset adds the asset's name to its own errors, and a
  // second At would repeat it.
  const Json description = At(fmt::format("asset '{}'", name), [&] { return ParseJson(json, kMaxNesting); });
  return ReadAsset(name, description, resolver);
}

AssetPtr<ObjectTemplate> ParseTemplate(std::string_view name, std::string_view json,
                                       const AssetResolver& resolver) {
  // The cast gives null for an asset of another class, as when the description has a "type".
  AssetPtr<ObjectTemplate> made = AssetCast<ObjectTemplate>(ParseAsset(name, json, resolver));
  if (!made) throw DataError(fmt::format("asset '{}': not an object template", name));
  return made;
}

}  // namespace zambro
