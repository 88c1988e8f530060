/*
 * Moving the game number on makes every earlier stamp stop holding, so whatever Bind, After or Run
 * wrapped with one falls silent without being told.
 */
#include "puzzle/board/game_stamp.h"

#include <optional>
#include <vector>

namespace zambro {
namespace {

std::vector<Tween>& OwnedTweens() {
  static std::vector<Tween> tweens;
  return tweens;
}

Routine WhileItHolds(GameStamp stamp, Routine routine) {
  while (stamp) {
    std::optional<Wait> wait = routine.Step();
    if (!wait) break;
    // A nested routine is wrapped too; otherwise it would run on without the stamp being tested
    // between its steps.
    if (auto* nested = std::get_if<Routine>(&*wait)) *nested = WhileItHolds(stamp, std::move(*nested));
    co_yield std::move(*wait);
  }
}

}  // namespace

void GameStamp::EndGame() {
  ++mCurrentGameNumber;
  // The list is emptied before the first Kill, so an Own called meanwhile cannot disturb the loop.
  for (const Tween& tween : std::exchange(OwnedTweens(), {})) tween.Kill();
}

Callback<> GameStamp::Bind(std::function<void()> action) const {
  return Callback<>::WithoutOwner([stamp = *this, action = std::move(action)] {
    if (stamp && action) action();
  });
}

TaskCoroutine GameStamp::After(float seconds, std::function<void()> action) const {
  return Run(Routine(), seconds, std::move(action));
}

TaskCoroutine GameStamp::Run(Routine routine, float delay, std::function<void()> onFinished) const {
  return TaskCoroutine::Run(routine ? WhileItHolds(*this, std::move(routine)) : Routine(), delay,
                            [finished = Bind(std::move(onFinished))] { finished(); });
}

Tween GameStamp::Own(Tween tween) {
  // Finished tweens are swept out here, so the list does not grow through a long game.
  std::erase_if(OwnedTweens(), [](const Tween& owned) { return owned.IsFinished(); });
  return OwnedTweens().emplace_back(tween);
}

}  // namespace zambro
