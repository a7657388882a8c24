#pragma once

#include <string>

#include "i18n/language_state.h"
#include "platform/platform.h"

namespace lumeira {

// Weekday (1 = Sunday .. 7 = Saturday) and month (1..12) names of the caption
// clock in an interface language; empty for any other index.
std::string WeekdayName(InterfaceLanguage uiLanguage, int dayOfWeek);
std::string MonthName(InterfaceLanguage uiLanguage, int month);

// "hh:mm:ss".
std::string CaptionTimeText(const LocalDateTime& now);

// Weekday + ", " + day + " de " + month + " de " + year; in English without the
// "de"s ("Sunday, 3 March 2024").
std::string CaptionDateText(InterfaceLanguage uiLanguage, const LocalDateTime& now);

// "Bíblia Lumeira 1.2 :: " + time + " :: " + date (Windows-1252).
std::string CaptionText(InterfaceLanguage uiLanguage, const LocalDateTime& now);

}  // namespace lumeira
