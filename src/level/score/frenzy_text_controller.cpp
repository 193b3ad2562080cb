/*
 * Keeps a step for each letter of a word, and derives the frenzy level from the lowest of them.
 * LevelUpStep raises one letter and notes its index in `curFrenzy`; after a hold, OnUpdate calls
 * LevelDownStep, which takes the raises back, latest first. Changes of step are followed by
 * ShowWord for the colours and SetLevel, which tells the interface. OnStart must split the word
 * before letters can be raised.
 */
#include "level/score/frenzy_text_controller.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "engine/ui/utf8.h"
#include "level_ui/ui_ingame.h"

namespace game {
namespace {

constexpr float kBonusStepSeconds = 0.2f;  // game time between the letters of a frenzy bonus

/// "RRGGBBAA", upper case.
std::string HexOf(Color color) {
  const auto channel = [](float value) {
    // A channel of 0.5 becomes 127.5, rounds to 128 and is written as 80; values outside 0 to 1
    // are clamped so that each channel keeps two digits.
    return static_cast<unsigned>(std::lround(std::clamp(value, 0.f, 1.f) * 255.f));
  };
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b),
                     channel(color.a));
}

/// The word's characters, each as its own UTF-8 text.
std::vector<std::string> SplitCharacters(std::string_view word) {
  std::vector<std::string> letters;
  // Each pass takes one whole character off the front, so a letter of several bytes is not cut
  // apart.
  while (!word.empty()) {
    std::string letter;
    ui::AppendCharacter(letter, ui::TakeCharacter(word));
    letters.push_back(std::move(letter));
  }
  return letters;
}

}  // namespace

Color FrenzyTextController::FrenzyLevelColor() const {
  if (colors.empty()) return {};
  // Levels count from 1 and colours from 0. Level 0 shares the first colour, and levels past the
  // end keep the last one.
  const auto index = static_cast<std::size_t>(std::max(0, totalFrenzyLevel - 1));
  return colors[std::min(index, colors.size() - 1)];
}

int FrenzyTextController::LowestStep() const {
  int lowest = TopStep();
  for (const FrenzyData& letter : frenzyData) lowest = std::min(lowest, letter.step);
  return frenzyData.empty() ? 0 : lowest;
}

void FrenzyTextController::OnStart() {
  frenzyData.clear();
  const std::string word = content.Content();
  for (std::string& letter : SplitCharacters(word)) frenzyData.push_back({std::move(letter), 0});
  // Shown plain first, so the word is still visible when there are no colours and ShowWord does
  // nothing.
  if (contentTxt) contentTxt->SetText(word);
  ResetAll();
}

void FrenzyTextController::ResetAll() {
  totalFrenzyLevel = 0;
  for (FrenzyData& letter : frenzyData) letter.step = 0;
  ShowWord();
  SetLevel(LowestStep() + 1);
}

void FrenzyTextController::SetLevel(int level) {
  totalFrenzyLevel = level;
  if (uiIngame) uiIngame->UpdateFrenzyBonus();
}

void FrenzyTextController::ShowWord() {
  if (!contentTxt || colors.empty()) return;
  // Written into the same buffer every time: the word changes colour every second while the frenzy cools.
  word.clear();
  for (const FrenzyData& letter : frenzyData) {
    const Color color = colors[static_cast<std::size_t>(std::clamp(letter.step, 0, TopStep()))];
    fmt::format_to(std::back_inserter(word), "<color #{0}>{1}</color>", HexOf(color), letter.content);
  }
  contentTxt->SetText(word);
}

void FrenzyTextController::Hold(float seconds) {
  // Restarts the wait from zero, so a new raise puts off the cooling whatever had already passed.
  timeDelay = 0.f;
  timeDown = seconds;
}

void FrenzyTextController::LevelUpStep() {
  const int count = static_cast<int>(colors.size());
  if (frenzyData.empty() || count == 0) return;
  if (IsFull()) {
    // A counter that starts at 1 instead of 0 brings the first drop after the hold up to a second
    // sooner.
    timeCounter = 1.f;
    Hold(timeHoldDownFrenzyLevel);
    SetLevel(count);
    return;
  }
  const int before = totalFrenzyLevel;
  // The first of equal letters is chosen, so steps fill from the left: 1,0,0 becomes 1,1,0, then
  // 1,1,1, then 2,1,1.
  const auto lowest = std::min_element(frenzyData.begin(), frenzyData.end(),
                                       [](const FrenzyData& a, const FrenzyData& b) { return a.step < b.step; });
  lowest->step = std::min(lowest->step + 1, TopStep());
  curFrenzy.push_back(static_cast<std::size_t>(lowest - frenzyData.begin()));
  ShowWord();
  // This raise brought the last letter to the top, so the hold for a whole level applies instead
  // of the one for a step.
  if (before >= TopStep() && LowestStep() >= TopStep()) {
    Hold(timeHoldDownFrenzyLevel);
    SetLevel(count);
    return;
  }
  timeCounter = 1.f;
  isActive = true;
  Hold(timeHoldDownStep);
  SetLevel(LowestStep() + 1);
}

void FrenzyTextController::OnUpdate() {
  if (!isActive) return;
  timeDelay += Time::Delta();
  // Cooling time starts to add up only after the hold has run out.
  if (timeDelay < timeDown) return;
  timeCounter += Time::Delta();
  if (timeCounter > timeDownStep) {
    LevelDownStep();
    timeCounter = 0.f;
  }
}

void FrenzyTextController::LevelDownStep() {
  if (curFrenzy.empty()) {
    isActive = false;
  } else {
    // The index stays valid only while the letters are those present when it was noted.
    FrenzyData& letter = frenzyData[curFrenzy.back()];
    letter.step = std::max(0, letter.step - 1);
    curFrenzy.pop_back();
  }
  const bool uniform = std::all_of(frenzyData.begin(), frenzyData.end(),
                                   [this](const FrenzyData& each) { return each.step == frenzyData.front().step; });
  // From 2,1,1 the drop gives 1,1,1: a whole level is reached again and rests before the next
  // drop.
  if (uniform) Hold(timeHoldDownFrenzyLevel);
  ShowWord();
  SetLevel(LowestStep() + 1);
}

Routine FrenzyTextController::RaiseEveryLetter() {
  const std::size_t letters = frenzyData.size();
  for (std::size_t i = 0; i < letters; ++i) {
    // The first letter rises at once and the others follow, so six letters take one second. As
    // LevelUpStep picks the lowest letter each time, a full round adds one level until the top is
    // reached.
    if (i > 0) co_await Seconds(kBonusStepSeconds);
    LevelUpStep();
  }
}

}  // namespace game
