/*
 * Keeps a pane's zoom as a step count in a small text file and turns step counts into font sizes.
 * Steps are clamped on reading, on writing and again before scaling, so an out-of-range number in
 * the file cannot push a size past the limits.
 */
#include "display/zoom_files.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/file_io.h"
#include "base/small_file.h"
#include "display/display_prefs.h"

namespace lumeira {
namespace {

// Indexed by the value of ZoomPane, so the order must match that enum.
constexpr const char* kStems[] = {"Mm1", "Mm2", "Mm3", "Par", "Com"};

}  // namespace

std::string ZoomFilePath(const std::string& appDir, ZoomPane pane) {
  // Joined without a separator: appDir must already end in one.
  return appDir + "Font/" + kStems[static_cast<int>(pane)] + "_zoom.txt";
}

int ClampZoomStep(int steps) {
  return std::clamp(steps, kMinZoomStep, kMaxZoomStep);
}

int ZoomedSize(int size, int steps) {
  // Size 11 at 3 steps is 11 * 1.331 = 14.64, which rounds to 15.
  const double zoomed = size * std::pow(kZoomStepFactor, ClampZoomStep(steps));
  return std::max(1, static_cast<int>(std::lround(zoomed)));
}

std::optional<int> ReadZoomFile(const std::string& path) {
  if (!FileExists(path)) return std::nullopt;
  const std::vector<std::string> lines = ReadSmallFileLines(path, {.MaxLines = 1});
  if (lines.empty()) return std::nullopt;
  const std::optional<int> steps = ParseNumberLine(lines.front());
  if (!steps) return std::nullopt;
  return ClampZoomStep(*steps);
}

void WriteZoomFile(const std::string& path, int steps) {
  WriteFileAtomic(path, JoinLinesCrLf({std::to_string(ClampZoomStep(steps))}));
}

}  // namespace lumeira
