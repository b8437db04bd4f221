// The date text: two-digit day, English month, two-digit year, two blanks.
#include "dialogs/date_text.h"

#include <gtest/gtest.h>

namespace {

TEST(DateText, FormsOfTheDate) {
  struct Case {
    int day, month, year;
    const char* text;
  };
  const Case cases[] = {
      {5, 3, 1997, "05-Mar-97  "},  {31, 12, 1999, "31-Dec-99  "}, {1, 1, 2000, "01-Jan-00  "},
      {29, 2, 2024, "29-Feb-24  "}, {9, 9, 2105, "09-Sep-05  "},
  };
  for (const Case& c : cases) {
    const std::string text = dialogs::MakeDateText(c.day, c.month, c.year);
    EXPECT_EQ(text, c.text) << c.day << "." << c.month << "." << c.year;
    EXPECT_EQ(text.size(), 11u);  // 12 with the terminator
  }
}

}  // namespace
