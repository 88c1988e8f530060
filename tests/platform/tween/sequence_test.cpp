/*
 * Lays tweens, pauses and callbacks on one time line and checks positions, scale and the order of
 * callbacks as the clock advances. Note adds a letter to mCalls, so a string such as "012345"
 * shows what ran and in which order. Loops, nesting, destroyed objects and kills from inside a
 * callback are checked through that string, the position or the count of active tweens.
 */
#include <stdexcept>

#include "platform/device/clock.h"
#include "platform/tween/tween_test.h"

namespace zambro::test {
namespace {

using SequenceTest = TweenTest;

TEST_F(SequenceTest, PlaysItsTimeLineInOrder) {
  // The slides cover 0 to 1 and 1.5 to 2.5 seconds. The joined scaling starts with the second
  // slide, waits 0.25 and runs from 1.75 to 2, and the callback inserted at 1.2 adds no length.
  const TweenSequence sequence = tween::Sequence()
                                     .AppendCallback(Note('0'))
                                     .Append(Slide(10.f, 1.f).OnComplete(Note('1')))
                                     .AppendInterval(0.5f)
                                     .Append(Slide(30.f, 1.f).OnStart(Note('3')))
                                     .Join(tween::Scale(mTransform, 2.f, 0.25f).SetDelay(0.25f))
                                     .InsertCallback(1.2f, Note('2'))
                                     .AppendCallback(Note('4'))
                                     .OnComplete(Note('5'));
  EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);
  // Tweens inside a sequence belong to it and are not found by their target.
  EXPECT_EQ(tween::Kill(mTransform), 0);
  RunSeconds(1.75f);
  EXPECT_NEAR(mTransform->LocalScale().x, 1.f, kNear);
  RunSeconds(0.25f);
  EXPECT_NEAR(X(), 20.f, kNear);
  EXPECT_EQ(mTransform->LocalScale(), Vec3(2.f));
  EXPECT_EQ(mCalls, "0123");
  RunSeconds(0.5f);
  EXPECT_EQ(X(), 30.f);
  EXPECT_EQ(mCalls, "012345");
}

TEST_F(SequenceTest, CompletesWithOrWithoutItsCallbacks) {
  for (const Callbacks callbacks : {Callbacks::Skip, Callbacks::Run}) {
    const float end = X() + 5.f;
    // Played by time and not by order of insertion: the slide to 99 comes first and the one to end
    // has the last word. Skip reports k alone, Run reports m and c and no k.
    tween::Sequence()
        .SetId("pop")
        .Insert(2.f, Slide(end, 1.f))
        .Insert(0.f, Slide(99.f, 1.f))
        .InsertCallback(1.f, Note('m'))
        .OnComplete(Note('c'))
        .OnKill(Note('k'));
    RunFrames();
    tween::Complete("pop", callbacks);
    EXPECT_EQ(X(), end);
  }
  EXPECT_EQ(mCalls, "kmc");
}

TEST_F(SequenceTest, EachRestartBeginsFromTheFirstValues) {
  tween::Sequence()
      .AppendInterval(1.f)
      .Append(Slide(4.f, 1.f))
      .Append(Slide(8.f, 1.f))
      .SetLoops(kEndlessLoops);
  RunSeconds(3.5f);
  // Half a second into the second round of 3 seconds the value is back at 0; one second later the
  // first slide is halfway to 4.
  EXPECT_EQ(X(), 0.f);
  RunSeconds(1.f);
  EXPECT_NEAR(X(), 2.f, kNear);
}

TEST_F(SequenceTest, AYoyoRetracesNestedSequences) {
  const TweenSequence inner =
      tween::Sequence().Append(Slide(4.f, 1.f)).AppendCallback(Note('m')).Append(Slide(-4.f, 1.f));
  // A leg lasts 2 + 0.5 seconds. At 3.25 the second leg has gone back to 1.75, three quarters
  // through the slide from 4 to -4, which gives -2. The callback runs on the two forward legs
  // alone.
  tween::Sequence().Append(inner).AppendInterval(0.5f).SetLoops(4, LoopType::Yoyo);
  RunSeconds(3.25f);
  EXPECT_NEAR(X(), -2.f, kNear);
  RunSeconds(1.25f);
  EXPECT_NEAR(X(), 2.f, kNear);
  RunSeconds(5.5f);
  EXPECT_EQ(X(), 0.f);
  EXPECT_EQ(mCalls, "mm");
  EXPECT_EQ(tween::ActiveCount(), 0U);
}

TEST_F(SequenceTest, ATimerMissesNoLoopInALongFrameAndEndsWithItsOwner) {
  tween::Sequence()
      .AppendInterval(0.1f)
      .AppendCallback({mObject, [this] { mCalls += 't'; }})
      .SetLoops(kEndlessLoops);
  clocks::Skip(0.3);
  RunFrames();
  EXPECT_EQ(mCalls, "ttt");
  mObject->Destroy();
  RunFrames(2);
  EXPECT_EQ(tween::ActiveCount(), 0U);
}

TEST_F(SequenceTest, ACallbackThatKillsItsSequenceStopsTheRest) {
  tween::Sequence()
      .SetId("own")
      .AppendCallback({mObject, [] { tween::Kill("own"); }})
      .AppendCallback(Note('x'))
      .Append(Slide(1.f, 0.f).OnKill(Note('n')))
      .OnComplete(Note('c'))
      .OnKill(Note('k'));
  RunFrames(2);
  EXPECT_EQ(mCalls, "nk");
  EXPECT_EQ(X(), 0.f);
}

TEST_F(SequenceTest, GoesOnWithoutOneDestroyedObject) {
  const Ref<SceneObject> other = SceneObject::Create("Other");
  tween::Sequence().Append(tween::Scale(other->GetTransform(), 2.f, 0.5f)).Append(Slide(1.f, 0.5f));
  other->Destroy();
  RunSeconds(1.f);
  EXPECT_EQ(X(), 1.f);
}

TEST_F(SequenceTest, RefusesWhatItCannotLayOut) {
  const Tween taken = Slide(1.f, 1.f);
  const TweenSequence sequence = tween::Sequence().Append(taken);
  EXPECT_THROW(sequence.Append(taken), std::logic_error);
  EXPECT_THROW(sequence.Append(sequence), std::logic_error);
  EXPECT_THROW(sequence.Append(Slide(1.f, 1.f).SetLoops(kEndlessLoops)), std::logic_error);
  // Once the sequence has begun to play, nothing more can be added to it.
  RunFrames();
  EXPECT_THROW(sequence.AppendCallback(Note('x')), std::logic_error);
}

}  // namespace
}  // namespace zambro::test
