// A German locale (decimal comma) for the tests that numbers read the same in every locale,
// made with localedef in the test's own folder: no installed locale can be counted on.
#pragma once

#include <string>

#include <gtest/gtest.h>

namespace testsupport {

inline constexpr char kGermanLocale[] = "de_DE.UTF-8";

// Makes kGermanLocale under `folder`, once a process, and points LOCPATH there for this process
// and the programs it starts. A failure says why it could not, never a silent C locale.
::testing::AssertionResult MakeGermanLocale(const std::string& folder);

// While it lives, this process's C library runs in kGermanLocale, as the toolkit leaves it when
// started from a German environment; in "C" again after. Needs MakeGermanLocale first.
class GermanLocaleScope {
 public:
  GermanLocaleScope();
  ~GermanLocaleScope();
  GermanLocaleScope(const GermanLocaleScope&) = delete;
  GermanLocaleScope& operator=(const GermanLocaleScope&) = delete;
};

}  // namespace testsupport
