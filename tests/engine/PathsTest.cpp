#include "engine/io/Paths.hpp"

#include "support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

struct PathCase {
    const char* relative;
    bool allowed;
};

class PathsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = temp.Path() / "root";
        fs::create_directories(root / "tables");
        fs::create_directories(temp.Path() / "outside");
        fs::create_symlink(temp.Path() / "outside", root / "escape");
        fs::create_directory_symlink(root / "tables", root / "alias");
    }
    TestSupport::TempFolder temp;
    fs::path root;
};

} // namespace

TEST_F(PathsTest, ResolveInsideAcceptsOnlyPathsBelowTheRoot)
{
    const PathCase cases[] = {
        { "ItemDataSet.json", true },
        { "tables/LevelDataSet.json", true },
        { "tables/new/deeper.json", true }, // need not exist yet
        { "./tables/a.json", true },
        { "alias/a.json", true }, // a link that stays inside
        { "", false },
        { ".", false },
        { "tables/..", false },
        { "../outside/a.json", false },
        { "tables/../../outside/a.json", false },
        { "tables/../a.json", false }, // any ".." is refused, even one that would stay inside
        { "/etc/passwd", false },
        { "escape/a.json", false }, // a link that leads out
        { "escape", false },
    };
    for (const auto& c : cases) {
        auto resolved = Engine::Paths::ResolveInside(root, c.relative);
        EXPECT_EQ(resolved.has_value(), c.allowed) << "\"" << c.relative << "\"";
        if (resolved) {
            EXPECT_EQ(*resolved, root / c.relative);
        }
    }
    EXPECT_FALSE(Engine::Paths::ResolveInside(root, std::string_view("a\0b", 3)));
}

TEST_F(PathsTest, IsInsideComparesWholeFolderNames)
{
    EXPECT_TRUE(Engine::Paths::IsInside(root, root / "tables"));
    EXPECT_TRUE(Engine::Paths::IsInside(root / "", root / "tables/x"));
    EXPECT_FALSE(Engine::Paths::IsInside(root, root));
    EXPECT_FALSE(Engine::Paths::IsInside(root / "tables", root / "tables2/x")); // prefix text, other folder
    EXPECT_FALSE(Engine::Paths::IsInside(root, root / "tables/../../outside"));
    EXPECT_FALSE(Engine::Paths::IsInside(root, root / "escape/x"));
}
