#include "platform/base/background.h"

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/scope_exit.h"

namespace zambro {
namespace {

// Far longer than dropping a queue takes.
constexpr auto kPatience = std::chrono::seconds(30);

using background::Start;
using background::Stop;

TEST(BackgroundThread, WorkRunsAtOnceWhereTheThreadIsNotRunning) {
  const std::thread::id here = std::this_thread::get_id();
  EXPECT_EQ(background::Run([] { return std::this_thread::get_id(); }).get(), here);
  Start();
  EXPECT_NE(background::Run([] { return std::this_thread::get_id(); }).get(), here);
  Stop();
  EXPECT_FALSE(background::IsRunning());
  EXPECT_EQ(background::Run([] { return std::this_thread::get_id(); }).get(), here);
}

TEST(BackgroundThread, ResultsAndErrorsArriveInTheOrderTheWorkCame) {
  Start();
  const ScopeExit stop(Stop);
  std::vector<int> order;
  std::vector<std::future<int>> results;
  for (int i = 0; i < 3; ++i)
    results.push_back(background::Run([&order, i] { return order.emplace_back(i); }));
  std::future<int> failed = background::Run([]() -> int { throw std::runtime_error("no such picture"); });
  for (int i = 0; i < 3; ++i) EXPECT_EQ(results[static_cast<size_t>(i)].get(), i);
  EXPECT_THAT(order, ::testing::ElementsAre(0, 1, 2));
  EXPECT_THROW(failed.get(), std::runtime_error);
}

TEST(BackgroundThread, StoppingDropsWhatHasNotBegunAndWaitsForWhatHas) {
  Start();
  std::promise<void> gate;
  std::promise<void> begun;
  std::future<bool> running = background::Run([opened = gate.get_future(), &begun]() mutable {
    begun.set_value();
    opened.wait();
    return true;
  });
  std::future<bool> waiting = background::Run([] { return true; });
  begun.get_future().wait();

  std::thread stopping(Stop);
  // The work that had not begun gives up while the work under way still runs. Should it not, the gate opens
  // anyway, so that a failure cannot hang the test.
  const bool gaveUp = waiting.wait_for(kPatience) == std::future_status::ready;
  gate.set_value();
  stopping.join();
  EXPECT_TRUE(gaveUp);
  EXPECT_THROW(waiting.get(), std::future_error);
  // Stop returned once the work under way was done.
  EXPECT_EQ(running.wait_for(std::chrono::seconds(0)), std::future_status::ready);
  EXPECT_TRUE(running.get());
}

}  // namespace
}  // namespace zambro
