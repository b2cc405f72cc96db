#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

// "SECTION/KEY" for every key line of an INI text, in file order.
inline std::vector<std::string> KeysInFileOrder(const std::string& ini_text) {
  std::vector<std::string> keys;
  std::istringstream lines(ini_text);
  std::string section;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with('[')) {
      section = line.substr(1, line.find(']') - 1);
    } else if (const auto eq = line.find('='); eq != std::string::npos) {
      keys.push_back(section + "/" + line.substr(0, eq));
    }
  }
  return keys;
}

}  // namespace testing_support
