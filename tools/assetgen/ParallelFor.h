#pragma once
// Runs fn(0) .. fn(count - 1) on every core. Each index runs once; the calls
// must not touch shared state. Returns when all have run.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace qv::assetgen {

template <typename Fn>
void ParallelFor(std::size_t count, Fn fn) {
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < count; i = next++) fn(i);
  };
  const std::size_t helpers = std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), count);
  std::vector<std::jthread> threads;
  for (std::size_t t = 1; t < helpers; ++t) threads.emplace_back(work);
  work();
}

}  // namespace qv::assetgen
