/*
 * Checks how touches and mouse buttons are handed to registered handlers frame by frame, and how
 * TouchControl picks its finger. Handlers append to the global gCalls, which CallsOfFrame empties
 * after running one frame, so an expected list holds the calls of that frame in their order.
 * Several tests change the set of handlers from inside a callback, where the provider is still
 * going through it.
 */
#include "ui/input/touch_input_provider.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "platform/input/input.h"
#include "support/engine_test.h"
#include "ui/input/touch_control.h"

namespace zambro::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Shared by all handlers, which is what makes the order between them visible.
std::vector<std::string> gCalls;

// Notes its calls as its name, the phase and the finger.
struct Handler : ITouchEvent {
  explicit Handler(std::string handlerName, bool claimsFingers = true)
      : name(std::move(handlerName)), claims(claimsFingers) {
    // Registers itself on construction, so handlers are called in the order of their declaration.
    TouchInputProvider::RegisterTouch(this);
  }

  bool OnTouchBegin(int fingerId, Vec2) override {
    Note("begin", fingerId);
    return claims;
  }
  void OnTouchMove(int fingerId, Vec2) override { Note("move", fingerId); }
  void OnTouchEnd(int fingerId, Vec2) override { Note("end", fingerId); }

  void Note(const std::string& phase, int fingerId) const {
    gCalls.push_back(name + " " + phase + std::to_string(fingerId));
    // Runs after the call is noted, so a callback that throws or unregisters still leaves its
    // entry.
    if (onCall) onCall();
  }

  std::string name;
  bool claims;
  std::function<void()> onCall;
};

class TouchDispatchTest : public EngineTest {
 protected:
  TouchDispatchTest() { TouchInputProvider::Init(); }

  static std::vector<std::string> CallsOfFrame() {
    RunFrames();
    // Takes the list and leaves an empty one for the next frame.
    return std::exchange(gCalls, {});
  }
  static std::vector<std::string> CallsOf(TouchPhase phase, int finger = 0) {
    input::InjectTouch(finger, phase, {10.f, 10.f});
    return CallsOfFrame();
  }
};

TEST_F(TouchDispatchTest, EveryHandlerThatClaimsAFingerFollowsItToItsEnd) {
  Handler a("a"), declining("no", false), b("b");
  // A second registration must not double the calls.
  TouchInputProvider::RegisterTouch(&a);

  EXPECT_THAT(CallsOf(TouchPhase::Began, 3), ElementsAre("a begin3", "no begin3", "b begin3"));
  // Nothing was injected here: a finger that stays down is reported as a move in every frame. "no"
  // declined it and hears no more. A cancelled touch ends like a lifted one.
  EXPECT_THAT(CallsOfFrame(), ElementsAre("a move3", "b move3"));
  EXPECT_THAT(CallsOf(TouchPhase::Canceled, 3), ElementsAre("a end3", "b end3"));
  EXPECT_THAT(CallsOfFrame(), IsEmpty());
}

TEST_F(TouchDispatchTest, MouseButtonsAreFingersWhileNothingTouches) {
  const Handler a("a");
  input::InjectMouseButton(1, true);
  EXPECT_THAT(CallsOfFrame(), ElementsAre("a begin1"));
  // The held button is neither moved nor ended while a real touch lasts, and goes on as finger 1
  // afterwards.
  EXPECT_THAT(CallsOf(TouchPhase::Began, 5), ElementsAre("a begin5"));
  EXPECT_THAT(CallsOf(TouchPhase::Ended, 5), ElementsAre("a end5"));
  EXPECT_THAT(CallsOfFrame(), ElementsAre("a move1"));
  input::InjectMouseButton(1, false);
  EXPECT_THAT(CallsOfFrame(), ElementsAre("a end1"));
  EXPECT_THAT(CallsOfFrame(), IsEmpty());
}

TEST_F(TouchDispatchTest, AHandlerThatLeavesWhileClaimingHearsNothingMore) {
  Handler a("a"), b("b");
  // The handler leaves during the call and then still returns true. That claim must not be kept,
  // or the end would go to a handler that has left.
  a.onCall = [&a] { TouchInputProvider::UnregisterTouch(&a); };
  EXPECT_THAT(CallsOf(TouchPhase::Began), ElementsAre("a begin0", "b begin0"));
  EXPECT_THAT(CallsOf(TouchPhase::Ended), ElementsAre("b end0"));
}

TEST_F(TouchDispatchTest, RemovingAnEarlierHandlerSkipsNobody) {
  Handler a("a"), b("b"), c("c");
  CallsOf(TouchPhase::Began);
  // Removing "a" moves the later handlers one place up. A plain walk by index would then pass over
  // "c" in this frame.
  b.onCall = [&a] { TouchInputProvider::UnregisterTouch(&a); };
  EXPECT_THAT(CallsOfFrame(), ElementsAre("a move0", "b move0", "c move0"));
  EXPECT_THAT(CallsOfFrame(), ElementsAre("b move0", "c move0"));
}

TEST_F(TouchDispatchTest, ADestroyedHandlerIsForgottenAndAFailingOneCostsOneFrame) {
  {
    const Handler gone("gone");
    CallsOf(TouchPhase::Began, 1);
  }
  Handler a("a"), b("b");
  CallsOf(TouchPhase::Began);
  a.onCall = [] { throw std::runtime_error("broken"); };
  // The exception ends the round, so "b" misses this frame. The claims survive, and both are
  // called again in the next.
  EXPECT_THAT(CallsOfFrame(), ElementsAre("a move0"));
  EXPECT_THAT(TakeEngineProblems(), ElementsAre(HasSubstr("broken")));
  a.onCall = nullptr;
  EXPECT_THAT(CallsOfFrame(), ElementsAre("a move0", "b move0"));
}

TEST(TouchControlTest, TracksOneFingerThatBeginsOnItsBoard) {
  TouchControl control;
  control.mTouchBoard = {0.f, 0.f, 100.f, 100.f};
  EXPECT_FALSE(control.OnTouchBegin(0, {150.f, 50.f}));
  EXPECT_TRUE(control.OnTouchBegin(1, {50.f, 50.f}));
  // The place is on the board, but finger 1 still holds the control. Only its end frees it for
  // another.
  EXPECT_FALSE(control.OnTouchBegin(2, {50.f, 50.f}));
  control.OnTouchEnd(1, {});
  EXPECT_TRUE(control.OnTouchBegin(2, {50.f, 50.f}));
}

}  // namespace
}  // namespace zambro::test
