#pragma once
// Values fixed per build rather than per player: the store identifiers behind the store links,
// the feedback address, the advert placements and the moment adverts may start. They come from
// the asset file "build-settings.cfg", read once when the game first asks for them. A key that
// is missing or malformed is logged and reads as empty, so a caller can test for it.

#include <optional>
#include <string>
#include <string_view>

#include "host/DateTime.h"

namespace host {

class Log;
class World;

class BuildSettings {
public:
    static constexpr std::string_view kFile = "build-settings.cfg";

    explicit BuildSettings(World& world);

    const std::string& storePackageIdentifier() const { return storePackageIdentifier_; }
    const std::string& publisherStoreName() const { return publisherStoreName_; }
    const std::string& feedbackAddress() const { return feedbackAddress_; }
    const std::string& bannerPlacementId() const { return bannerPlacementId_; }
    const std::string& interstitialPlacementId() const { return interstitialPlacementId_; }
    // Local time.
    const std::optional<DateTime>& advertStart() const { return advertStart_; }

    // Replaces every value by those in `text` (the file's format: "key = value" lines, "#"
    // comments); `where` names the source in log lines.
    void Read(std::string_view text, std::string_view where);

private:
    // Stores a valid value under a known key; false otherwise.
    bool Assign(std::string_view key, std::string_view value);

    Log& log_;
    std::string storePackageIdentifier_;
    std::string publisherStoreName_;
    std::string feedbackAddress_;
    std::string bannerPlacementId_;
    std::string interstitialPlacementId_;
    std::optional<DateTime> advertStart_;
};

}  // namespace host
