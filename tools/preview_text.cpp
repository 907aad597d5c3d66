// Runs one section of a script file headless through the game's own runner and
// views, and writes one PNG per page a player would see: each wait, each open
// choice (first option lit), each book page. It also names what looks wrong on a
// page: a row or speaker line that runs past the window, a broken double-byte
// character, an option cut by a full-width space, a label that is not there.
//
//   preview_text [options] FILE LABEL OUT_DIR
//     --kind message|book|endroll   the runner (default: by file name: book.txt
//                                   is a book, endroll.txt the ending roll)
//     --choose 2,1,...              options to take at the choices met, from 1
//                                   (default: the first each time)
//     --result N                    the caller's result variable before the run
//     --character 1|2               the player's face during choices (default 1)
//     --root DIR                    the project root holding data/ (default: .)
//
// Writes OUT_DIR/LABEL_NN.png and prints one line per page. Exit status: 0 when
// the run ended and nothing looked wrong, 1 with warnings, 2 on bad arguments.
#include "combat/player.h"
#include "frame/mode_flags.h"
#include "platform/key_codes.h"
#include "platform/kit.h"
#include "tool_data.h"
#include "platform/shift_jis.h"
#include "screen/fonts.h"
#include "screen/interface_images.h"
#include "story/book_reader.h"
#include "story/script_runner.h"
#include "story/story_views.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iconv.h>
#include <string>
#include <vector>

