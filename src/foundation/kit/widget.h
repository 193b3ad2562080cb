#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "foundation/sound/sound_trigger.h"

namespace kit {

namespace ui = engine::ui;
namespace Anchor = engine::ui::Anchor;
using engine::Color, engine::Object, engine::Ref, engine::Vec2;

/// What every function of the kit returns: the rectangle of the new piece, and the component that the game talks to.
/// A builder places it in a chain of calls, then keeps it with `auto`, uses it as a parent, or assigns it to a Ref of
/// the component, the rectangle or the object. It is for builders only: never keep one beyond the frame.
///
///     dialog.goldTxt = kit::Counter(body, "Gold", "ui/coin").At(Anchor::TopRight, {-24, -24});
template <class T>
class Widget {
 public:
  Widget(ui::RectTransform& rect, T& part) : rect(&rect), part(&part) {}

  // Placing, as RectTransform does it. Without a size the piece keeps the one that it has.
  Widget At(Vec2 anchor, Vec2 offset = {}) const { return At(anchor, offset, rect->Size()); }
  Widget At(Vec2 anchor, Vec2 offset, Vec2 size) const { return rect->At(anchor, offset, size), *this; }
  Widget CenterAt(Vec2 anchor, Vec2 offset = {}) const { return CenterAt(anchor, offset, rect->Size()); }
  Widget CenterAt(Vec2 anchor, Vec2 offset, Vec2 size) const { return rect->CenterAt(anchor, offset, size), *this; }
  Widget Stretch(ui::Insets margins = {}) const { return rect->Stretch(margins), *this; }
  Widget AlongTop(float height, float inset = 0, float sides = 0) const {
    return rect->AlongTop(height, inset, sides), *this;
  }
  Widget AlongBottom(float height, float inset = 0, float sides = 0) const {
    return rect->AlongBottom(height, inset, sides), *this;
  }
  Widget AlongLeft(float width, float inset = 0, float sides = 0) const {
    return rect->AlongLeft(width, inset, sides), *this;
  }
  Widget AlongRight(float width, float inset = 0, float sides = 0) const {
    return rect->AlongRight(width, inset, sides), *this;
  }
  Widget Sized(Vec2 size) const { return rect->SetSize(size), *this; }
  Widget Wide(float width) const { return rect->SetWidth(width), *this; }
  Widget High(float height) const { return rect->SetHeight(height), *this; }
  /// As wide, or as high, as its text or its children.
  Widget FitWidth() const { return ui::FitWidth(*rect), *this; }
  Widget FitHeight() const { return ui::FitHeight(*rect), *this; }
  /// In a row or column: takes that share of the spare room.
  Widget Flexible(float share = 1.f) const { return Add<ui::LayoutElement>(share), *this; }
  /// In a row, column or grid: stays where it is put.
  Widget Floating() const { return Add<ui::LayoutElement>().Ignore(), *this; }
  Widget Hidden() const { return rect->Hidden(), *this; }

  // For the kinds of component that have these.
  Widget Align(Vec2 alignment) const { return part->Align(alignment), *this; }
  Widget Pad(ui::Insets padding) const { return part->Pad(padding), *this; }
  Widget Tint(Color color) const { return part->SetColor(color), *this; }
  Widget OnClick(auto&& owner, auto function) const { return part->OnClick(owner, std::move(function)), *this; }
  Widget OnChange(auto&& owner, auto function) const { return part->OnChange(owner, std::move(function)), *this; }
  /// A button's sound, in place of the plain click.
  Widget Sound(game::SoundDefine sound) const { return game::SoundTrigger::OnClick(*rect, sound), *this; }

  /// The named parts inside the piece. They throw when it has none of that name.
  ui::Text& Text(std::string_view name = "Label") const { return *Child(name).template Get<ui::Text>(); }
  ui::Image& Image(std::string_view name = "Icon") const { return *Child(name).template Get<ui::Image>(); }
  Object& Child(std::string_view name) const { return *GetObject().FindChild(name); }

  template <class C, class... Args>
  C& Add(Args&&... args) const {
    return rect->Add<C>(std::forward<Args>(args)...);
  }
  ui::RectTransform& GetRect() const { return *rect; }
  Object& GetObject() const { return rect->GetObject(); }
  T* operator->() const { return part; }
  T& operator*() const { return *part; }

  operator Object&() const { return GetObject(); }
  template <class U>
    requires std::derived_from<T, U> || std::same_as<U, ui::RectTransform> || std::same_as<U, Object>
  operator Ref<U>() const {
    if constexpr (std::derived_from<T, U>) {
      return part;
    } else if constexpr (std::same_as<U, Object>) {
      return GetObject();
    } else {
      return rect;
    }
  }

 private:
  ui::RectTransform* rect;
  T* part;
};

/// An empty rectangle, to group or place things by. It covers its parent until it is placed.
inline Widget<ui::RectTransform> Box(Object& parent, std::string name) {
  ui::RectTransform& rect = ui::AddRect(parent, std::move(name)).Stretch();
  return {rect, rect};
}

/// A new rectangle of that size, in the middle of its parent, with a T on it.
template <class T, class... Args>
Widget<T> Make(Object& parent, std::string name, Vec2 size, Args&&... args) {
  ui::RectTransform& rect = ui::AddRect(parent, std::move(name)).Centered(size);
  return {rect, rect.Add<T>(std::forward<Args>(args)...)};
}

}  // namespace kit
