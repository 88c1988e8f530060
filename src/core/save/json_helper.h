// Small conveniences for JSON files and for collections inside them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/serial/json.h"

namespace zambro {

class JsonHelper {
 public:
  // A list as an object, for writers that take only objects at the top.
  template <class T>
  struct Wrapper {
    static Wrapper FromJson(const Json& json) { return {json.at("items").get<std::vector<T>>()}; }
    Json ToJson() const { return {{"items", items}}; }

    std::vector<T> items;
  };

  // A map as two lists of one length, so that its keys need not be texts.
  template <class Key, class Value>
  struct Serialization {
    static Serialization FromJson(const Json& json) {
      Serialization read;
      for (size_t i = 0; i < json.at("keys").size(); ++i) {
        read.target[json["keys"].at(i).get<Key>()] = json.at("values").at(i).get<Value>();
      }
      return read;
    }

    Json ToJson() const {
      Json json{{"keys", Json::array()}, {"values", Json::array()}};
      for (const auto& [key, value] : target) {
        json["keys"].push_back(key);
        json["values"].push_back(value);
      }
      return json;
    }

    std::map<Key, Value> target;
  };

  // Nothing, with an error line, for a file that cannot be read or is no JSON.
  static std::optional<Json> Reader(const std::string& path);
};

class JsonHelperExtensions {
 public:
  // Indented by four blanks. Throws for a text that is no JSON.
  static std::string Prettify(std::string_view json);
};

}  // namespace zambro
