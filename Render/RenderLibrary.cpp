// The rendering layer: turns projects into frames, compositions and exported files.
namespace vistrel {
const char* renderLibraryName() { return "vistrel_render"; }
} // namespace vistrel
