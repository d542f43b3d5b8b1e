/*
 * Parses the settings text line by line into typed fields. Read clears every field, then passes
 * each "key = value" line to Assign, which checks and stores the value. Lines that Assign refuses
 * are logged with their number, and keys that never got a valid value are logged at the end.
 */
#include "host/BuildSettings.h"

#include <algorithm>
#include <array>
#include <set>

#include "host/Log.h"
#include "host/World.h"

namespace host {
namespace {

// Includes the carriage return, so files with CRLF line ends parse the same.
constexpr std::string_view kBlank = " \t\r";
constexpr std::string_view kAdvertStart = "advert_start";
// The first five must stay in the order of the fields array in Assign, which pairs them by index.
constexpr std::array<std::string_view, 6> kKeys = {
    "store_package_identifier", "publisher_store_name",      "feedback_address",
    "banner_placement_id",      "interstitial_placement_id", kAdvertStart};

std::string_view Trim(std::string_view s) {
    const size_t first = s.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kBlank) - first + 1);
}

// Values end up inside links, so control characters are refused.
bool IsPlainValue(std::string_view value) {
    // Bytes from 0x80 up pass, so UTF-8 text is accepted; the cast keeps them from looking
    // negative where char is signed.
    return !value.empty() && std::none_of(value.begin(), value.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
}

}  // namespace

BuildSettings::BuildSettings(World& world) : log_(world.log()) {
    const std::optional<std::string> text = world.resources().LoadText(kFile);
    // A file that can't be loaded reads as empty text, so every key is logged as having no valid
    // value.
    Read(text.value_or(std::string()), kFile);
}

bool BuildSettings::Assign(std::string_view key, std::string_view value) {
    if (key == kAdvertStart) {
        const std::optional<DateTime> moment = DateTime::Parse(value, DateTime::Kind::Local);
        if (moment) advertStart_ = moment;
        return moment.has_value();
    }
    std::string* const fields[] = {&storePackageIdentifier_, &publisherStoreName_,
                                   &feedbackAddress_, &bannerPlacementId_,
                                   &interstitialPlacementId_};
    for (size_t i = 0; i < std::size(fields); ++i) {
        if (key != kKeys[i]) continue;
        if (!IsPlainValue(value)) return false;
        *fields[i] = std::string(value);
        return true;
    }
    return false;
}

void BuildSettings::Read(std::string_view text, std::string_view where) {
    storePackageIdentifier_.clear();
    publisherStoreName_.clear();
    feedbackAddress_.clear();
    bannerPlacementId_.clear();
    interstitialPlacementId_.clear();
    advertStart_.reset();

    // Holds views into the caller's text, which outlives this call.
    std::set<std::string_view> seen;
    size_t lineNumber = 0;
    while (!text.empty()) {
        // A last line without a newline makes find return npos; the clamps here and below keep the
        // cut inside the text.
        const size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = Trim(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        // Only the first "=" splits, so a value may contain more of them.
        const size_t eq = line.find('=');
        const std::string_view key = Trim(line.substr(0, eq));
        if (eq != std::string_view::npos && Assign(key, Trim(line.substr(eq + 1)))) {
            // For a repeated key the last valid line wins; a later invalid one is logged and
            // leaves the stored value alone.
            seen.insert(key);
            continue;
        }
        log_.Write(std::string(where) + ":" + std::to_string(lineNumber) + ": ignored \"" +
                   std::string(line) + "\"");
    }
    for (const std::string_view key : kKeys)
        if (!seen.count(key)) log_.Write(std::string(where) + ": no valid " + std::string(key));
}

}  // namespace host