namespace {

constexpr int kMaxPages = 400;
constexpr int kMaxFrames = 500000;
constexpr int kMessageTextRight = 569;  // the window's right border
constexpr int kScreenRight = 640;

struct Options {
    std::string kind;
    std::vector<int> choices;
    int result = 0;
    int character = 1;
    std::string root = ".";
    std::string file, label, outDir;
    std::string shownLabel;  // the label as typed, for file names and messages
};

void Usage() {
    std::printf(
        "usage: preview_text [--kind message|book|endroll] [--choose 2,1,...] [--result N]\n"
        "                    [--character 1|2] [--root DIR] FILE LABEL OUT_DIR\n"
        "Runs section LABEL of script FILE as the game shows it and writes one PNG per page\n"
        "to OUT_DIR/LABEL_NN.png. Exit 0: ended cleanly, 1: warnings printed, 2: bad arguments.\n");
}

bool ParseArguments(int argc, char** argv, Options& options) {
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") return false;
        if (arg == "--kind" && hasValue) {
            options.kind = argv[++i];
        } else if (arg == "--choose" && hasValue) {
            const std::string list = argv[++i];
            for (std::size_t at = 0; at < list.size();) {
                options.choices.push_back(std::atoi(list.c_str() + at));
                const std::size_t comma = list.find(',', at);
                at = comma == std::string::npos ? list.size() : comma + 1;
            }
        } else if (arg == "--result" && hasValue) {
            options.result = std::atoi(argv[++i]);
        } else if (arg == "--character" && hasValue) {
            options.character = std::atoi(argv[++i]) == 2 ? 2 : 1;
        } else if (arg == "--root" && hasValue) {
            options.root = argv[++i];
        } else if (arg.rfind("--", 0) == 0) {
            std::fprintf(stderr, "preview_text: unknown option %s\n", arg.c_str());
            return false;
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 3) return false;
    options.file = positional[0];
    options.label = positional[1];
    options.outDir = positional[2];
    if (options.kind.empty()) {
        const std::string name = std::filesystem::path(options.file).filename().string();
        options.kind = name == "book.txt" ? "book" : name == "endroll.txt" ? "endroll" : "message";
    }
    return options.kind == "message" || options.kind == "book" || options.kind == "endroll";
}

// Where a text has a lead byte without its second byte, or a byte no Shift-JIS
// character starts with; -1 when it is whole.
int BrokenByteAt(const char* text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    for (int i = 0; bytes[i] != 0; ++i) {
        if (IsShiftJisLeadByte(bytes[i])) {
            if (!IsShiftJisTrailByte(bytes[i + 1])) return i;
            ++i;
        } else if (bytes[i] == 0x80 || bytes[i] == 0xA0 || bytes[i] >= 0xFD) {
            return i;
        }
    }
    return -1;
}

// Script text is Shift-JIS; what the tool prints is UTF-8, for a terminal.
std::string ToUtf8(const char* text) {
    static iconv_t converter = iconv_open("UTF-8", "CP932");
    if (converter == reinterpret_cast<iconv_t>(-1)) return text;
    std::string out(std::strlen(text) * 3 + 4, '\0');
    char* in = const_cast<char*>(text);
    std::size_t inLeft = std::strlen(text);
    char* outAt = out.data();
    std::size_t outLeft = out.size();
    while (inLeft > 0) {
        if (iconv(converter, &in, &inLeft, &outAt, &outLeft) != static_cast<std::size_t>(-1)) break;
        if (outLeft < 1) break;
        *outAt++ = '?';  // a byte that is no character
        --outLeft;
        ++in;
        --inLeft;
    }
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    out.resize(out.size() - outLeft);
    return out;
}

// A label typed in UTF-8 becomes the Shift-JIS the script files use.
std::string ToShiftJis(const std::string& text) {
    iconv_t converter = iconv_open("CP932", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) return text;
    std::string out(text.size() * 2 + 4, '\0');
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* outAt = out.data();
    std::size_t outLeft = out.size();
    const bool whole = iconv(converter, &in, &inLeft, &outAt, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(converter);
    if (!whole) return text;  // not UTF-8: taken as it stands
    out.resize(out.size() - outLeft);
    return out;
}

// True when the last character of text is a lead byte without its second byte.
bool EndsInsideCharacter(const char* text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    for (int i = 0; bytes[i] != 0; ++i) {
        if (!IsShiftJisLeadByte(bytes[i])) continue;
        if (bytes[i + 1] == 0) return true;
        ++i;
    }
    return false;
}

int TextWidth(const char* text, const FontSlot& font) {
    return MeasureText(text, static_cast<int>(std::strlen(text)), font.handle);
}

struct Preview {
    Options options;
    FontSlot fonts[kFontCount]{};
    int interfaceImages[kInterfaceImageCount]{};
    Player player{};
    ScriptRunner runner{};
    int result = 0;
    int pages = 0;
    int warnings = 0;
    std::size_t nextChoice = 0;

    void Warn(const char* what, const std::string& detail) {
        std::printf("  WARNING %s: %s\n", what, detail.c_str());
        ++warnings;
    }

    void CheckText(const char* where, const char* text, int left, int right, const FontSlot& font) {
        const int broken = BrokenByteAt(text);
        if (broken >= 0) Warn(where, "a broken character at byte " + std::to_string(broken) + " of \"" + ToUtf8(text) + "\"");
        const int width = TextWidth(text, font);
        if (left + width > right) {
            Warn(where, "\"" + ToUtf8(text) + "\" is " + std::to_string(width) + " px wide and runs to x = " +
                            std::to_string(left + width) + ", past " + std::to_string(right));
        }
    }

    void CheckPage() {
        if (runner.choosing == 1) {
            for (int i = 0; i < runner.choiceCount; ++i) {
                const std::string where = "option " + std::to_string(i + 1);
                const char* text = runner.choiceText[i];
                if (EndsInsideCharacter(text)) {
                    Warn(where.c_str(), "its text ends inside a character: a byte 0x40 (a full-width space?) cut it");
                    continue;
                }
                CheckText(where.c_str(), text, 184, kMessageTextRight, fonts[kStoryTextFont]);
            }
            return;
        }
        const bool book = options.kind == "book";
        const bool endRoll = options.kind == "endroll";
        const int left = book ? 120 : endRoll ? 150 : 184;
        const int right = book || endRoll ? kScreenRight : kMessageTextRight;
        const FontSlot& rowFont = endRoll ? fonts[kSpeakerFont] : fonts[kStoryTextFont];
        for (int i = 0; i < kPageRows; ++i) {
            const std::string where = "row " + std::to_string(i + 1);
            CheckText(where.c_str(), runner.page[i], left, right, rowFont);
        }
        if (options.kind == "message" && !IsNoSpeaker(runner.speakerName)) {
            char line[kSpeakerLineBytes];
            BuildSpeakerLine(runner.speakerName, line);
            CheckText("speaker", line, 184, kMessageTextRight, fonts[kSpeakerFont]);
            if (std::strlen(runner.speakerName) > kSpeakerLineBytes - 3) {
                Warn("speaker", "the name is longer than 37 bytes and is cut");
            }
        }
    }

    std::string WaitReason() const {
        if (runner.choosing == 1) return "choice";
        if (runner.clickResult != 0) return "[click exp]";
        if (runner.endAfterClick == 1) return "@e";
        if (runner.clearAfterClick == 1) return runner.row >= runner.rowsPerPage ? "full page" : "@p";
        return "@l";
    }

    void Shoot() {
        ClearScreen();
        // A dark wall behind the window, so its translucent fill shows as in play.
        DrawRect(0, 0, 640, 480, MakeColor(46, 52, 70), 1);
        if (options.kind == "book") {
            DrawBook(interfaceImages, fonts, runner);
        } else if (options.kind == "endroll") {
            DrawRect(0, 0, 640, 480, MakeColor(0, 0, 0), 1);
            DrawEndRoll(runner, fonts);
        } else {
            DrawMessageWindow(runner, player, fonts);
        }
        ++pages;
        char name[32];
        std::snprintf(name, sizeof name, "_%02d.png", pages);
        const std::string path = options.outDir + "/" + options.shownLabel + name;
        SaveScreenshot(path.c_str());
        std::printf("%s: %s", path.c_str(), WaitReason().c_str());
        if (runner.choosing == 1) {
            for (int i = 0; i < runner.choiceCount; ++i) {
                std::printf("%s %d \"%s\" -> *%s", i == 0 ? "" : ",", i + 1, ToUtf8(runner.choiceText[i]).c_str(),
                            ToUtf8(runner.choiceLabel[i]).c_str());
            }
        } else {
            for (int i = 0; i < kPageRows && runner.page[i][0] != '\0'; ++i) std::printf(" | %s", ToUtf8(runner.page[i]).c_str());
        }
        std::printf("\n");
        CheckPage();
    }

    void Hold(int key) {
        std::memcpy(PrevKeyState, KeyState, sizeof PrevKeyState);
        std::memset(KeyState, 0, sizeof KeyState);
        if (key >= 0) KeyState[key] = 1;
    }

    int Step() {
        return options.kind == "book" ? BookStep(runner, options.label.c_str()) : StepScript(runner, &result);
    }

    // Runs the section to its end; false when it never ends.
    bool Run() {
        for (int frame = 0; frame < kMaxFrames && pages < kMaxPages; ++frame) {
            Hold(-1);
            if (Step() == 1) return true;
            if (runner.waiting != 1 && runner.choosing != 1) continue;
            Shoot();
            if (runner.choosing == 1) {
                int pick = nextChoice < options.choices.size() ? options.choices[nextChoice] - 1 : 0;
                ++nextChoice;
                if (pick < 0 || pick >= runner.choiceCount) pick = 0;
                runner.choiceCursor = pick;
                std::printf("  taking option %d\n", pick + 1);
            }
            Hold(kKeySpace);
            if (Step() == 1) return true;
        }
        return false;
    }
};

bool HasLabel(const char* label) {
    for (int i = 0; i < GameScriptText.lineCount; ++i) {
        const char* line = ScriptLine(i);
        if (line[0] != '*') continue;
        char token[kNameLength];
        ReadToken(1, token, i);
        if (std::strcmp(token, label) == 0) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    static Preview preview;  // large: the runner holds its fixed buffers
    if (!ParseArguments(argc, argv, preview.options)) {
        Usage();
        return 2;
    }
    Options& options = preview.options;
    options.shownLabel = options.label;
    options.label = ToShiftJis(options.label);
    options.file = std::filesystem::absolute(options.file).string();
    options.outDir = std::filesystem::absolute(options.outDir).string();
    std::error_code error;
    std::filesystem::create_directories(options.outDir, error);
    std::filesystem::current_path(options.root, error);
    if (error) {
        std::fprintf(stderr, "preview_text: cannot enter %s\n", options.root.c_str());
        return 2;
    }

    if (!FindToolData("preview_text")) return 2;
    KitOptions kit;
    kit.headless = true;
    SetKitOptions(kit);
    if (InitKit() != 0) {
        std::fprintf(stderr, "preview_text: the kit cannot start\n");
        return 2;
    }
    for (int n = 0; n < kFontCount; ++n) CreateGameFont(n, preview.fonts[n]);
    for (int n = 0; n < kInterfaceImageCount; ++n) LoadInterfaceImage(n, preview.interfaceImages[n]);
    ResetPlayer(preview.player);
    LoadPlayerImages(preview.player);
    preview.player.character = options.character;

    ScriptRunner& runner = preview.runner;
    const int kind = options.kind == "book" ? kRunnerBook : options.kind == "endroll" ? kRunnerEndRoll : kRunnerMessage;
    InitScriptRunner(runner, kind);
    if (kind == kRunnerMessage) LoadMessageFaces(runner, preview.player);
    if (kind == kRunnerEndRoll) runner.autoWait = 240;
    runner.bookPicture = options.label == "diary" ? kBookImage : kLetterImage;
    runner.lineCount = LoadScriptText(options.file.c_str());
    if (runner.lineCount == 0) {
        std::fprintf(stderr, "preview_text: %s holds no lines or cannot be read\n", options.file.c_str());
        EndKit();
        return 2;
    }
    preview.result = options.result;
    runner.resultTarget = &preview.result;
    if (!HasLabel(options.label.c_str())) preview.Warn("label", "*" + options.shownLabel + " is not in the file: the run starts at line 0");
    FindLabel(runner, options.label.c_str());

    const bool ended = preview.Run();
    if (!ended) preview.Warn("end", "the run did not end (a jump loop, or more than 400 pages)");
    std::printf("%s: %d page(s), result %d, %d warning(s)\n", options.shownLabel.c_str(), preview.pages, preview.result,
                preview.warnings);
    EndKit();
    return preview.warnings == 0 ? 0 : 1;
}
