#pragma once

// The updater's windows are laid out in twips: 1440 per inch, 15 per pixel at 96 dpi.
constexpr int UpdaterTwips(int twips) { return (twips + 7) / 15; }
