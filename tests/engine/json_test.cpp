/*
 * Reads JSON text into a nested record, writes it back, and checks the exact messages for bad
 * input. The record names its keys once, in a visitor that serves both directions.
 */
#include "engine/assets/json.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

enum class Size { None = -1, Small, Large = 7 };

struct Record {
  // A key missing from the text leaves its member at the value given here.
  int count = 3;
  float speed = 1;
  Size size = Size::None;
  std::vector<Record> more;
  std::map<std::string, std::int64_t> times;

  void Fields(auto& field) {
    field("count", count);
    field("speed", speed);
    field("size", size);
    field("more", more);
    field("times", times);
  }
  bool operator==(const Record&) const = default;
};

TEST(Json, RecordsKeepTheirDefaultsAndRoundTrip) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the number must stay an integer
  // all the way.
  const auto record =
      Json::Parse(R"({"size": "Large", "more": [{"speed": 0.1}], "times": {"a": 9007199254740993}})", "f").As<Record>();
  EXPECT_EQ(record, (Record{3, 1, Size::Large, {{.speed = 0.1f}}, {{"a", 9007199254740993}}}));
  EXPECT_EQ(Json::Parse(JsonWriter::ToText(record), "f").As<Record>(), record);
}

TEST(Json, ErrorsNameTheFileAndTheKey) {
  // 1e12 does not fit an int, nor 1e300 a float. The unclosed brackets must end in an error, not a
  // stack overflow.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"more": [{}, {"count": "3"}]})", "f.json: more[1].count must be a number"},
      {R"({"count": 1e12})", "f.json: count is out of range"},
      {R"({"speed": 1e300})", "f.json: speed is out of range"},
      {R"({"size": "Huge"})", "f.json: size is not a known name"},
      {"[]", "f.json: must be an object"},
      {std::string(100000, '['), "f.json: is nested too deeply"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { Json::Parse(text, "f.json").As<Record>(); }, testing::ThrowsMessage<JsonError>(message));
  }
}

}  // namespace
}  // namespace engine
