#pragma once

#include <array>

#include "search/scanner.h"

class QProgressBar;

namespace lumeira {

// The scanner's progress on the three thin bars of the tool strip, on the
// window's thread: a search's worker reaches them through queued calls
// (SearchJob), so the bars repaint as the window does.
class ScanProgressBars : public ScanProgress {
 public:
  explicit ScanProgressBars(std::array<QProgressBar*, 3> bars);
  // The bars go away with the scan, also when it ends in an error.
  ~ScanProgressBars() override;

  void Show(int bar, std::size_t maximum) override;
  void Move(int bar, std::size_t position) override;
  void Hide(int bar) override;

 private:
  QProgressBar* Bar(int bar) const;

  std::array<QProgressBar*, 3> bars_;
  std::array<std::size_t, 3> maximums_{};  // each bar's full scale
};

}  // namespace lumeira
