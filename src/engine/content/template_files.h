#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace redoubt {

using Json = nlohmann::ordered_json;

// What is wrong with a template, with the file and the place.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The JSON of the templates and scenes, each parsed once, with all that it extends merged in.
class TemplateFiles {
 public:
  // "Prefabs/Mine/Mine"; none if there is no such file. Throws ContentError.
  const Json* Load(const std::string& path);

 private:
  void Expand(Json& object, const std::string& place);

  std::map<std::string, Json> merged_;  // Null while a file is being expanded.
};

}  // namespace redoubt
