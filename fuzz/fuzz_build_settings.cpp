// Feeds arbitrary text to the build settings file and the date reader behind its advert
// start. Besides crashes and undefined behaviour it checks what they promise: no value holds
// a control character (values end up in links), and a date read back from its own text and
// from its stored number is the same moment.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/BuildSettings.h"
#include "host/DateTime.h"
#include "host/Log.h"
#include "host/World.h"

namespace {

void CheckPlain(const std::string& value) {
    if (std::any_of(value.begin(), value.end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return u < 0x20 || u == 0x7f;
        }))
        __builtin_trap();
}

void CheckDate(const host::DateTime& moment) {
    const auto again = host::DateTime::Parse(moment.ToString(), moment.kind);
    if (!again || again->ticks != moment.ticks) __builtin_trap();
    const host::DateTime unpacked = host::DateTime::FromBinary(moment.ToBinary());
    if (unpacked.ticks != moment.ticks || unpacked.kind != moment.kind) __builtin_trap();
    (void)moment.SecondsSince(host::DateTime{});
}

host::BuildSettings& Settings() {
    static host::World* world = [] {
        auto* w = new host::World;  // lives for the whole run
        w->log().SetSink({});
        return w;
    }();
    static host::BuildSettings settings(*world);
    return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    host::BuildSettings& settings = Settings();
    settings.Read(text, "fuzz");
    for (const std::string* value :
         {&settings.storePackageIdentifier(), &settings.publisherStoreName(),
          &settings.feedbackAddress(), &settings.bannerPlacementId(),
          &settings.interstitialPlacementId()})
        CheckPlain(*value);
    if (settings.advertStart()) CheckDate(*settings.advertStart());

    // The same bytes as one date.
    if (const auto moment = host::DateTime::Parse(text)) {
        if (moment->ToString() != text) __builtin_trap();
        CheckDate(*moment);
    }
    return 0;
}
