#pragma once

#include <functional>

namespace engine {

/// Carries work from any thread to the start of the next frame. Callbacks and Refs must stay on the main thread,
/// so a worker posts a function that finds them there.
class MainQueue {
 public:
  static void Post(std::function<void()> work);

 private:
  friend class App;

  static void Run();
  static void Clear();
};

}  // namespace engine
