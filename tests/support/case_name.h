// The name generator of the parameterized tests: each case is listed under
// its parameter's `name` field instead of the parameter's bytes.
#ifndef TESTS_SUPPORT_CASE_NAME_H
#define TESTS_SUPPORT_CASE_NAME_H

#include <gtest/gtest.h>

#include <string>

struct CaseName {
  template <typename Param>
  std::string operator()(const testing::TestParamInfo<Param>& info) const {
    return std::string(info.param.name);
  }
};

#endif
