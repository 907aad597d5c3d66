// The tile sheets prepared at start-up are the ones the rooms load: every sheet
// a map file names is in the table, so no room decodes a sheet on entry.
#include <gtest/gtest.h>

#include "maps/map_loader.h"
#include "maps/map_text.h"
#include "maps/tile_sheets.h"

#include <cstring>
#include <fstream>
#include <string>

TEST(TileSheetsTest, EveryMapNamesOnlyPreparedSheets) {
    int sheetsNamed = 0;
    for (const char* mapFile : kMapFileNames) {
        std::ifstream map(mapFile);
        ASSERT_TRUE(map.is_open()) << mapFile;
        std::string line;
        while (std::getline(map, line)) {
            if (line.find("<image") == std::string::npos) continue;
            char path[300];
            ASSERT_TRUE(ReadSheetPath(line.c_str(), path, sizeof path)) << mapFile << ": " << line;
            bool prepared = false;
            for (const char* sheet : kTileSheetFiles) prepared = prepared || std::strcmp(sheet, path) == 0;
            EXPECT_TRUE(prepared) << mapFile << " names " << path << ", which is not prepared at start-up";
            ++sheetsNamed;
        }
    }
    EXPECT_GT(sheetsNamed, 0);
}
