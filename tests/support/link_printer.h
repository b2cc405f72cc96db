#pragma once

#include <ostream>

#include "links/link.h"

namespace orlenta {

// Readable failures: a link as its URL and title.
inline void PrintTo(const Link& link, std::ostream* os) {
  *os << "{\"" << link.url << "\", \"" << link.title << "\"}";
}

}  // namespace orlenta
