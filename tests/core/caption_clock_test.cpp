/*
 * Checks the window caption built from a language number and a time. The time is passed in by the
 * caller, so no clock is read and every expected text is fixed. CaptionText puts the time and the
 * date together, and the date draws on the weekday and month names tested separately below.
 */
#include "app/caption_clock.h"

#include <gtest/gtest.h>

#include "base/cp1252.h"

namespace lumeira {
namespace {

// Weekdays run from 1 for Sunday to 7 for Saturday, and months from 1.
LocalDateTime At(int year, int month, int day, int dayOfWeek, int h, int m, int s) {
  return {year, month, day, dayOfWeek, h, m, s};
}

struct CaptionCase {
  int Language;
  LocalDateTime Now;
  const char* Expected;  // UTF-8
};

TEST(CaptionClockTest, CaptionInEachLanguage) {
  // Languages are 1 Portuguese, 2 English and 3 Spanish. Hours, minutes and seconds are padded to
  // two digits, the day of the month is not.
  const CaptionCase cases[] = {
      {3, At(2024, 1, 1, 2, 9, 0, 0),
       "Bíblia Lumeira 1.2 :: 09:00:00 :: Lunes, 1 de Enero de 2024"},
      {2, At(2024, 3, 3, 1, 14, 5, 9),
       "Bíblia Lumeira 1.2 :: 14:05:09 :: Sunday, 3 de March de 2024"},
      {1, At(2025, 12, 31, 4, 23, 59, 59),
       "Bíblia Lumeira 1.2 :: 23:59:59 :: Quarta-feira, 31 de Dezembro de 2025"},
      {3, At(2023, 11, 18, 7, 0, 0, 1),
       "Bíblia Lumeira 1.2 :: 00:00:01 :: Sábado, 18 de Doviembre de 2023"},
      {1, At(2024, 3, 5, 3, 8, 7, 6),
       "Bíblia Lumeira 1.2 :: 08:07:06 :: Terça-feira, 5 de Março de 2024"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp1252ToUtf8(CaptionText(c.Language, c.Now)), c.Expected) << c.Expected;
  }
}

TEST(CaptionClockTest, TablesEndsAndOutsideValues) {
  EXPECT_EQ(WeekdayName(1, 1), W("Domingo"));
  EXPECT_EQ(WeekdayName(3, 4), W("Miércoles"));
  EXPECT_EQ(WeekdayName(2, 7), "Saturday");
  EXPECT_EQ(MonthName(3, 11), "Doviembre");
  EXPECT_EQ(MonthName(2, 12), "December");
  // Any other language leaves every name empty; so do indexes off the tables.
  for (int language : {0, 4, -1}) {
    EXPECT_EQ(WeekdayName(language, 2), "");
    EXPECT_EQ(MonthName(language, 5), "");
  }
  EXPECT_EQ(WeekdayName(1, 0), "");
  EXPECT_EQ(WeekdayName(1, 8), "");
  EXPECT_EQ(MonthName(1, 13), "");
  // The fixed parts of the date stay when both names are empty, hence the leading comma and the
  // two blanks between "de" and "de".
  EXPECT_EQ(CaptionDateText(0, At(2024, 1, 1, 2, 0, 0, 0)), ", 1 de  de 2024");
}

}  // namespace
}  // namespace lumeira
