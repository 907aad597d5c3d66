// Where the MIDI track's soundfont is looked for: SDL_mixer's variable, the
// settings, then the usual data folders, so a sandboxed install can bring its own.
#include <gtest/gtest.h>

#include "platform/soundfont_lookup.h"

#include <cstring>
#include <set>
#include <string>

namespace {

std::set<std::string> Present;

bool IsPresent(const char* path) { return Present.count(path) > 0; }

}  // namespace

TEST(SoundFontLookupTest, TheFirstPlaceThatHasOneWins) {
    struct Case {
        const char* what;
        SoundFontPlaces places;
        std::set<std::string> present;
        const char* expected;  // nullptr: none found
    };
    const Case cases[] = {
        {"the system's small font", {}, {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2"},
         "/usr/share/sounds/sf2/TimGM6mb.sf2"},
        {"the large one when only it is there", {}, {"/usr/share/sounds/sf2/FluidR3_GM.sf2"},
         "/usr/share/sounds/sf2/FluidR3_GM.sf2"},
        {"Debian's default link", {}, {"/usr/share/sounds/sf2/default-GM.sf2"}, "/usr/share/sounds/sf2/default-GM.sf2"},
        {"SDL_SOUNDFONTS as it stands, even a list", {"/a.sf2;/b.sf2", "/set.sf2"}, {"/set.sf2"}, "/a.sf2;/b.sf2"},
        {"the setting before the folders", {nullptr, "/opt/My.sf2"},
         {"/opt/My.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"}, "/opt/My.sf2"},
        {"a setting naming no file is passed over", {nullptr, "/gone.sf2"}, {"/usr/share/sounds/sf2/TimGM6mb.sf2"},
         "/usr/share/sounds/sf2/TimGM6mb.sf2"},
        {"the data home before the data folders", {nullptr, nullptr, "/home/p/data"},
         {"/home/p/data/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"},
         "/home/p/data/sounds/sf2/FluidR3_GM.sf2"},
        {"~/.local/share without XDG_DATA_HOME", {nullptr, nullptr, nullptr, "/home/p"},
         {"/home/p/.local/share/sounds/sf2/TimGM6mb.sf2"}, "/home/p/.local/share/sounds/sf2/TimGM6mb.sf2"},
        {"a sandbox's data folders, in order", {nullptr, nullptr, nullptr, nullptr, "relative:/app/share:/usr/share"},
         {"relative/sounds/sf2/TimGM6mb.sf2", "/app/share/sounds/sf2/FluidR3_GM.sf2",
          "/usr/share/sounds/sf2/TimGM6mb.sf2"},
         "/app/share/sounds/sf2/FluidR3_GM.sf2"},
        {"XDG_DATA_DIRS replaces the default folders", {nullptr, nullptr, nullptr, nullptr, "/app/share"},
         {"/usr/share/sounds/sf2/TimGM6mb.sf2"}, nullptr},
        {"none anywhere", {}, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Present = c.present;
        char found[256] = "junk";
        const bool result = FindSoundFont(c.places, IsPresent, found, sizeof found);
        EXPECT_EQ(result, c.expected != nullptr);
        EXPECT_STREQ(found, c.expected != nullptr ? c.expected : "");
    }
    // A path that does not fit is not cut short.
    Present = {"/usr/share/sounds/sf2/TimGM6mb.sf2"};
    char small[8];
    EXPECT_FALSE(FindSoundFont(SoundFontPlaces{}, IsPresent, small, sizeof small));
}
