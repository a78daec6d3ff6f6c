#pragma once
// Heap allocations made by this benchmark program so far. Linking the counter replaces the
// global operator new of the whole program, so every allocation (engine, game, libraries) counts.

#include <cstddef>

namespace bench {

std::size_t Allocations();

}  // namespace bench
