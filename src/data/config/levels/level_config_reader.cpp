// Expands the compact form of the packaged levels, which docs/content.md describes, into full records.

#include <algorithm>

#include "data/config/levels/level_config.h"
#include "foundation/prelude.h"

namespace game {
namespace {

// Matches statWave1 to statWave3 of an EnemyConfig. It also sets the length of an enemy row: 4
// cells, or 5 with changes.
constexpr std::size_t kWaves = 3;
// In the order of a level's "badges", which are matched to medals by position alone.
constexpr const char* kMedals[] = {"bronze", "silver", "gold"};

/// Named objects that others build on, by naming one as "like" and giving only what differs.
class Presets {
 public:
  explicit Presets(Json table) : table(std::move(table)) {}

  /// The preset that the text `name` names, laid over those that it builds on.
  Json Named(const Json& name, int depth = 0) const {
    const Json preset = table[name.As<std::string>()];
    if (!preset) name.Fail("names no preset");
    // Each "like" adds one to the depth, so a loop ends here instead of recursing without end.
    // Depths 0 to 8 pass: a chain of nine presets is accepted and a tenth fails, even where
    // nothing repeats.
    if (depth > kMaxDepth) name.Fail("builds on itself");
    return Expand(preset, depth + 1);
  }

  Json Expand(const Json& object, int depth = 0) const {
    // The object is merged last, so its own values win: over a preset with speed 2 and pace 1, an
    // object that gives only speed 3 ends up with speed 3 and pace 1.
    return object["like"] ? Named(object["like"], depth).Merged(object) : object;
  }

 private:
  static constexpr int kMaxDepth = 8;
  Json table;
};

bool IsRange(StatFishType type) {
  using enum StatFishType;
  // The first comparison relies on the enum's order, in which kinds 0 to 4 are all ranges. The
  // kinds named here must be those that FishStatInGame reads through Range(), or a stat would land
  // in a table where nobody looks for it.
  return type <= Base_Value || type == Base_Score_Flock || type == Base_Score_Single_In_Flock;
}

template <class T>
FishStat<T>& StatOf(std::vector<FishStat<T>>& stats, StatFishType type) {
  // A new ListFishStat already lists several kinds, and the first entry of a kind holds. Appending
  // blindly would leave the written value behind a zero one, so an existing entry is reused.
  return FindOrAddRecord(stats, &FishStat<T>::stat, type);
}

template <class T>
void ReadStat(const Json& value, const Json& increase, FishStat<T>& stat) {
  value.ReadInto(stat.value);
  increase.ReadInto(stat.increaseLoopLevel);
}

/// A single number may also be given as a list, with one for each wave.
Json NumberOfWave(const Json& value, std::size_t wave) {
  // [2, 3, 5] gives 2, 3 and 5 for waves 0, 1 and 2, while a plain 4 serves all three.
  if (!value.IsArray()) return value;
  if (value.Items().size() != kWaves) value.Fail("must have one number for each of the three waves");
  return value.Items()[wave];
}

ListFishStat ReadStats(const Json& entry, std::size_t wave) {
  ListFishStat table;
  for (const auto& [name, value] : entry["stats"].Members()) {
    const auto type = engine::EnumFromName<StatFishType>(name);
    if (!type) value.Fail("is no stat");
    // The loop follows "stats" alone, so an increase takes effect only if the same entry also
    // gives that stat a value.
    const Json increase = entry["perPass"][name];
    // For this kind the array is the value itself, of whatever length, and a range is a pair.
    // Neither may pass through NumberOfWave, which would take the array for one number per wave.
    if (*type == StatFishType::List_Score) {
      ReadStat(value, increase, StatOf(table.fishStatLstFl, *type));
    } else if (IsRange(*type)) {
      ReadStat(value, increase, StatOf(table.fishStatVt2, *type));
    } else {
      ReadStat(NumberOfWave(value, wave), increase, StatOf(table.fishStatFl, *type));
    }
  }
  return table;
}

// Keeps the three preset tables for a whole run of reads, so that every level is expanded against
// the same ones.
class LevelReader {
 public:
  explicit LevelReader(const Json& presets)
      : levels(presets["levels"]), enemies(presets["enemies"]), boosters(presets["boosters"]) {}

