#pragma once
// A character's speech bubble: says a text key for five seconds, or the next of the character's
// random lines ("Talk_Ally{ID}_{n}", n 0 to 9, those the texts have), shuffled, each said once
// before any is said again. A long line wraps at 150 px; a short one keeps its width. A line
// whose bubble would cover a neighbour's bubble that is up waits, hidden, until there is room
// (at most kMaxWait seconds, then it is dropped), so every bubble on the stage stays readable.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Required.h"

namespace rk {
class GameObject;
struct Rect;
class Label;
class Sprite;
}  // namespace rk

namespace rusket {

class TalkBox : public rk::Component {
 public:
  static constexpr int kLines = 10;  // line numbers 0 to 9
  static constexpr float kShowTime = 5.f;
  static constexpr float kMaxWidth = 150.f;
  /// Room around the text inside the bubble.
  static constexpr float kPadding = 36.f;
  /// How long a line waits for room before it is dropped: by then it is stale.
  static constexpr float kMaxWait = 2.f * kShowTime;
  /// Space kept clear between two bubbles.
  static constexpr float kGap = 8.f;

  rk::Required<rk::GameObject> talkBox{*this, "talkBox"};  // the bubble
  rk::Weak<rk::Sprite> bubble;                             // its picture, sized to the text
  rk::Required<rk::Label> lb_talk{*this, "lb_talk"};
  float coolTime = kShowTime;
  bool isPlay = false;
  std::vector<int> talkIndexList;  // line numbers still to say
  int ID = 0;
  /// The bubbles this one must not cover (the other characters').
  std::vector<rk::Weak<TalkBox>> neighbours;

  void Awake() override;
  void Update() override;

  /// Whose lines; reshuffles them.
  void SetID(int id);
  void Play(std::string_view key);
  /// The next random line; nothing when the character has none.
  void PlayRandom();
  /// Closes the bubble at once, or drops the line waiting for room.
  void Stop();
  /// A line is up in the bubble (not waiting for room).
  bool Showing() const;
  /// A line is waiting for a neighbour's bubble to close.
  bool Waiting() const { return isPlay && waiting_; }

 private:
  void Show(std::string_view key);
  /// The bubble's box in the world, laid out or not.
  rk::Rect Area() const;
  /// A neighbour's bubble that is up overlaps where this one goes.
  bool Crowded() const;
  /// Shows the laid-out bubble when there is room, else hides it to wait.
  void TryShow();
  // Kept, so that talking formats and shuffles without touching the heap.
  std::string key_;
  std::vector<int> lines_;
  bool waiting_ = false;
  float waited_ = 0;
};

}  // namespace rusket
