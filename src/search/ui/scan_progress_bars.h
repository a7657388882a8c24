#pragma once

#include <QElapsedTimer>
#include <array>

#include "search/scanner.h"

class QProgressBar;

namespace lumeira {

// The scanner's progress on the three thin bars of the tool strip. A search
// runs on the window's thread, so the bars only move on screen when events are
// let through; that happens at most a few times a second to keep the scan fast.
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
  void Repaint();

  std::array<QProgressBar*, 3> bars_;
  std::array<std::size_t, 3> maximums_{};  // each bar's full scale
  QElapsedTimer sinceRepaint_;
};

}  // namespace lumeira
