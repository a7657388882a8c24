#include "search/ui/scan_progress_bars.h"

#include <QProgressBar>
#include <algorithm>

namespace lumeira {

namespace {

// QProgressBar counts in int; a 5 MB text does not fit every position.
int Scaled(std::size_t value, std::size_t maximum) {
  constexpr std::size_t kSteps = 1000;
  if (maximum <= kSteps) return static_cast<int>(value);
  return static_cast<int>(std::min(value, maximum) * kSteps / maximum);
}

}  // namespace

ScanProgressBars::ScanProgressBars(std::array<QProgressBar*, 3> bars) : bars_(bars) {}

ScanProgressBars::~ScanProgressBars() {
  for (QProgressBar* bar : bars_) bar->hide();
}

QProgressBar* ScanProgressBars::Bar(int bar) const {
  if (bar < 1 || bar > 3) return nullptr;
  return bars_[static_cast<std::size_t>(bar - 1)];
}

void ScanProgressBars::Show(int bar, std::size_t maximum) {
  QProgressBar* progress = Bar(bar);
  if (progress == nullptr) return;
  maximums_[static_cast<std::size_t>(bar - 1)] = maximum;
  progress->setRange(0, std::max(1, Scaled(maximum, maximum)));
  progress->setValue(0);
  progress->show();
}

void ScanProgressBars::Move(int bar, std::size_t position) {
  QProgressBar* progress = Bar(bar);
  if (progress == nullptr) return;
  // Called once per row of a search: the bar is set only when it moves.
  const int value = Scaled(position, maximums_[static_cast<std::size_t>(bar - 1)]);
  if (value != progress->value()) progress->setValue(value);
}

void ScanProgressBars::Hide(int bar) {
  if (QProgressBar* progress = Bar(bar)) progress->hide();
}

}  // namespace lumeira
