#pragma once

// The first font the interface asks for makes Qt read every installed font (some hundreds, a
// good part of the way to the first window). Started on the pool as soon as the application
// object exists, that reading runs beside the main thread's own start-up; the first font then
// finds the list made, or waits only for the rest of it. Main thread; once.

namespace vistrel {

void readInstalledFontsOnPool();

} // namespace vistrel
