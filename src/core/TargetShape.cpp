/*
 * Turns target-shape text into records by consuming the view from the front, one line at a time,
 * and leaving the check of the type to BeardDetails::Parse.
 */
#include "core/TargetShape.h"

#include <string>

#include "host/Log.h"

namespace {

void LogSkipped(host::Log& log, std::string_view fileName, int lineNumber,
                std::string_view reason) {
    std::string line = "Target shape ";
    line += fileName;
    line += " line ";
    line += std::to_string(lineNumber);
    line += " skipped: ";
    line += reason;
    log.Write(line);
}

}  // namespace

BeardList TargetShape::Read(std::string_view text, std::string_view fileName, host::Log& log) {
    BeardList records;
    int lineNumber = 0;
    for (size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        const std::string_view line = text.substr(0, end);
        // Removing the line feed as well makes the next search start on the following line.
        text.remove_prefix(end + 1);
        ++lineNumber;

        const size_t hyphen = line.find('-');
        if (hyphen == std::string_view::npos) {
            LogSkipped(log, fileName, lineNumber, "no hyphen");
            continue;
        }
        // Parts after a second hyphen are not read.
        std::string_view typeText = line.substr(hyphen + 1);
        // "12-Small-x" gives the name "12" and the type "Small". Without a second hyphen, find
        // returns npos and substr keeps the whole rest.
        typeText = typeText.substr(0, typeText.find('-'));
        auto record = BeardDetails::Parse(line.substr(0, hyphen), typeText);
        if (!record) {
            LogSkipped(log, fileName, lineNumber, "type is neither Small, Large nor a number");
            continue;
        }
        records.push_back(std::make_shared<BeardDetails>(std::move(*record)));
    }
    return records;
}
