/*
 * Turns a look at time `now` into a queued input at `now` plus a drawn reaction time plus `lead`.
 */
#include "bot/Reach.h"

namespace rusket::bot {

void Reach::Click(const std::string& path, double now, double lead) {
  hand_.Click(path, now + reflex_.Reaction() + lead);
}

void Reach::Back(double now, double lead) { hand_.Back(now + reflex_.Reaction() + lead); }

}  // namespace rusket::bot
