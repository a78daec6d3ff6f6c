#pragma once
// The small owned records: a building, a costume, a field and an album entry. Each holds only
// what changes in play; their catalogue entries live in data/.

namespace rusket {

/// An owned building; ID 0 is the home.
struct Build {
  /// The highest level a building reaches.
  static constexpr int kMaxLevel = 10;

  Build Clone() const { return *this; }

  int ID = 0;
  int level = 0;
  float remainTime = 0;  // seconds until the next payout
};

struct Costume {
  Costume Clone() const { return *this; }

  int ID = 0;
  bool isEquip = false;  // worn by the hero
  bool isBuy = false;
};

/// One of the six fields (maps of the belt). A field is locked until bought.
struct Field {
  Field Clone() const { return *this; }

  int ID = 0;
  bool isClear = false;  // its boss has been beaten
  bool isHere = false;   // the field being played
  bool isLock = true;
};

/// An earned album entry; ID is its AlbumBase::KIND value.
struct Album {
  Album Clone() const { return *this; }

  int ID = 0;
  bool isComplete = false;
  bool isReward = false;
};

}  // namespace rusket
