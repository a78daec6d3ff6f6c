#pragma once
// A character's speech bubble: says a text key for five seconds, or the next of the character's
// random lines ("Talk_Ally{ID}_{n}", n 0 to 9, those the texts have), shuffled, each said once
// before any is said again. A long line wraps at 150 px; a short one keeps its width.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Required.h"

namespace rk {
class GameObject;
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

  rk::Required<rk::GameObject> talkBox{*this, "talkBox"};  // the bubble
  rk::Weak<rk::Sprite> bubble;                             // its picture, sized to the text
  rk::Required<rk::Label> lb_talk{*this, "lb_talk"};
  float coolTime = kShowTime;
  bool isPlay = false;
  std::vector<int> talkIndexList;  // line numbers still to say
  int ID = 0;

  void Awake() override;
  void Update() override;

  /// Whose lines; reshuffles them.
  void SetID(int id);
  void Play(std::string_view key);
  /// The next random line; nothing when the character has none.
  void PlayRandom();
  /// Closes the bubble at once.
  void Stop();

 private:
  void Show(std::string_view key);
  // Kept, so that talking formats and shuffles without touching the heap.
  std::string key_;
  std::vector<int> lines_;
};

}  // namespace rusket
