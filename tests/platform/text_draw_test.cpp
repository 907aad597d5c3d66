// Fonts: the game's two faces resolve to installed stand-ins, Shift-JIS texts
// measure and draw, and the edge type draws its edge colour.
#include "platform/kit_fixture.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace {

constexpr char kMinchoFace[] = "\x82\x6C\x82\x72\x81\x40\x82\x6F\x96\xBE\x92\xA9";  // "ＭＳ Ｐ明朝"
constexpr char kJapanese[] = "\x82\xB1\x82\xF1\x82\xC9\x82\xBF\x82\xCD";            // "こんにちは"

using TextDrawTest = HeadlessKitTest;

int CountPixels(std::uint32_t colour, int x0, int y0, int x1, int y1) {
    std::vector<std::uint32_t> pixels(640 * 480);
    ReadScreenPixels(pixels.data());
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) count += (pixels[static_cast<std::size_t>(y * 640 + x)] & 0xFFFFFFu) == colour;
    }
    return count;
}

}  // namespace

TEST_F(TextDrawTest, BothFacesMeasureShiftJisText) {
    const int mincho = CreateFontToHandle(kMinchoFace, 20, 9, kFontAntialiased, -1, -1, 0, -1);
    const int sans = CreateFontToHandle("Verdana", 16, 7, kFontAntialiased, -1, -1, 0, -1);
    ASSERT_GT(mincho, 0);
    ASSERT_GT(sans, 0);
    const int whole = MeasureText(kJapanese, 10, mincho);
    const int two = MeasureText(kJapanese, 4, mincho);
    EXPECT_GT(two, 20) << "two full-width characters of a 20-pixel face";
    EXPECT_GT(whole, two);
    EXPECT_EQ(MeasureText(kJapanese, 0, mincho), 0);
    // A proportional face: "i" is narrower than "W".
    EXPECT_LT(MeasureText("iii", 3, sans), MeasureText("WWW", 3, sans));
    // Bytes that are not Shift-JIS do not stop the text.
    EXPECT_GT(MeasureText("a\xFF" "b", 3, sans), MeasureText("a", 1, sans));
}

TEST_F(TextDrawTest, TheEdgeTypeDrawsTheEdgeColourAroundTheGlyphs) {
    const int plain = CreateFontToHandle("Verdana", 26, 9, kFontAntialiased, -1, -1, 0, -1);
    const int edged = CreateFontToHandle("Verdana", 26, 9, kFontAntialiasedEdge, -1, -1, 0, -1);
    ASSERT_GT(edged, 0);
    EXPECT_EQ(DrawText(10, 10, "Exit", MakeColor(255, 255, 255), plain, MakeColor(255, 0, 0)), 0);
    EXPECT_EQ(DrawText(10, 100, "Exit", MakeColor(255, 255, 255), edged, MakeColor(255, 0, 0)), 0);
    EXPECT_GT(CountPixels(0xFFFFFF, 0, 0, 200, 60), 20);
    EXPECT_EQ(CountPixels(0xFF0000, 0, 0, 200, 60), 0) << "type 18 has no edge";
    EXPECT_GT(CountPixels(0xFFFFFF, 0, 90, 200, 150), 20);
    EXPECT_GT(CountPixels(0xFF0000, 0, 90, 200, 150), 20);
    // Drawn again from the cache, the same text gives the same pixels.
    const int before = CountPixels(0xFF0000, 0, 90, 200, 150);
    ClearScreen();
    DrawText(10, 100, "Exit", MakeColor(255, 255, 255), edged, MakeColor(255, 0, 0));
    EXPECT_EQ(CountPixels(0xFF0000, 0, 90, 200, 150), before);
}

TEST_F(TextDrawTest, BadFontsDoNothing) {
    EXPECT_EQ(MeasureText("abc", 3, -1), -1);
    EXPECT_EQ(MeasureText("abc", 3, 0), -1);
    EXPECT_EQ(DrawText(0, 0, "abc", MakeColor(255, 255, 255), -1, 0), -1);
    EXPECT_EQ(DrawText(0, 0, "abc", MakeColor(255, 255, 255), 12345, 0), -1);
    EXPECT_EQ(CountPixels(0xFFFFFF, 0, 0, 100, 40), 0);
}

