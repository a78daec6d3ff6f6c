#include "engine/text/WordBreak.h"

namespace rk {

// Built where libthai is not (the browser build): breaks between letter clusters.
WordBreaker& ThaiWordBreaker() {
  static ClusterBreaker breaker;
  return breaker;
}

}  // namespace rk
