#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/blueprint.h"
#include "engine/content/template_files.h"

namespace redoubt {

// Checks a template's JSON and makes a Blueprint of it. Throws ContentError.
class BlueprintReader {
 public:
  static Blueprint Read(const Json& json, const std::string& path);

  // The object that a path leads to from another; `where` takes the blame if there is none.
  int Resolve(int from, std::string_view path, const Value& where) const;
  // The place of an object's first component that `accepts`, or -1.
  int FindComponent(int node, bool (*accepts)(const Component&)) const;
  // The same for a component that is of a kind, or inherits it.
  int FindComponent(int node, const Schema& kind) const;
  const Schema& SchemaAt(Address address) const;

  [[noreturn]] void Fail(int node, std::string_view place, std::string_view problem) const;

 private:
  // What reading needs to know of a node besides.
  struct Outline {
    std::vector<int> children;
    int end = 0;  // The number after its last descendant.
    std::string extends;
    std::vector<std::unique_ptr<Component>> samples;
    std::vector<Value> fields;  // One JSON object for each component.
  };

  explicit BlueprintReader(const std::string& path) : path_(path) {}

  void ReadNode(const Json& json, std::string name, int parent);
  void ReadProperty(int node, const std::string& key, const Value& value);
  void ReadComponents(int node, const Value& components);
  void ReadFields(Blueprint::Part& part, const Value& fields) const;
  int Child(int node, std::string_view name) const;
  int Nearest(int from, std::string_view name, const Value& where) const;

  std::string path_;
  Blueprint blueprint_;
  std::vector<Outline> outlines_;
};

}  // namespace redoubt
