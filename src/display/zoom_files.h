#pragma once

#include <optional>
#include <string>

namespace lumeira {

// The text panes the reader can zoom, each remembered in a file of its own in
// the folder Font, beside the font files: one line, the number of zoom steps
// from the pane's own font (0 is the font as chosen).
enum class ZoomPane { Reading, Prophecy, Fulfilment, Parallel, Commentary };

inline constexpr int kMinZoomStep = -5;
inline constexpr int kMaxZoomStep = 15;
// Each step enlarges the text by this share of its size.
inline constexpr double kZoomStepFactor = 1.1;

std::string ZoomFilePath(const std::string& appDir, ZoomPane pane);

// Steps kept within kMinZoomStep..kMaxZoomStep.
int ClampZoomStep(int steps);
// A font size after `steps` steps, rounded to whole units and never below 1.
int ZoomedSize(int size, int steps);

// A missing file or a line that is not a number is no zoom (nullopt); a file
// that exists but cannot be read throws FileError. The value is clamped.
std::optional<int> ReadZoomFile(const std::string& path);
// Replaces the file; FileError when it cannot be written.
void WriteZoomFile(const std::string& path, int steps);

}  // namespace lumeira