TEST_F(TextDrawTest, TheSameFontAskedForAgainIsSharedSoRepeatedStartUpsNeverRunOut) {
    const int first = CreateFontToHandle("Verdana", 19, 7, kFontAntialiasedEdge, -1, -1, 0, -1);
    ASSERT_GT(first, 0);
    // Many more start-ups than the kit has font slots.
    for (int startUp = 0; startUp < 100; ++startUp) {
        ASSERT_EQ(CreateFontToHandle("Verdana", 19, 7, kFontAntialiasedEdge, -1, -1, 0, -1), first) << startUp;
    }
    const int other[] = {
        CreateFontToHandle("Verdana", 19, 7, kFontAntialiased, -1, -1, 0, -1),
        CreateFontToHandle("Verdana", 18, 7, kFontAntialiasedEdge, -1, -1, 0, -1),
        CreateFontToHandle("Verdana", 19, 7, kFontAntialiasedEdge, -1, 2, 0, -1),
        CreateFontToHandle(kMinchoFace, 19, 7, kFontAntialiasedEdge, -1, -1, 0, -1),
    };
    for (const int handle : other) {
        EXPECT_GT(handle, 0);
        EXPECT_NE(handle, first);
    }
    // Measures stay right when answered from the kit's memory of them.
    const int wide = MeasureText("WWW", 3, first);
    EXPECT_GT(wide, MeasureText("iii", 3, first));
    EXPECT_EQ(MeasureText("WWW", 3, first), wide);
    EXPECT_EQ(MeasureText("WWWx", 3, first), wide);
    EXPECT_GT(MeasureText("WWW", 3, other[1]), 0);
    EXPECT_NE(MeasureText("WWW", 3, other[3]), 0);
}

// A message types a character a frame: each shorter text is drawn from the same
// glyphs at the same places as the whole one, so typed text never shifts, and
// the whole text is where the face's own line layout puts it.
TEST_F(TextDrawTest, TypedTextKeepsEachGlyphWhereTheWholeLineHasIt) {
    const int mincho = CreateFontToHandle(kMinchoFace, 20, 9, kFontAntialiased, -1, -1, 0, -1);
    const int edged = CreateFontToHandle(kMinchoFace, 20, 9, kFontAntialiasedEdge, -1, -1, 0, -1);
    ASSERT_GT(mincho, 0);
    ASSERT_GT(edged, 0);
    const auto screen = [] {
        std::vector<std::uint32_t> pixels(640 * 480);
        ReadScreenPixels(pixels.data());
        return pixels;
    };
    for (const int font : {mincho, edged}) {
        ClearScreen();
        ASSERT_EQ(DrawText(40, 40, kJapanese, MakeColor(255, 255, 255), font, MakeColor(0, 0, 255)), 0);
        const std::vector<std::uint32_t> whole = screen();
        for (int bytes = 2; bytes < 10; bytes += 2) {
            char typed[16] = {};
            std::memcpy(typed, kJapanese, static_cast<std::size_t>(bytes));
            ClearScreen();
            ASSERT_EQ(DrawText(40, 40, typed, MakeColor(255, 255, 255), font, MakeColor(0, 0, 255)), 0);
            const std::vector<std::uint32_t> part = screen();
            // Up to the last typed glyph's advance, the pixels are the whole line's.
            const int right = 40 + MeasureText(typed, bytes, mincho) - 2;
            int differing = 0;
            int inked = 0;
            for (int y = 20; y < 80; ++y) {
                for (int x = 20; x < right; ++x) {
                    const std::size_t at = static_cast<std::size_t>(y * 640 + x);
                    differing += part[at] != whole[at] ? 1 : 0;
                    inked += (part[at] & 0xFFFFFFu) != 0 ? 1 : 0;
                }
            }
            EXPECT_EQ(differing, 0) << bytes << " bytes typed, font " << font;
            EXPECT_GT(inked, 20 * bytes) << bytes << " bytes typed, font " << font;
        }
    }
    // The glyphs start where a whole line of the face starts them: the first
    // inked column lies within the first glyph's cell, not before x.
    ClearScreen();
    DrawText(40, 40, kJapanese, MakeColor(255, 255, 255), mincho, 0);
    const std::vector<std::uint32_t> drawn = screen();
    int left = 640;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            if ((drawn[static_cast<std::size_t>(y * 640 + x)] & 0xFFFFFFu) != 0) left = std::min(left, x);
        }
    }
    EXPECT_GE(left, 40);
    EXPECT_LT(left, 40 + 20);
}

