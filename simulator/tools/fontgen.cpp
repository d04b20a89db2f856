// Build-time tool: renders printable ASCII of outline fonts with FreeType into the graphics
// kit's proportional-font tables (1-bit rows, most significant bit leftmost).
//
//   fontgen OUT.cpp FONT.ttf PREFIX HEIGHT... [-- FONT.ttf PREFIX HEIGHT...]...
//
// Each HEIGHT gives a font record GuiFont_<PREFIX><HEIGHT> whose cell is HEIGHT pixels high.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Glyph {
    int xSize = 0;
    int xDist = 0;
    int bytesPerLine = 1;
    std::vector<unsigned char> rows;
};

bool renderFont(FT_Library lib, const char *path, const std::string &name, int height, FILE *out)
{
    FT_Face face;
    if (FT_New_Face(lib, path, 0, &face)) {
        std::fprintf(stderr, "fontgen: cannot open %s\n", path);
        return false;
    }
    // The largest pixel size at which the ink of every printable glyph, on one baseline, fits
    // the cell. The face's own ascender and descender leave room for accents that printable
    // ASCII does not have: sized by them, a 16-pixel font drew its digits a quarter smaller
    // than the editor draws the same text at 16 pixels.
    int size = height, asc = 0, desc = 0;
    for (; size > 4; --size) {
        FT_Set_Pixel_Sizes(face, 0, FT_UInt(size));
        asc = 0;
        desc = 0;
        for (int code = 0x20; code <= 0x7E; ++code) {
            if (FT_Load_Char(face, FT_ULong(code), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
                continue;
            const FT_GlyphSlot g = face->glyph;
            if (g->bitmap.rows == 0)
                continue;
            asc = std::max(asc, g->bitmap_top);
            desc = std::max(desc, int(g->bitmap.rows) - g->bitmap_top);
        }
        if (asc + desc <= height)
            break;
    }
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(size));
    const int baseline = asc + (height - asc - desc) / 2;
    std::vector<Glyph> glyphs;
    for (int code = 0x20; code <= 0x7E; ++code) {
        Glyph g;
        if (FT_Load_Char(face, FT_ULong(code), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO)) {
            std::fprintf(stderr, "fontgen: no glyph %d in %s\n", code, path);
            FT_Done_Face(face);
            return false;
        }
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap &bm = slot->bitmap;
        const int left = slot->bitmap_left < 0 ? 0 : slot->bitmap_left;
        g.xDist = int((slot->advance.x + 32) >> 6);
        g.xSize = g.xDist;
        if (left + int(bm.width) > g.xSize)
            g.xSize = left + int(bm.width);
        if (g.xSize < 1)
            g.xSize = 1;
        g.bytesPerLine = (g.xSize + 7) / 8;
        g.rows.assign(size_t(g.bytesPerLine) * size_t(height), 0);
        for (unsigned r = 0; r < bm.rows; ++r) {
            const int y = baseline - slot->bitmap_top + int(r);
            if (y < 0 || y >= height)
                continue;
            const unsigned char *src = bm.buffer + long(r) * bm.pitch;
            for (unsigned c = 0; c < bm.width; ++c) {
                if (!(src[c >> 3] & (0x80 >> (c & 7))))
                    continue;
                const int x = left + int(c);
                if (x >= g.xSize)
                    continue;
                g.rows[size_t(y) * size_t(g.bytesPerLine) + size_t(x >> 3)] |=
                    (unsigned char)(0x80 >> (x & 7));
            }
        }
        glyphs.push_back(std::move(g));
    }
    FT_Done_Face(face);

    std::fprintf(out, "static const uint8_t bits_%s[] = {\n", name.c_str());
    std::vector<size_t> offsets;
    size_t offset = 0;
    for (const Glyph &g : glyphs) {
        offsets.push_back(offset);
        std::fprintf(out, "   ");
        for (unsigned char b : g.rows)
            std::fprintf(out, " 0x%02X,", b);
        std::fprintf(out, "\n");
        offset += g.rows.size();
    }
    std::fprintf(out, "};\n\nstatic const GuiCharInfo chars_%s[] = {\n", name.c_str());
    for (size_t i = 0; i < glyphs.size(); ++i)
        std::fprintf(out, "    {%d, %d, %d, bits_%s + %zu},\n", glyphs[i].xSize, glyphs[i].xDist,
                     glyphs[i].bytesPerLine, name.c_str(), offsets[i]);
    std::fprintf(out, "};\n\nstatic const GuiFontProp prop_%s = {0x20, 0x7E, chars_%s, nullptr};\n\n",
                 name.c_str(), name.c_str());
    std::fprintf(out,
                 "const GuiFont GuiFont_%s = {Gui_PropDispChar, Gui_PropGetCharDistX, "
                 "Gui_PropGetFontInfo, Gui_PropIsInFont, %d, %d, 1, 1, &prop_%s, %d};\n\n",
                 name.c_str(), height, height, name.c_str(), baseline);
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: fontgen OUT.cpp FONT.ttf PREFIX HEIGHT... [-- ...]\n");
        return 2;
    }
    FT_Library lib;
    if (FT_Init_FreeType(&lib)) {
        std::fprintf(stderr, "fontgen: FreeType does not start\n");
        return 1;
    }
    const std::string outPath = argv[1];
    const std::string tmpPath = outPath + ".tmp";
    FILE *out = std::fopen(tmpPath.c_str(), "w");
    if (!out) {
        std::fprintf(stderr, "fontgen: cannot write %s\n", tmpPath.c_str());
        return 1;
    }
    std::fprintf(out, "// Generated by fontgen at build time. Do not edit.\n#include \"guifonts.h\"\n\n");
    bool ok = true;
    int i = 2;
    while (ok && i < argc) {
        if (i + 2 >= argc) {
            ok = false;
            break;
        }
        const char *ttf = argv[i];
        const std::string prefix = argv[i + 1];
        i += 2;
        for (; i < argc && std::string(argv[i]) != "--"; ++i) {
            const int height = std::atoi(argv[i]);
            if (height < 6 || height > 200 ||
                !renderFont(lib, ttf, prefix + std::to_string(height), height, out)) {
                ok = false;
                break;
            }
        }
        if (i < argc)
            ++i;  // the "--"
    }
    ok = (std::fclose(out) == 0) && ok;
    FT_Done_FreeType(lib);
    if (!ok || std::rename(tmpPath.c_str(), outPath.c_str()) != 0) {
        std::remove(tmpPath.c_str());
        std::fprintf(stderr, "fontgen: failed\n");
        return 1;
    }
    return 0;
}
