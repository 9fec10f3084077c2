#pragma once

// The first font the interface asks for makes Qt read every installed font (some hundreds, a
// good part of the way to the first window). Fontconfig's own configuration, the larger part of
// that reading, is read on a thread of its own from the start of main, beside the application
// object's birth, which needs no fonts; Qt's list of the installed fonts is then made on the pool
// as soon as the application object exists, beside the main thread's own start-up. The first font
// finds the list made, or waits only for the rest of it. Main thread; once each, in this order.

namespace vistrel {

void readFontConfigurationEarly();
void readInstalledFontsOnPool();

} // namespace vistrel
