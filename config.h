#pragma once
// The content settings, read once by the platform at launch.
#include <string>

namespace config {

constexpr int kReferenceShortSide = 800;
constexpr int kReferenceLongSide = 480;
constexpr const char* kScaleMode = "letterbox";
constexpr int kFramesPerSecond = 30;
constexpr const char* kImageSuffix = "@2x";
constexpr double kImageSuffixScale = 1.1;

// The app's page in the store, opened by the start menu's rate icon. A
// setting: the command line may replace it.
constexpr const char* kDefaultStoreUrl = "https://play.google.com/store/apps/details?id=com.okaren.footballcup";

// A display that is named but does not answer is tried this often, this
// long: long enough for one that is busy or still starting.
constexpr int kDisplayPatienceMs = 2000;
constexpr int kDisplayRetryMs = 100;

// Documents folder under SDL's per-user path.
constexpr const char* kOrganisation = "okaren";
constexpr const char* kApplication = "table_football";

}  // namespace config
