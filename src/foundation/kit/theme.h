#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/text_style.h"

namespace kit {

inline constexpr float kMargin = 48.f;  // from the edges of the screen
inline constexpr float kGap = 24.f;     // between neighbours

inline constexpr auto kInk = engine::Color::Hex(0x17365c);      // type on panels
inline constexpr auto kSoftInk = engine::Color::Hex(0x5d7391);  // captions and hints on panels
inline constexpr auto kGold = engine::Color::Hex(0xffd84a);     // for outlined type
inline constexpr auto kGood = engine::Color::Hex(0x2e9e44);
inline constexpr auto kBad = engine::Color::Hex(0xe8453c);
inline constexpr auto kDim = engine::Color::Hex(0x04142b, 0.72f);

/// Back to front. The lobby's top bar moves between View -1 and Dialog 1000.
inline constexpr engine::Sorting kScreenSorting{engine::SortingLayer::View, -10};
inline constexpr engine::Sorting kPanelSorting{engine::SortingLayer::Dialog, 0};  // a level's pause and result panels
inline constexpr engine::Sorting kDialogSorting{engine::SortingLayer::Dialog, 100};
inline constexpr engine::Sorting kOverallSorting{engine::SortingLayer::Dialog, 2000};  // loading, toasts

/// Green goes on, orange spends gold, blue shows an ad, red closes.
enum class Hue { Green, Orange, Blue, Red, Grey, Purple };

/// Navy type, for panels and cards.
constexpr engine::ui::TextStyle Ink(float size = 42.f, engine::Color color = kInk) {
  return {.size = size, .color = color};
}

/// White type with a dark outline, for pictures, water and buttons.
constexpr engine::ui::TextStyle Outlined(float size = 48.f, engine::Color color = {}) {
  return {.size = size, .color = color, .outline = 0.1f, .shadow = {0.f, -0.05f}};
}

}  // namespace kit
