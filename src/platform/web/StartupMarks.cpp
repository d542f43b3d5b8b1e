/*
 * Puts a named mark on the page's performance timeline for each step reported.
 */
#include "platform/web/StartupMarks.h"

#include <emscripten/emscripten.h>

namespace web {

namespace {
EM_JS(void, Mark, (const char* step), { performance.mark("quenvale " + UTF8ToString(step)); });
}  // namespace

void MarkStartupStep(const char* step) {
    Mark(step);
}

}  // namespace web