  LevelConfigData Read(const Json& written) const {
    // Everything below reads the expanded object; `written` may hold only what differs from its
    // preset.
    const Json json = levels.Expand(written);
    LevelConfigData level;
    level.level = json["level"].As<int>();
    if (level.level < 1) json["level"].Fail("must be 1 or more");
    // The default has the form that CheckDuplicate takes its key from: level 12 becomes "Level
    // Data 12", with the key "12".
    level.name = json["name"].Or(fmt::format("Level Data {}", level.level));
    level.mapConfig = json["map"].As<std::string>();
    level.lobbyBG = json["chapter"].As<std::string>();
    json["card"].ReadInto(level.tutorialLoading);
    json["hard"].ReadInto(level.isHardMode);
    json["mode"].ReadInto(level.gameMode);
    json["seconds"].ReadInto(level.timeLimit);
    json["tips"].ReadInto(level.keyTipWin);
    level.badgeAchieve = ReadBadges(json["badges"]);

    level.mainCharacter.character = json["fish"].As<FishConfig*>();
    level.mainCharacter.movementSpeed = json["speed"].As<float>();
    level.mainCharacter.expLevelUp = json["exp"].As<std::vector<float>>();
    json["scales"].ReadInto(level.mainCharacter.initScale);

    level.boostConfig.Replace(ReadBoosters(json["boosters"]));
    // Speeds up or slows down the level's enemies as a whole; the player's speed is read
    // separately and is not scaled.
    const float pace = json["pace"].Or(1.f);
    level.smallEnemies = ReadGroup(json["small"], pace);
    level.mediumEnemies = ReadGroup(json["medium"], pace);
    level.largeEnemies = ReadGroup(json["large"], pace);
    level.superLargeEnemies = ReadGroup(json["superLarge"], pace);
    level.bigSizeEnemies = ReadGroup(json["bigSize"], pace);
    return level;
  }

 private:
  static std::vector<BadgeAchieveConfigData> ReadBadges(const Json& scores) {
    std::vector<BadgeAchieveConfigData> badges;
    for (const Json& score : scores.Items()) {
      // Tested before kMedals is indexed, which a fourth score would overrun. Scores 100, 200, 300
      // become bronze, silver and gold; with only two there is no gold.
      if (badges.size() == std::size(kMedals)) scores.Fail("has more scores than there are medals");
      badges.push_back({{kMedals[badges.size()]}, score.As<int>()});
    }
    return badges;
  }

  std::vector<BoosterConfigRemoteData> ReadBoosters(const Json& list) const {
    std::vector<BoosterConfigRemoteData> read;
    for (const Json& item : list.Items()) {
      // A bare string names a preset; an object stands for itself and may still build on one
      // through "like".
      read.push_back((item.IsString() ? boosters.Named(item) : boosters.Expand(item)).As<BoosterConfigRemoteData>());
    }
    return read;
  }

  std::vector<EnemyConfig> ReadGroup(const Json& list, float pace) const {
    std::vector<EnemyConfig> group;
    for (const Json& item : list.Items()) group.push_back(ReadEnemy(item, pace));
    return group;
  }

  /// [preset, the most alive in wave 1, in wave 2, in wave 3], and then an object of changes if there are any.
  EnemyConfig ReadEnemy(const Json& item, float pace) const {
    const std::vector<Json> cells = item.Items();
    const bool hasChanges = cells.size() == kWaves + 2;
    if (cells.size() != kWaves + 1 && !hasChanges) item.Fail("must be [preset, count, count, count]");
    // The row's own changes go on last and so override the preset and all that it builds on.
    const Json json = enemies.Named(cells.front()).Merged(hasChanges ? cells.back() : Json());

    EnemyConfig entry;
    // The explicit type limits this to the settings part of the entry. The fish and the wave
    // tables have another form in the file and are built below.
    json.ReadInto<EnemySettings>(entry);
    entry.fishConfigs =
        json["fish"] ? json["fish"].As<std::vector<FishConfig*>>() : std::vector{cells.front().As<FishConfig*>()};
    for (std::size_t wave = 0; ListFishStat * table : {&entry.statWave1, &entry.statWave2, &entry.statWave3}) {
      *table = ReadStats(json, wave);
      // `wave` is 0-based for ReadStats, but the counts start at cell 1, behind the preset. The
      // increment therefore has to come after ReadStats, and it also moves the loop on. A row with
      // counts 4, 6, 8 sets Max_In_Scene to 4, 6 and 8, over any value from "stats".
      StatOf(table->fishStatFl, StatFishType::Max_In_Scene).value = cells[++wave].As<float>();
      // Scales both ends of the range: 2 to 3 at pace 1.5 becomes 3 to 4.5. The increase per pass
      // is not scaled.
      StatOf(table->fishStatVt2, StatFishType::Movement_Speed).value *= pace;
    }
    return entry;
  }

  Presets levels;
  Presets enemies;
  Presets boosters;
};

}  // namespace

void FromJson(const Json& json, LevelConfig& config) {
  const LevelReader reader(Json::Load("config/level_presets.json"));
  // Reading again replaces the list instead of adding to it, and ends the life of records that
  // earlier pointers lead to.
  config.levelConfig.clear();
  for (const Json& level : json["levels"].Items()) config.levelConfig.push_back(reader.Read(level));
}

}  // namespace game
