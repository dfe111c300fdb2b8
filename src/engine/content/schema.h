#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/content/codec.h"

// Declares what templates may say about a component. It goes in the component's .cpp file:
//
//   COMPONENT(CoinMove) {
//     INHERITS(AbilityParent);  // Takes over the fields and handlers of a declared base.
//     FIELDS(mAddMoney, mSprite);
//     HANDLERS(Click, EnableItem);
//   }
#define COMPONENT(Type)                                                                         \
  template <class Self>                                                                         \
  static void Describe##Type(Schema& schema);                                                   \
  static const Schema kSchemaOf##Type(#Type, std::type_identity<Type>(), Describe##Type<Type>); \
  template <class Self>                                                                         \
  static void Describe##Type([[maybe_unused]] Schema& schema)

#define INHERITS(Base) schema.Inherit<Self, Base>()
#define FIELDS(...) REDOUBT_EACH(REDOUBT_FIELD, __VA_ARGS__)
#define HANDLERS(...) REDOUBT_EACH(REDOUBT_HANDLER, __VA_ARGS__)

#define REDOUBT_FIELD(name)              \
  schema.AddField<decltype(Self::name)>( \
      #name, [](Component& self) -> void* { return &static_cast<Self&>(self).name; });
#define REDOUBT_HANDLER(name) \
  schema.AddHandler(#name, [](Component& self) { static_cast<Self&>(self).name(); });

// Applies a macro to each of up to 64 arguments.
#define REDOUBT_EACH(macro, ...) REDOUBT_RESCAN64(REDOUBT_EACH_STEP(macro, __VA_ARGS__))
#define REDOUBT_EACH_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(REDOUBT_EACH_AGAIN REDOUBT_PARENS(macro, __VA_ARGS__))
#define REDOUBT_EACH_AGAIN() REDOUBT_EACH_STEP
#define REDOUBT_PARENS ()
#define REDOUBT_RESCAN64(...) \
  REDOUBT_RESCAN16(REDOUBT_RESCAN16(REDOUBT_RESCAN16(REDOUBT_RESCAN16(__VA_ARGS__))))
#define REDOUBT_RESCAN16(...) \
  REDOUBT_RESCAN4(REDOUBT_RESCAN4(REDOUBT_RESCAN4(REDOUBT_RESCAN4(__VA_ARGS__))))
#define REDOUBT_RESCAN4(...) \
  REDOUBT_RESCAN(REDOUBT_RESCAN(REDOUBT_RESCAN(REDOUBT_RESCAN(__VA_ARGS__))))
#define REDOUBT_RESCAN(...) __VA_ARGS__

namespace redoubt {

// One kind of component as templates see it: its name, designer fields and bindable handlers.
class Schema {
 public:
  using Handler = void (*)(Component&);

  struct Field {
    std::string_view name;
    void* (*in)(Component&);
    Setter (*parse)(const Value&);
    void (*copy)(const void* from, void* to, const CloneMap&);
  };

  template <class T>
  Schema(std::string_view name, std::type_identity<T>, void (*describe)(Schema&)) : name_(name) {
    if constexpr (std::is_default_constructible_v<T>)
      make_ = []() -> Component* { return new T(); };
    describe(*this);
    Register(typeid(T));
  }

  static const Schema* Named(std::string_view name);
  static const Schema* Of(const std::type_info& type);

  std::string_view name() const { return name_; }
  // Nothing for a base that only lends its fields.
  std::unique_ptr<Component> Make() const;
  const Schema* base() const;
  const std::vector<Field>& ownFields() const { return fields_; }
  // These look in the bases too.
  const Field* FindField(std::string_view name) const;
  Handler FindHandler(std::string_view name) const;

  template <class Self, class Base>
  requires std::is_base_of_v<Base, Self>
  void Inherit() { base_ = &typeid(Base); }
  template <class T>
  void AddField(std::string_view name, void* (*in)(Component&)) {
    AddField({name, in, Codec<T>::Parse, [](const void* from, void* to, const CloneMap& map) {
                Codec<T>::Copy(*static_cast<const T*>(from), *static_cast<T*>(to), map);
              }});
  }
  void AddHandler(std::string_view name, Handler handler);

 private:
  void AddField(const Field& field);
  void Register(const std::type_info& type);

  std::string_view name_;
  Component* (*make_)() = nullptr;
  const std::type_info* base_ = nullptr;
  std::vector<Field> fields_;
  std::vector<std::pair<std::string_view, Handler>> handlers_;
};

}  // namespace redoubt
