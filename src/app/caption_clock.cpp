/*
 * Composes the window caption from a local date and time in one of three interface languages.
 * Weekday and month names come from constant tables through one shared lookup, and the caption
 * joins the time and date texts built from the same time value. Nothing is kept between calls.
 */
#include "app/caption_clock.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "base/cp1252.h"

namespace lumeira {

namespace {

using NameTable = std::array<std::array<std::string_view, 3>, 12>;

// Columns: Portuguese, English, Spanish. "Doviembre" is how the Spanish clock has
// always written November; readers know the program by it.
constexpr std::array<std::array<std::string_view, 3>, 7> kWeekdays = {{
    {"Domingo", "Sunday", "Domingo"},
    {"Segunda-feira", "Monday", "Lunes"},
    {"Terça-feira", "Tuesday", "Martes"},
    {"Quarta-feira", "Wednesday", "Miércoles"},
    {"Quinta-feira", "Thursday", "Jueves"},
    {"Sexta-feira", "Friday", "Viernes"},
    {"Sábado", "Saturday", "Sábado"},
}};

constexpr NameTable kMonths = {{
    {"Janeiro", "January", "Enero"},
    {"Fevereiro", "February", "Febrero"},
    {"Março", "March", "Marzo"},
    {"Abril", "April", "Abril"},
    {"Maio", "May", "Mayo"},
    {"Junho", "June", "Junio"},
    {"Julho", "July", "Julio"},
    {"Agosto", "August", "Agosto"},
    {"Setembro", "September", "Septiembre"},
    {"Outubro", "October", "Octubre"},
    {"Novembro", "November", "Doviembre"},
    {"Dezembro", "December", "Diciembre"},
}};

// N is deduced from the table, so the same bounds check serves 7 weekdays and 12 months.
template <std::size_t N>
std::string Lookup(const std::array<std::array<std::string_view, 3>, N>& table,
                   InterfaceLanguage uiLanguage, int index) {
  // Indexes count from 1: weekday 1 reads row 0, while 0 or 8 gives an empty name instead of
  // reading outside the table.
  if (index < 1 || index > static_cast<int>(N)) return {};
  // The column is not range-checked, so language numbers must stay 1 to 3, in the tables' column
  // order.
  const auto column = static_cast<std::size_t>(LanguageNumber(uiLanguage) - 1);
  return W(table[static_cast<std::size_t>(index - 1)][column]);
}

}  // namespace

std::string WeekdayName(InterfaceLanguage uiLanguage, int dayOfWeek) {
  return Lookup(kWeekdays, uiLanguage, dayOfWeek);
}

std::string MonthName(InterfaceLanguage uiLanguage, int month) {
  return Lookup(kMonths, uiLanguage, month);
}

std::string CaptionTimeText(const LocalDateTime& now) {
  // "23:59:59" needs 9 bytes with its terminator; snprintf cuts off anything beyond 16.
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", now.Hour, now.Minute, now.Second);
  return buffer;
}

std::string CaptionDateText(InterfaceLanguage uiLanguage, const LocalDateTime& now) {
  // "de" is Portuguese and Spanish; English reads "Sunday, 3 March 2024".
  const std::string joint = uiLanguage == InterfaceLanguage::English ? " " : " de ";
  // The day has no leading zero: "Domingo, 3 de Março de 2024".
  return WeekdayName(uiLanguage, now.DayOfWeek) + ", " + std::to_string(now.Day) + joint +
         MonthName(uiLanguage, now.Month) + joint + std::to_string(now.Year);
}

std::string CaptionText(InterfaceLanguage uiLanguage, const LocalDateTime& now) {
  // LUMEIRA_VERSION must be a string literal, since it is joined to its neighbours at compile
  // time.
  return W("Bíblia Lumeira " LUMEIRA_VERSION " :: ") + CaptionTimeText(now) +
         " :: " + CaptionDateText(uiLanguage, now);
}

}  // namespace lumeira
