#pragma once

#include <map>
#include <vector>

#include "engine/core/math.h"

namespace game {

/// The kinds of enemy stat. The numbers are those of the level file.
enum class StatFishType {
  Movement_Speed = 0,
  Change_Speed = 1,
  Rate_Change_Speed = 2,
  Base_Score = 3,
  Base_Value = 4,
  Max_In_Scene = 5,
  Danger_Radius = 6,
  Base_Exp = 7,
  Poison_Duration = 8,
  Pufferfish_Defend_Time = 9,
  Ink_Duration = 10,
  Max_In_Wave = 11,
  Base_Score_Flock = 12,
  Base_Exp_Flock = 13,
  List_Score = 14,
  Base_Score_Single_In_Flock = 15,
  Base_Exp_Single_In_Flock = 16,
  Count = 17,
};

/// One stat: a number, a range (min, max) or a list of numbers.
template <class T>
struct FishStat {
  StatFishType stat{};
  T value{};
  T increaseLoopLevel{};  // added for each pass through the level list

  void Fields(auto& field) {
    field("stat", stat);
    field("value", value);
    field("increaseLoopLevel", increaseLoopLevel);
  }
};

/// An enemy's stats for one wave, as authored. Where a kind is listed twice, the first entry holds.
struct ListFishStat {
  std::vector<FishStat<float>> fishStatFl{
      {StatFishType::Max_In_Scene}, {StatFishType::Danger_Radius}, {StatFishType::Base_Exp}};
  std::vector<FishStat<engine::Vec2>> fishStatVt2{{StatFishType::Movement_Speed},
                                                  {StatFishType::Change_Speed},
                                                  {StatFishType::Rate_Change_Speed},
                                                  {StatFishType::Base_Score},
                                                  {StatFishType::Base_Value}};
  std::vector<FishStat<std::vector<float>>> fishStatLstFl;

  /// An absent kind reads as zero, or null.
  float GetValueFl(StatFishType type) const;
  engine::Vec2 GetValueVt2(StatFishType type) const;
  const std::vector<float>* GetValueLstFl(StatFishType type) const;
  int CountValueLstFl(StatFishType type) const;

  void Fields(auto& field) {
    field("fishStatFl", fishStatFl);
    field("fishStatVt2", fishStatVt2);
    field("fishStatLstFl", fishStatLstFl);
  }
};

/// One wave's stats as a level uses them: raised for each pass that the player has made through the level list. An
/// absent kind reads as zero.
struct FishStatInGame {
  FishStatInGame() = default;
  explicit FishStatInGame(const ListFishStat& authored);

  std::map<StatFishType, engine::Vec2> dicVt2;
  std::map<StatFishType, float> dicFl;
  std::map<StatFishType, std::vector<float>> dicLstFl;

  engine::Vec2 MovementSpeed() const { return Range(StatFishType::Movement_Speed); }
  engine::Vec2 ChangeSpeed() const { return Range(StatFishType::Change_Speed); }
  engine::Vec2 RateChangeSpeed() const { return Range(StatFishType::Rate_Change_Speed); }
  engine::Vec2 BaseScore() const { return Range(StatFishType::Base_Score); }
  engine::Vec2 BaseValue() const { return Range(StatFishType::Base_Value); }
  engine::Vec2 BaseScoreFlock() const { return Range(StatFishType::Base_Score_Flock); }
  engine::Vec2 BaseScoreSingleInFlock() const { return Range(StatFishType::Base_Score_Single_In_Flock); }
  float DangerRadius() const { return Number(StatFishType::Danger_Radius); }
  float BaseExp() const { return Number(StatFishType::Base_Exp); }
  float BaseExpFlock() const { return Number(StatFishType::Base_Exp_Flock); }
  float BaseExpSingleInFlock() const { return Number(StatFishType::Base_Exp_Single_In_Flock); }
  float PoisonDuration() const { return Number(StatFishType::Poison_Duration); }
  float DefendTime() const { return Number(StatFishType::Pufferfish_Defend_Time); }
  float InkDuration() const { return Number(StatFishType::Ink_Duration); }
  int MaxInScene() const;
  /// The score of each bite of a fish that takes several; null for any other fish.
  const std::vector<float>* ListScore() const;

 private:
  engine::Vec2 Range(StatFishType type) const;
  float Number(StatFishType type) const;
};

}  // namespace game
