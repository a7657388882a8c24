/*
 * Checks the caption text in three languages and the weekday and month names it is built from. The
 * dates are fixed values made by At, so no result depends on the running clock. Captions are
 * compared whole, then the name tables are probed at and beyond their ends.
 */
#include "app/caption_clock.h"

#include <gtest/gtest.h>

#include "base/cp1252.h"

namespace lumeira {
namespace {

// The weekday is taken as given, not worked out from the date, and counts from 1 for Sunday: 1
// January 2024, a Monday, needs 2.
LocalDateTime At(int year, int month, int day, int dayOfWeek, int h, int m, int s) {
  return {year, month, day, dayOfWeek, h, m, s};
}

struct CaptionCase {
  InterfaceLanguage Language;
  LocalDateTime Now;
  const char* Expected;  // UTF-8
};

TEST(CaptionClockTest, CaptionInEachLanguage) {
  const CaptionCase cases[] = {
      {InterfaceLanguage::Spanish, At(2024, 1, 1, 2, 9, 0, 0),
       "Bíblia Lumeira 1.2 :: 09:00:00 :: Lunes, 1 de Enero de 2024"},
      {InterfaceLanguage::English, At(2024, 3, 3, 1, 14, 5, 9),
       "Bíblia Lumeira 1.2 :: 14:05:09 :: Sunday, 3 March 2024"},
      {InterfaceLanguage::Portuguese, At(2025, 12, 31, 4, 23, 59, 59),
       "Bíblia Lumeira 1.2 :: 23:59:59 :: Quarta-feira, 31 de Dezembro de 2025"},
      {InterfaceLanguage::Spanish, At(2023, 11, 18, 7, 0, 0, 1),
       "Bíblia Lumeira 1.2 :: 00:00:01 :: Sábado, 18 de Doviembre de 2023"},
      {InterfaceLanguage::Portuguese, At(2024, 3, 5, 3, 8, 7, 6),
       "Bíblia Lumeira 1.2 :: 08:07:06 :: Terça-feira, 5 de Março de 2024"},
  };
  for (const auto& c : cases) {
    // The caption comes in code page 1252, so it is converted before it meets the UTF-8 literal.
    EXPECT_EQ(Cp1252ToUtf8(CaptionText(c.Language, c.Now)), c.Expected) << c.Expected;
  }
}

TEST(CaptionClockTest, TablesEndsAndOutsideValues) {
  EXPECT_EQ(WeekdayName(InterfaceLanguage::Portuguese, 1), W("Domingo"));
  EXPECT_EQ(WeekdayName(InterfaceLanguage::Spanish, 4), W("Miércoles"));
  EXPECT_EQ(WeekdayName(InterfaceLanguage::English, 7), "Saturday");
  EXPECT_EQ(MonthName(InterfaceLanguage::Spanish, 11), "Doviembre");
  EXPECT_EQ(MonthName(InterfaceLanguage::English, 12), "December");
  // Indexes off the tables leave the name empty.
  EXPECT_EQ(WeekdayName(InterfaceLanguage::Portuguese, 0), "");
  EXPECT_EQ(WeekdayName(InterfaceLanguage::Portuguese, 8), "");
  EXPECT_EQ(MonthName(InterfaceLanguage::Portuguese, 13), "");
  // Month 0 and weekday 0 both give empty names while the separators stay, hence the leading comma
  // and the two spaces.
  EXPECT_EQ(CaptionDateText(InterfaceLanguage::Portuguese, At(2024, 0, 1, 0, 0, 0, 0)),
            ", 1 de  de 2024");
}

}  // namespace
}  // namespace lumeira
