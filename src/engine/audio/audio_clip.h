#pragma once

#include <string>

namespace engine {

class Json;

/// Names a packaged sound file, which is not read until it is heard. In JSON it is its path.
class AudioClip {
 public:
  AudioClip() = default;
  /// The clip is empty when there is no such file.
  explicit AudioClip(std::string assetPath);

  const std::string& Path() const { return path; }
  explicit operator bool() const { return !path.empty(); }

 private:
  std::string path;
};

void FromJson(const Json& json, AudioClip& clip);

}  // namespace engine
