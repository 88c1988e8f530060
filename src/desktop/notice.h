// What the desktop puts on the screen where a phone would show its own: adverts, the store's receipt, a
// share sheet. It lies over the whole game, in a camera of its own, and takes no touches itself: while a
// video shows, the activity's stand-in keeps them from the game.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace zambro {

class Label;
class Panel;
class Widget;
class WidgetRoot;

class Notice final : public Component {
  ZAMBRO_TYPE(Notice, Component)

 public:
  enum class Look {
    Card,   // A card at the top of the screen, as a message from the system.
    Video,  // A card in the middle over a dimmed game, with a bar that fills while the advert plays.
    Sheet,  // A card at the bottom, as a store's receipt, which leaves the counters at the top in view.
  };

  // Replaces what is showing. It slides in, stays for `seconds` of real time, and slides out.
  static void Show(std::string title, std::string body, float seconds, Look look = Look::Card);
  static void ShowBanner(bool isShown);

  // What is on the screen, for tests: the title and the body, or two empty texts.
  static std::pair<std::string, std::string> Showing();
  static bool IsBannerShown();

 private:
  // Made with its tree when it is first needed, and again after the scene has been cleared.
  static Ref<Notice> Get();

  void OnCreate() override;
  void OnLateFrame() override;

  Routine Play(float seconds);
  void Place();

  Ref<WidgetRoot> mRoot;
  Ref<Panel> mMessage;
  Ref<Widget> mCard;
  Ref<Widget> mShade;
  Ref<Widget> mProgress;
  Ref<Label> mTitle;
  Ref<Label> mBody;
  Ref<Panel> mBanner;
  Look mLook = Look::Card;
  // How far in the card has come, from 0 beyond the screen's edge to 1 in its place.
  float mShare = 0.f;
  RoutineHandle mPlaying;
};

}  // namespace zambro
