#pragma once

#include <string>

#include "platform/platform.h"

namespace lumeira {

// Weekday (1 = Sunday .. 7 = Saturday) and month (1..12) names of the caption
// clock in interface language 1, 2 or 3; empty for any other language or index.
std::string WeekdayName(int uiLanguage, int dayOfWeek);
std::string MonthName(int uiLanguage, int month);

// "hh:mm:ss".
std::string CaptionTimeText(const LocalDateTime& now);

// Weekday + ", " + day + " de " + month + " de " + year: " de " in every language.
std::string CaptionDateText(int uiLanguage, const LocalDateTime& now);

// "Bíblia Lumeira 1.2 :: " + time + " :: " + date (Windows-1252).
std::string CaptionText(int uiLanguage, const LocalDateTime& now);

}  // namespace lumeira
