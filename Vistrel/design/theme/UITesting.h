#pragma once

namespace vistrel {

// Whether the application runs under its user-interface tests: the standard settings hold
// "VistrelUITesting" as a true value ("1", "true" or "YES"), or the environment variable
// VISTREL_UI_TESTING is "1". Such runs start from default settings and save nothing.
bool isUITesting();

} // namespace vistrel
