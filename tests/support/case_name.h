#pragma once

#include <gtest/gtest.h>

#include <string>

namespace window_test {

// Names each case of a parameter table after its `name` member.
struct CaseName {
  template <class Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

}  // namespace window_test
