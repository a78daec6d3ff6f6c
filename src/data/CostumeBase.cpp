/*
 * Looks up a costume's bonus factor; unlisted ids, such as 5 or 7, give 2.
 */
#include "data/CostumeBase.h"

namespace rusket {

int CostumeBase::Bonus(int id) {
  switch (id) {
    case 4:
      return 3;
    case 6:
      return 5;
    case 8:
      return 4;
    case 9:
      return 7;
    case 10:
      return 20;
    default:
      return 2;
  }
}

}  // namespace rusket
