// What ThreadSanitizer lets pass in a program that draws pictures on several threads.
#pragma once

namespace Orvane::Content {

// librsvg and the libraries it draws with (cairo and pixman, pango, HarfBuzz, FreeType and fontconfig, glib and its
// object system) share caches of fonts, glyphs and slices between threads, guarded by atomics and locks of their own,
// and cairo takes two of its locks in either order. None of them is built with ThreadSanitizer, so all that it sees of
// them is what they do through the C library functions that it intercepts: copies, comparisons, allocations and
// locks, without the atomics that order them. Each `called_from_lib` line stops it watching exactly the calls that one
// of these libraries makes itself. They go together: a lock that one of them takes and another releases would look
// released without being taken. A line matches the library's file, so it needs no debugging symbols; a `race_top`
// line could not name them, as the top frame of such a report is the intercepted function, in the program itself.
// What this project's code does stays checked wherever it is called from, such as the PNG writer that cairo calls,
// and so does what the libraries that it calls directly (libpng, libjpeg, libzip) do with its buffers.
inline constexpr const char* DrawingLibraryRaces =
    "called_from_lib:librsvg-2.so\n"
    "called_from_lib:libcairo.so\n"
    "called_from_lib:libcairo-gobject.so\n"
    "called_from_lib:libpixman-1.so\n"
    "called_from_lib:libpango-1.0.so\n"
    "called_from_lib:libpangocairo-1.0.so\n"
    "called_from_lib:libpangoft2-1.0.so\n"
    "called_from_lib:libharfbuzz.so\n"
    "called_from_lib:libgraphite2.so\n"
    "called_from_lib:libfribidi.so\n"
    "called_from_lib:libthai.so\n"
    "called_from_lib:libfreetype.so\n"
    "called_from_lib:libfontconfig.so\n"
    "called_from_lib:libxml2.so\n"
    "called_from_lib:libgdk_pixbuf-2.0.so\n"
    "called_from_lib:libglib-2.0.so\n"
    "called_from_lib:libgobject-2.0.so\n"
    "called_from_lib:libgmodule-2.0.so\n"
    "called_from_lib:libgio-2.0.so\n";

}  // namespace Orvane::Content
