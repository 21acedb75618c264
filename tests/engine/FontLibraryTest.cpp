#include "engine/render/FontLibrary.hpp"

#include "engine/core/Runtime.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Engine;

std::vector<std::string> Lines(const TextLayout& layout)
{
    std::vector<std::string> lines;
    for (const auto& line : layout.lines)
        lines.push_back(line.text);
    return lines;
}

TEST(FontLibrary, FaceFollowsTheText)
{
    EXPECT_EQ(FontLibrary::FaceFor("Level 3"), FontFace::Latin);
    EXPECT_EQ(FontLibrary::FaceFor("第3关"), FontFace::Chinese);
    EXPECT_EQ(FontLibrary::FaceFor("\xE7"), FontFace::Latin) << "a cut sequence is not CJK";
}

TEST(FontLibrary, LinesBreakAtNewlinesWordsAndCjkCharacters)
{
    Runtime runtime;
    FontLibrary& fonts = FontLibrary::Instance();
    ASSERT_NE(fonts.Font(FontFace::Latin, 40), nullptr) << "DejaVu Sans is installed by setup";
    ASSERT_NE(fonts.Font(FontFace::Chinese, 40), nullptr) << "WenQuanYi Micro Hei is installed by setup";

    TextLayout one = fonts.Layout("one two", 40.f);
    EXPECT_EQ(Lines(one), (std::vector<std::string> { "one two" }));
    EXPECT_GT(one.size.x, 40.f);
    EXPECT_FLOAT_EQ(one.size.y, one.lineHeight);

    EXPECT_EQ(Lines(fonts.Layout("a\nb", 40.f)), (std::vector<std::string> { "a", "b" }));

    float word = fonts.Measure("three", 40.f).x;
    TextLayout wrapped = fonts.Layout("three three three", 40.f, word * 1.5f);
    EXPECT_EQ(Lines(wrapped), (std::vector<std::string> { "three", "three", "three" }));
    EXPECT_FLOAT_EQ(wrapped.size.y, 3.f * wrapped.lineHeight);

    float glyph = fonts.Measure("关", 40.f).x;
    EXPECT_EQ(
        Lines(fonts.Layout("关卡开始", 40.f, glyph * 2.5f)), (std::vector<std::string> { "关卡", "开始" }));

    // Sizes scale with the font size asked for, whatever pixel size the font is opened at.
    EXPECT_NEAR(fonts.Measure("three", 20.f).x, word * 0.5f, word * 0.1f);
}

TEST(FontLibrary, MissingFontFilesStillLayOutByEstimate)
{
    Runtime runtime;
    FontLibrary& fonts = FontLibrary::Instance();
    fonts.SetFontFile(FontFace::Latin, "/nonexistent/font.ttf");
    Vector2 size = fonts.Measure("abcde", 10.f);
    EXPECT_FLOAT_EQ(size.x, 30.f);
    EXPECT_FLOAT_EQ(size.y, 12.f);
}

} // namespace
