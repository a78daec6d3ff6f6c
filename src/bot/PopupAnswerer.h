#pragma once
// Answers what pops up over the game: a question after a purchase the player chose is answered
// yes, any other notice acknowledged; any other popup is read and closed.

namespace rusket::bot {

class Reach;
class Screen;

class PopupAnswerer {
 public:
  PopupAnswerer(const Screen& screen, Reach& reach) : screen_(screen), reach_(reach) {}

  /// The player chose something that asks yes or no; a question shown before `until` is its.
  void ExpectQuestion(double until) { confirmUntil_ = until; }
  /// One look at the shown notice popup.
  void AnswerNotice(double now);
  /// Closes the newest popup covering the screen: its close button, else the back key.
  void Close(double now);

 private:
  const Screen& screen_;
  Reach& reach_;
  double confirmUntil_ = 0.0;
};

}  // namespace rusket::bot
