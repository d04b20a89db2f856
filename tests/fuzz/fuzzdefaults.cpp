// The sanitizer settings every fuzz target runs with, built into the programs so that a
// finding replays the same way outside the run script.

// Readers of damaged input catch a failed huge allocation; the fuzzer's own limits (one
// allocation beyond -malloc_limit_mb, or more in use than -rss_limit_mb) still report it.
extern "C" const char *__asan_default_options()
{
    return "allocator_may_return_null=1";
}

// Leaks of libraries outside the suite: fontconfig keeps font patterns it no longer points to
// once Qt has asked it for a family, and Qt's FreeType glyph cache keeps its glyphs where
// LeakSanitizer does not see them.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:QFontEngineFT::loadGlyph\n";
}
