// The environment every test runs in: no display and no sound device for Qt and SDL, folders of
// its own, and in sanitizer builds an allocator that lets a huge allocation fail instead of
// ending the program.
// This plain program sets nothing itself, so what it sees came from the test harness.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

std::string env(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

TEST(TestEnvironment, EveryVariableArrives)
{
    EXPECT_EQ(env("QT_QPA_PLATFORM"), "offscreen");
    EXPECT_EQ(env("SDL_VIDEODRIVER"), "dummy");
    EXPECT_EQ(env("SDL_AUDIODRIVER"), "dummy");
#ifdef TVN_SANITIZE
    EXPECT_NE(env("ASAN_OPTIONS").find("allocator_may_return_null=1"), std::string::npos)
        << "ASAN_OPTIONS=" << env("ASAN_OPTIONS");
#endif
}

// Each test has a settings folder and a working folder of its own, named after it and there
// when it starts: tests that run at the same time never read each other's settings or files.
TEST(TestEnvironment, EachTestHasFoldersOfItsOwn)
{
    const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(info->test_suite_name()) + "." + info->name();
    const struct {
        const char *what;
        std::string folder;
        const char *parent;
    } folders[] = {
        {"settings", env("XDG_CONFIG_HOME"), "config"},
        {"working", std::filesystem::current_path().string(), "work"},
    };
    for (const auto &f : folders) {
        SCOPED_TRACE(f.what);
        const std::filesystem::path folder(f.folder);
        EXPECT_EQ(folder.filename(), name) << folder;
        EXPECT_EQ(folder.parent_path().filename(), f.parent) << folder;
        EXPECT_TRUE(std::filesystem::is_directory(folder)) << folder;
    }
}

// SDL starts its video and audio on the dummy drivers, whatever display or sound server the
// machine has or lacks.
TEST(TestEnvironment, SdlStartsOnTheDummyDrivers)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO), 0) << SDL_GetError();
    const char *video = SDL_GetCurrentVideoDriver();
    const char *audio = SDL_GetCurrentAudioDriver();
    EXPECT_STREQ(video ? video : "", "dummy");
    EXPECT_STREQ(audio ? audio : "", "dummy");
    SDL_Quit();
}

// A reader that meets a count of gigabytes sees the allocation fail and reports the damage
// (Qt turns the null into std::bad_alloc). Under the address sanitizer that needs
// allocator_may_return_null; without it this request ends the program.
TEST(TestEnvironment, AHugeAllocationFailsInsteadOfEndingTheProgram)
{
    volatile size_t size = size_t(1) << 50;
    void *p = std::malloc(size);
    EXPECT_EQ(p, nullptr);
    std::free(p);
}

} // namespace
