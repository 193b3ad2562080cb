#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

#include "engine/core/routine.h"

namespace platform {

/// A service's answer, which may still be on its way. Copies share it. A routine awaits it and then
/// looks at the outcome, so no callback can outlive its owner. It ends once, on the main thread.
template <class T = std::monostate>
class Operation {
 public:
  static Operation Success(T value = {}) {
    Operation operation;
    operation.Succeed(std::move(value));
    return operation;
  }
  static Operation Failure(std::string error) {
    Operation operation;
    operation.Fail(std::move(error));
    return operation;
  }

  bool Done() const { return state->done; }
  bool Succeeded() const { return state->value.has_value(); }
  /// Why it failed; empty otherwise.
  const std::string& Error() const { return state->error; }
  const T& Value() const {
    if (!state->value) throw std::logic_error("the operation has no value: " + state->error);
    return *state->value;
  }

  auto operator co_await() const {
    return engine::Until([state = state] { return state->done; });
  }

  void Succeed(T value = {}) const {
    if (!std::exchange(state->done, true)) state->value = std::move(value);
  }
  void Fail(std::string error) const {
    if (!std::exchange(state->done, true)) state->error = std::move(error);
  }

 private:
  struct State {
    bool done = false;
    std::optional<T> value;
    std::string error;
  };
  std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace platform
