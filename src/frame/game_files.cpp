/*
 * Has the kit read and keep each map named in kMapFileNames plus five script files at start-up.
 */
#include "frame/game_files.h"

#include "maps/map_loader.h"
#include "platform/kit.h"
#include "story/script_callers.h"

#include <initializer_list>

void KeepGameFiles() {
    for (const char* map : kMapFileNames) KeepFile(map);
    for (const char* script : {kEventScriptPath, kNpcScriptPath, kGimmickScriptPath, kBookScriptPath, kEndRollScriptPath}) {
        KeepFile(script);
    }
}
