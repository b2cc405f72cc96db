#pragma once

#include <ostream>

#include "links/link.h"

namespace orlenta {

// Readable failures: a link as its URL, title and icon.
inline void PrintTo(const Link& link, std::ostream* os) {
  *os << "{\"" << link.url << "\", \"" << link.title << "\", \"" << link.icon << "\"}";
}

}  // namespace orlenta
