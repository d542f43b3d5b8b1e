#pragma once
// The start-up's steps on the page's timeline ("quenvale <step>" performance marks), which
// the performance report lays out from navigation to the main menu.

namespace web {

void MarkStartupStep(const char* step);

}  // namespace web
