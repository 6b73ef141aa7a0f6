#pragma once
// The one window of the application.

namespace corvane {

struct WindowSettings {
  const char* label;  // how the single-instance handler finds the window
  const char* title;
  int width, height;  // inner size, logical pixels
  int min_width, min_height;
};

inline constexpr WindowSettings kMainWindow{"main", "Corvane", 1440, 900, 1024, 680};

}  // namespace corvane
