/*
 * Posted work gathers in one locked list, which Run and Clear empty in a single exchange; the
 * functions run or die after the lock is released, so they may post again.
 */
#include "engine/core/main_queue.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

std::mutex mutex;
std::vector<std::function<void()>> queue;

std::vector<std::function<void()>> TakeAll() {
  const std::lock_guard lock(mutex);
  return std::exchange(queue, {});
}

}  // namespace

void MainQueue::Post(std::function<void()> work) {
  const std::lock_guard lock(mutex);
  queue.push_back(std::move(work));
}

void MainQueue::Run() {
  for (const auto& work : TakeAll()) Guarded("queued work", work);
}

void MainQueue::Clear() { TakeAll(); }

}  // namespace engine