// The long-vowel mark of the Mincho face at the message size is one line, not
// two dashes: every column of its middle carries ink (the face's full hinting
// thinned the stroke there to almost nothing at 20 pixels).
TEST_F(TextDrawTest, TheLongVowelMarkIsOneUnbrokenLine) {
    const int mincho = CreateFontToHandle(kMinchoFace, 20, 9, kFontAntialiased, -1, -1, 0, -1);
    ASSERT_GT(mincho, 0);
    ASSERT_EQ(DrawText(40, 40, "\x81\x5B", MakeColor(255, 255, 255), mincho, 0), 0);  // "ー"
    std::vector<std::uint32_t> pixels(640 * 480);
    ReadScreenPixels(pixels.data());
    // Ink per column: the sum of the white over the rows the glyph spans.
    std::vector<int> ink;
    for (int x = 40; x < 70; ++x) {
        int sum = 0;
        for (int y = 30; y < 70; ++y) sum += static_cast<int>(pixels[static_cast<std::size_t>(y * 640 + x)] & 0xFFu);
        ink.push_back(sum);
    }
    const auto first = std::find_if(ink.begin(), ink.end(), [](int sum) { return sum > 0; });
    const auto last = std::find_if(ink.rbegin(), ink.rend(), [](int sum) { return sum > 0; }).base();
    ASSERT_GT(last - first, 12) << "a stroke most of a 20-pixel cell long";
    // The middle half of the stroke, where the two dashes broke apart.
    const auto quarter = (last - first) / 4;
    for (auto column = first + quarter; column < last - quarter; ++column) {
        EXPECT_GE(*column, 150) << "column " << (column - ink.begin()) << " of the stroke is faint";
    }
}

// Glyphs rendered ahead on the kit's glyph thread (its own copy of each font,
// set to each size in turn) draw the same pixels as glyphs rendered on their
// first sight, text and edge alike.
TEST_F(TextDrawTest, GlyphsRenderedAheadDrawAsGlyphsRenderedOnSight) {
    struct Face {
        const char* face;
        int size;
        int type;
    };
    const Face faces[] = {{kMinchoFace, 20, kFontAntialiased},
                          {"Verdana", 12, kFontAntialiasedEdge},
                          {kMinchoFace, 25, kFontAntialiased},
                          {"Verdana", 26, kFontAntialiasedEdge}};
    // "こんにちは", a full-width space, figures and Latin letters.
    const char text[] = "\x82\xB1\x82\xF1\x82\xC9\x82\xBF\x82\xCD\x81\x40HP 120/120 Wgy";
    const auto draw = [&](bool prepared) {
        int fonts[4] = {};
        for (int i = 0; i < 4; ++i) {
            fonts[i] = CreateFontToHandle(faces[i].face, faces[i].size, 9, faces[i].type, -1, -1, 0, -1);
            EXPECT_GT(fonts[i], 0);
            if (prepared) EXPECT_EQ(PrepareTextGlyphs(text, MakeColor(250, 240, 120), fonts[i], MakeColor(20, 0, 90)), 0);
        }
        if (prepared) {
            EXPECT_GT(GlyphsBeingPrepared(), 0);
            for (int frame = 0; frame < 5000 && GlyphsBeingPrepared() > 0; ++frame) {
                PresentFrame();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            EXPECT_EQ(GlyphsBeingPrepared(), 0);
        }
        ClearScreen();
        DrawRect(0, 0, 640, 480, MakeColor(40, 90, 60), 1);
        for (int i = 0; i < 4; ++i) DrawText(7, 10 + i * 40, text, MakeColor(250, 240, 120), fonts[i], MakeColor(20, 0, 90));
        std::vector<std::uint32_t> pixels(640 * 480);
        EXPECT_EQ(ReadScreenPixels(pixels.data()), 0);
        return pixels;
    };
    const std::vector<std::uint32_t> onSight = draw(false);
    // A fresh kit, so that no glyph is left from the draws on sight.
    EndKit();
    KitOptions options;
    options.headless = true;
    SetKitOptions(options);
    ASSERT_EQ(InitKit(), 0);
    const std::vector<std::uint32_t> ahead = draw(true);
    int differing = 0;
    for (std::size_t i = 0; i < onSight.size(); ++i) differing += (onSight[i] & 0xFFFFFFu) != (ahead[i] & 0xFFFFFFu);
    EXPECT_EQ(differing, 0);
    int inked = 0;
    for (const std::uint32_t pixel : ahead) inked += (pixel & 0xFFFFFFu) != 0x285A3Cu;
    EXPECT_GT(inked, 2000) << "the texts were drawn";
}
