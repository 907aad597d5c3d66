// The script files' rules. Every run a caller makes is followed along every way
// it can take (each option of a choice, each branch a result value selects), with
// the same reading rules as the game's runners, so that a fault shows up the way
// a player would meet it: text past the window, a fourth row that pushes a page
// out, a choice that names no section, a run that reads on into the next one.
#include "check_text.h"

#include "platform/kit.h"
#include "platform/shift_jis.h"
#include "screen/fonts.h"
#include "story/script_callers.h"

#include <iconv.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The store keeps at most this many lines. CheckBytes reports a longer file and cuts file.lines to
// this count, and the pieces of split long lines count against it as well.
constexpr int kStoreLines = 512;        // lines a load keeps
// A longer raw line is stored in pieces of this size: a 2100-byte line becomes pieces of 1023,
// 1023 and 54 bytes.
constexpr int kLineBytes = 1023;        // bytes a line slot holds before its zero
// The limit is tested before each append, so a token at 253 bytes still takes a two-byte character
// and ends at 255.
constexpr int kTokenBytes = 254;        // a token stops after this many bytes
// RunFollower reports a byte past this and drops it from the page. FollowBook reports it but keeps
// the byte in its row text.
constexpr int kRowCapacity = 49;        // bytes of one page row before its zero
constexpr int kSpeakerBytes = 37;       // the speaker line's buffer leaves room for this many
constexpr int kMaxChoices = 40;
// More options than this are reported, but every option is still followed. Only more than
// kMaxChoices stops the choice.
constexpr int kChoicesThatFit = 5;      // rows of options the window's 160 pixels hold
// Counted per Way taken off the pending stack in Follow, not per line or character.
constexpr int kMaxStates = 40000;       // ways followed per call before giving up

// Where text is drawn, in pixels: the room each row, option and heading has.
constexpr int kMessageRowRoom = 570 - 184 - 6;   // from the text's left edge to the window's frame
constexpr int kOptionRoom = 346;                  // options are centred in this width
constexpr int kBookRowRoom = 400;                 // 20 characters of the book's font
// 640 - 150 - 10 = 480 pixels for each ending-roll row.
constexpr int kEndRollRowRoom = 640 - 150 - 10;   // rows start at x = 150
constexpr int kEndRollHeadRoom = 490;             // the heading ends at x = 490

// Chosen per file by KindOf. It sets the rows per page, the row width and which font and room each
// check uses.
enum Kind { kMessage, kBook, kEndRoll };

// A slot left at -1 means that font could not be made, and every width check that needs it is
// skipped.
struct Fonts {
    int row = -1;      // slot 6: message rows, options, book rows
    int speaker = -1;  // slot 7: speaker line, ending-roll rows
    int heading = -1;  // slot 10: ending-roll heading
};

// CheckFile fills path and name, and CheckBytes fills lines and labels. After that the followers
// only read it.
struct ScriptFileText {
    std::string path;
    std::string name;                 // "event.txt" ...
    std::vector<std::string> lines;   // as the store holds them
    // Filled with emplace, so a second label of the same name keeps the first line's index.
    std::map<std::string, int> labels;  // label -> index of its label line
};

// Counts distinct reports only. CheckScriptTexts resets it and returns it.
int Problems = 0;
// Holds every text already printed, so a fault met along many ways through a section counts once.
std::set<std::string> Reported;

// Builds "path:line: section: message". The line is 0-based and printed 1-based, -1 leaves the
// number out, and an empty section leaves that part out.
void Report(const ScriptFileText& file, int line, const std::string& section, const std::string& message) {
    std::string text = file.path;
    if (line >= 0) text += ":" + std::to_string(line + 1);
    if (!section.empty()) text += ": " + section;
    text += ": " + message;
    if (!Reported.insert(text).second) return;
    ++Problems;
    std::printf("%s\n", text.c_str());
}

// Lengths must match. Bytes under 0x80 on both sides are compared ignoring case, and any other
// pair must be equal.
bool EqualsNoCase(const std::string& a, const char* b) {
    if (a.size() != std::strlen(b)) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const unsigned char x = static_cast<unsigned char>(a[i]);
        const unsigned char y = static_cast<unsigned char>(b[i]);
        if (x < 0x80 && y < 0x80 && std::tolower(x) == std::tolower(y)) continue;
        if (x != y) return false;
    }
    return true;
}

// Returns 0 for any column before or past the line, so callers treat the end of a line the same
// way as a zero byte.
unsigned char At(const std::string& line, int column) {
    return column >= 0 && column < static_cast<int>(line.size()) ? static_cast<unsigned char>(line[column]) : 0;
}

// The token from column up to a one-byte "@", "]" or the end of the line;
// *end is the column of the terminator.
std::string ReadToken(const std::string& line, int column, int* end) {
    // Double-byte characters are copied whole, so a second byte that equals "@" or "]" does not
    // end the token. A lead byte in the last column is taken as a single byte.
    std::string out;
    int c = column;
    while (true) {
        const unsigned char b = At(line, c);
        if (b == 0 || b == '@' || b == ']' || static_cast<int>(out.size()) >= kTokenBytes) break;
        if (IsShiftJisLeadByte(b) && At(line, c + 1) != 0) {
            out += line.substr(c, 2);
            c += 2;
        } else {
            out += static_cast<char>(b);
            c += 1;
        }
    }
    // end may be null when the caller needs only the text.
    if (end) *end = c;
    return out;
}

// atoi reads the digits from the column on and stops at the first other byte, so "3]" gives 3. A
// column at or past the end gives 0.
int ReadNumber(const std::string& line, int column) {
    return std::atoi(column < static_cast<int>(line.size()) ? line.c_str() + column : "");
}

std::string ToUtf8(const std::string& sjis) {
    // One handle is opened on the first call and shared by all later calls. If it cannot be
    // opened, the bytes come back unconverted.
    static iconv_t convert = iconv_open("UTF-8", "CP932");
    if (convert == reinterpret_cast<iconv_t>(-1)) return sjis;
    std::string in = sjis;
    // Three output bytes per input byte plus a margin, enough for each CP932 character of one or
    // two bytes.
    std::vector<char> out(in.size() * 3 + 4);
    char* inPointer = in.data();
    std::size_t inLeft = in.size();
    char* outPointer = out.data();
    std::size_t outLeft = out.size();
    // Resets the shared handle's shift state, so an earlier failed call cannot affect this one.
    iconv(convert, nullptr, nullptr, nullptr, nullptr);
    // Any conversion error gives "?". CheckBytes uses this to flag a lead and trail pair that
    // iconv does not map.
    if (iconv(convert, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<std::size_t>(-1)) return "?";
    return std::string(out.data(), out.size() - outLeft);
}

// ---------------------------------------------------------------- the bytes

bool ReadFileText(const std::string& path, std::string* bytes) {
    // Binary mode keeps every CR byte, so CheckBytes sees the real line ends. Only a failed open
    // returns false.
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes->append(buffer, n);
    std::fclose(f);
    return true;
}

// Line ends, line lengths and Shift-JIS, on the raw bytes; fills the store's lines.
void CheckBytes(ScriptFileText& file, const std::string& bytes) {
    // Raw lines are split at LF with the CR of a CR LF pair removed. They keep their full length
    // before the store splits them.
    std::vector<std::string> raw;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            // The i == 0 test keeps a leading LF from reading before the buffer.
            if (i == 0 || bytes[i - 1] != '\r') {
                Report(file, static_cast<int>(raw.size()), "", "ends with LF alone; lines must end with CR LF");
                raw.push_back(bytes.substr(start, i - start));
            } else {
                raw.push_back(bytes.substr(start, i - 1 - start));
            }
            start = i + 1;
        }
    }
    // A file that ends in LF leaves start at the end, so no empty last line is added. An empty
    // file gives no lines at all.
    if (start < bytes.size()) {
        Report(file, static_cast<int>(raw.size()), "", "the last line does not end with CR LF");
        raw.push_back(bytes.substr(start));
    }
    // Each line stops at its first bad byte, so a line gets at most one encoding report.
    for (std::size_t n = 0; n < raw.size(); ++n) {
        const std::string& line = raw[n];
        const int number = static_cast<int>(n);
        if (static_cast<int>(line.size()) > kLineBytes) {
            Report(file, number, "", "is " + std::to_string(line.size()) + " bytes long; a line holds at most 1023 "
                                     "(the rest would be read as a line of its own)");
        }
        for (std::size_t i = 0; i < line.size(); ++i) {
            const unsigned char b = static_cast<unsigned char>(line[i]);
            // A lead byte needs a valid trail byte, and the pair must also convert. Otherwise the
            // line is reported at the lead byte's 1-based position.
            if (IsShiftJisLeadByte(b)) {
                const unsigned char t = i + 1 < line.size() ? static_cast<unsigned char>(line[i + 1]) : 0;
                if (!IsShiftJisTrailByte(t) || ToUtf8(line.substr(i, 2)) == "?") {
                    Report(file, number, "", "byte " + std::to_string(i + 1) + " is not valid Shift-JIS");
                    break;
                }
                // Skips the trail byte so it is not checked again as a byte of its own.
                ++i;
            } else if (b == '\r') {
                Report(file, number, "", "holds a CR that is not followed by LF");
                break;
            } else if (b < 0x20 || b == 0x7F || b == 0x80 || b == 0xA0 || b > 0xDF) {
                Report(file, number, "", "byte " + std::to_string(i + 1) + " is not valid Shift-JIS text");
                break;
            }
        }
    }
    if (raw.size() > static_cast<std::size_t>(kStoreLines)) {
        Report(file, kStoreLines, "", "the file has " + std::to_string(raw.size()) + " lines; only 512 are read");
    }
    // The store: long lines arrive in pieces of at most 1023 bytes.
    for (const std::string& line : raw) {
        // The do-while stores an empty raw line as one empty piece, so blank lines keep their
        // place.
        std::size_t at = 0;
        do {
            std::size_t take = std::min<std::size_t>(kLineBytes, line.size() - at);
            file.lines.push_back(line.substr(at, take));
            at += take;
        } while (at < line.size());
        // The pieces of the last line taken can pass 512. The resize below cuts them back.
        if (static_cast<int>(file.lines.size()) >= kStoreLines) break;
    }
    if (static_cast<int>(file.lines.size()) > kStoreLines) file.lines.resize(kStoreLines);
    // Every stored line or piece that starts with "*" defines a label. Its name runs from the
    // second byte to "@", "]" or the end.
    for (int i = 0; i < static_cast<int>(file.lines.size()); ++i) {
        if (At(file.lines[i], 0) != '*') continue;
        const std::string name = ReadToken(file.lines[i], 1, nullptr);
        // On a clash the map keeps the first index, and the report names the first definition's
        // line.
        if (!file.labels.emplace(name, i).second) {
            Report(file, i, name, "the label is defined twice; the game only ever finds the first (line " +
                                      std::to_string(file.labels[name] + 1) + ")");
        }
    }
}

// ---------------------------------------------------------------- following a run

struct Contract {
    const ScriptRunContract* run = nullptr;
    bool HasVariable() const { return run != nullptr && run->variable != nullptr; }
};

// Checks only the first count entries of values.
bool Contains(const ResultValues& set, int value) {
    for (int i = 0; i < set.count; ++i) {
        if (set.values[i] == value) return true;
    }
    return false;
}

std::string ListValues(const ResultValues& set) {
    std::string out;
    for (int i = 0; i < set.count; ++i) out += (i ? ", " : "") + std::to_string(set.values[i]);
    // An empty set reads as "none" in reports.
    return out.empty() ? "none" : out;
}

// A message or ending-roll run in progress along one way through the text.
struct Way {
    int line = 0;
    int column = 0;
    // Index into call_.runs, the run of the caller being read.
    int run = 0;
    int row = 0;
    // Bytes typed on the current row. A new row starts at 2 * rowWidth_.
    int rowFill = 0;
    bool known = false;   // the result variable's value is known
    int value = 0;
    // Bit i is set when required.values[i] is written. EndRun merges these bits into reached_.
    unsigned written = 0;  // required values written in this run (bit per index)
    // Set by typing and cleared by a wait. Choose reads it to catch options that open over text
    // nobody had time to read.
    bool typedSinceWait = false;
    // Ten row slots, enough for the ending roll's 10 rows; message runs use three.
    std::vector<std::string> page = std::vector<std::string>(10);
};

// Follow keeps a stack of Ways and hands each to Step, which walks it until it ends, repeats a
// state or forks. Forks from Choose, If, Jump and EndRun push new Ways. Seen's keys end loops.
// reached_ and runEnds_ gather results per run across all ways for the final required-value check,
// and visited_ collects lines for CheckFile's reach check.
class RunFollower {
public:
    RunFollower(const ScriptFileText& file, const ScriptCall& call, const std::string& section, Kind kind,
                const Fonts& fonts)
        : file_(file), call_(call), section_(section), kind_(kind), fonts_(fonts) {
        // Messages: 3 rows per page and 20 double-byte characters, or 40 bytes, per row.
        rowsPerPage_ = 3;
        rowWidth_ = 20;
        // The ending roll: 10 rows per page and 60 bytes per row.
        if (kind == kEndRoll) rowsPerPage_ = 10, rowWidth_ = 30;
        reached_.assign(call.runCount, 0u);
        runEnds_.assign(call.runCount, 0);
    }

    void Follow(int startLine) {
        // Ways are taken from the back, so the search goes depth-first.
        std::vector<Way> pending(1);
        pending[0].line = startLine;
        int states = 0;
        while (!pending.empty()) {
            Way way = pending.back();
            pending.pop_back();
            if (++states > kMaxStates) {
                Problem(way.line, "too many ways through this section to follow");
                return;
            }
            Step(way, pending);
        }
        // Only runs that ended at least once are checked. A run that no way ends gets no report
        // here.
        for (int r = 0; r < call_.runCount; ++r) {
            const ScriptRunContract& c = call_.runs[r];
            for (int i = 0; i < c.required.count; ++i) {
                if (runEnds_[r] > 0 && !(reached_[r] & (1u << i))) {
                    Problem(-1, RunName(r) + "never writes " + std::to_string(c.required.values[i]) +
                                    " into " + c.variable + ", which its caller waits for");
                }
            }
        }
    }

    void Visit(const std::set<int>& lines) { visited_.insert(lines.begin(), lines.end()); }
    const std::set<int>& Visited() const { return visited_; }

private:
    void Problem(int line, const std::string& message) { Report(file_, line, section_, message); }

    std::string RunName(int run) const {
        // Empty for a single-run caller; otherwise, for example, "run 2 of 3: ".
        return call_.runCount > 1 ? "run " + std::to_string(run + 1) + " of " + std::to_string(call_.runCount) + ": "
                                  : "";
    }

    const ScriptRunContract& RunContract(const Way& way) const { return call_.runs[way.run]; }

    bool Seen(const Way& way) {
        // The key leaves out the page text, so two ways that differ only in what is typed on the
        // page count as one state, for example "12/0/1/0/0/?/0".
        std::string key = std::to_string(way.line) + "/" + std::to_string(way.column) + "/" + std::to_string(way.run) +
                          "/" + std::to_string(way.row) + "/" + std::to_string(way.rowFill) + "/" +
                          (way.known ? std::to_string(way.value) : "?") + "/" + std::to_string(way.written) +
                          (way.typedSinceWait ? "t" : "");
        // True when the state was met before. This ends loops made by jumps back and paths that
        // join again.
        return !seen_.insert(key).second;
    }

    void CheckRowWidth(const Way& way, int row) {
        const std::string& text = way.page[row];
        if (text.empty()) return;
        // The ending roll measures rows with the speaker slot against 480 pixels. Other runs use
        // the row slot against 380.
        const int font = kind_ == kEndRoll ? fonts_.speaker : fonts_.row;
        const int room = kind_ == kEndRoll ? kEndRollRowRoom : kMessageRowRoom;
        if (font < 0) return;
        const int width = MeasureText(text.c_str(), static_cast<int>(text.size()), font);
        if (width > room) {
            Problem(way.line, "the row \"" + ToUtf8(text) + "\" is " + std::to_string(width) +
                                  " pixels wide and runs past the window (room for " + std::to_string(room) + ")");
        }
    }

    void ClearPage(Way& way) {
        way.row = 0;
        way.rowFill = 0;
        for (std::string& row : way.page) row.clear();
    }

    // The page is shown and waits for a click.
    void Shown(Way& way) {
        CheckRowWidth(way, std::min(way.row, 9));
        way.typedSinceWait = false;
    }

    // Measures the finished row, then moves down. Reaching rowsPerPage_ is reported and treated
    // like a click on a fresh page: a fourth @r-ended row in a message run does this.
    void NewRow(Way& way) {
        CheckRowWidth(way, way.row);
        way.row += 1;
        way.rowFill = 0;
        if (way.row >= rowsPerPage_) {
            Problem(way.line, "the page overflows its " + std::to_string(rowsPerPage_) +
                                  " rows: the run stops for a click and goes on on a new page by itself (end the "
                                  "page with @p)");
            way.typedSinceWait = false;
            ClearPage(way);
        }
    }

    void Write(Way& way, int value, bool byClick) {
        const ScriptRunContract& c = RunContract(way);
        // Without a result variable the write is reported and nothing is recorded, so later [if
        // exp] checks still treat the value as unknown.
        if (c.variable == nullptr) {
            Problem(way.line, RunName(way.run) + "writes " + std::to_string(value) +
                                  ", but its caller passes no result variable");
            return;
        }
        if (!Contains(c.allowed, value)) {
            Problem(way.line, RunName(way.run) + "writes " + std::to_string(value) + " into " + c.variable +
                                  "; its caller takes only " + ListValues(c.allowed));
        }
        // Only the [click exp] path passes byClick as true, so a plain [exp] into such a variable
        // is always reported.
        if (c.writeEndsRun && !byClick) {
            Problem(way.line, RunName(way.run) + "[exp] starts a scene while the run goes on; write " +
                                  std::to_string(value) + " with [click exp] as the run's last element");
        }
        for (int i = 0; i < c.required.count; ++i) {
            if (c.required.values[i] == value) way.written |= 1u << i;
        }
        // Later [if exp] tests along this way follow only this value.
        way.known = true;
        way.value = value;
    }

    // The run ends here; the next run of the caller goes on from this point.
    void EndRun(Way way, std::vector<Way>& pending, bool byClick = false) {
        const ScriptRunContract& c = RunContract(way);
        runEnds_[way.run] += 1;
        reached_[way.run] |= way.written;
        // For an everyWay contract, each way must write at least one required value. Writing a
        // value not in the required set leaves written at 0.
        if (c.everyWay && c.required.count > 0 && way.written == 0) {
            Problem(way.line, RunName(way.run) + "this way through the run ends without writing " +
                                  ListValues(c.required) + " into " + c.variable);
        }
        // The next run starts where this one stopped, with an unknown value, nothing written and
        // an empty page.
        if (way.run + 1 < call_.runCount) {
            way.run += 1;
            way.known = false;
            way.written = 0;
            way.typedSinceWait = false;
            ClearPage(way);
            pending.push_back(way);
            return;
        }
        // After the last run nothing more is read: text up to the next section would never be shown.
        // ([click exp] leaves the run on its number.)
        if (byClick) way.line += 1, way.column = 0;
        // Stops at the next label line or reports the first line with any text left. Empty lines
        // pass.
        for (int line = way.line, column = way.column; line < static_cast<int>(file_.lines.size()); ++line, column = 0) {
            const std::string& text = file_.lines[line];
            if (At(text, 0) == '*' && column == 0) break;
            if (static_cast<int>(text.size()) > column) {
                Problem(line, "text after the end of the last run is never shown (its caller makes " +
                                  std::to_string(call_.runCount) + (call_.runCount == 1 ? " run)" : " runs)"));
                break;
            }
        }
    }

    void Jump(Way& way, const std::string& label, std::vector<Way>& pending) {
        auto found = file_.labels.find(label);
        // A missing label ends this way after the report. No Way is pushed.
        if (found == file_.labels.end()) {
            Problem(way.line, "names the section \"" + ToUtf8(label) + "\", which the file does not have (the run "
                              "would restart at line 1)");
            return;
        }
        // Reading resumes on the line after the label. Row counters reset, but page text stays;
        // Choose clears it, and [jump] reports text left on the page.
        way.line = found->second + 1;
        way.column = 0;
        way.row = 0;
        way.rowFill = 0;
        pending.push_back(way);
    }

    // Option lines run from the line after [select] to [endselect]. Each is split at its first "@"
    // into the shown text and a section name, and one Way per option goes on through Jump.
    void Choose(Way way, std::vector<Way>& pending) {
        if (way.typedSinceWait) {
            Problem(way.line, "[select] follows text without a wait: the text vanishes as the options open "
                              "(end it with @l or @p)");
        }
        std::vector<std::pair<std::string, std::string>> options;
        int line = way.line + 1;
        bool closed = false;
        for (; line < static_cast<int>(file_.lines.size()); ++line) {
            const std::string& text = file_.lines[line];
            // Matches only lines that start with "[endselect]", spelt exactly like this.
            if (text.compare(0, 11, "[endselect]") == 0) {
                closed = true;
                break;
            }
            // A raw byte search, so the second byte of a double-byte character can match. The
            // character walk below finds where the first real "@" is.
            const std::size_t at = text.find('@');
            if (at == std::string::npos) {
                Problem(line, "the option has no \"@\" and section name");
                return;
            }
            int column = 0;
            while (column < static_cast<int>(text.size()) && At(text, column) != '@') {
                column += IsShiftJisLeadByte(At(text, column)) ? 2 : 1;
            }
            // If a double-byte character at bytes 0 and 1 has "@" as its second byte, at is 1
            // while the walk stops later, so at < column. at == 0 means the option has no text.
            if (static_cast<int>(at) < column || at == 0) {
                Problem(line, "the option's text is cut at byte " + std::to_string(at + 1) +
                                  ": a character whose second byte is \"@\" (a full-width space among them) ends it");
            }
            options.emplace_back(text.substr(0, at), text.substr(at + 1));
        }
        if (!closed) {
            Problem(way.line, "the choice has no [endselect] line");
            return;
        }
        if (options.empty()) {
            Problem(way.line, "the choice has no option");
            return;
        }
        if (static_cast<int>(options.size()) > kMaxChoices) {
            Problem(way.line, "the choice has " + std::to_string(options.size()) + " options; at most 40");
            return;
        }
        if (static_cast<int>(options.size()) > kChoicesThatFit) {
            Problem(way.line, "the choice has " + std::to_string(options.size()) + " options; only " +
                                  std::to_string(kChoicesThatFit) + " fit in the window");
        }
        for (std::size_t i = 0; i < options.size(); ++i) {
            // Options are read line by line with none skipped, so option i sits i + 1 lines below
            // [select].
            const int optionLine = way.line + 1 + static_cast<int>(i);
            if (fonts_.row >= 0) {
                const std::string& text = options[i].first;
                const int width = MeasureText(text.c_str(), static_cast<int>(text.size()), fonts_.row);
                if (width > kOptionRoom) {
                    Problem(optionLine, "the option \"" + ToUtf8(text) + "\" is " + std::to_string(width) +
                                            " pixels wide; options have " + std::to_string(kOptionRoom));
                }
            }
            Way next = way;
            ClearPage(next);
            next.typedSinceWait = false;
            // A missing section for this option is then reported on the option's own line.
            next.line = optionLine;
            Jump(next, options[i].second, pending);
        }
    }

    // Follows each value the variable can hold here: the known one, or else each start value of
    // the run's contract.
    void If(Way way, int number, std::vector<Way>& pending) {
        const ScriptRunContract& c = RunContract(way);
        if (c.variable == nullptr) {
            Problem(way.line, RunName(way.run) + "[if exp] in a run whose caller passes no result variable");
            return;
        }
        std::set<int> values;
        if (way.known) values.insert(way.value);
        else values.insert(c.start.values, c.start.values + c.start.count);
        for (int v : values) {
            Way next = way;
            next.known = true;
            next.value = v;
            next.column = 0;
            // With [if exp]1 and value 1, reading goes on at the next line, and the rest of the
            // [if exp] line is skipped.
            if (v == number) {
                next.line += 1;
                pending.push_back(next);
                continue;
            }
            // Otherwise the first line below that starts with a tag equal to "elseif exp" whose
            // number is v, or with "else" or "endif", is taken. For example, value 2 goes on after
            // "[elseif exp]2".
            int match = -1;
            for (int i = way.line + 1; i < static_cast<int>(file_.lines.size()); ++i) {
                const std::string& text = file_.lines[i];
                if (At(text, 0) != '[') continue;
                int end = 0;
                const std::string tag = ReadToken(text, 1, &end);
                if ((tag == "elseif exp" && ReadNumber(text, end + 1) == v) || tag == "else" || tag == "endif") {
                    match = i;
                    break;
                }
            }
            if (match < 0) {
                Problem(way.line, "with " + std::to_string(v) + " in " + c.variable +
                                      " no [elseif exp], [else] or [endif] follows: the run would restart at line 1");
                continue;
            }
            // Reading resumes on the line after the matching tag line.
            next.line = match + 1;
            pending.push_back(next);
        }
    }

    // Walks one Way byte by byte: "@" marks, "[" tags, "*" labels, the end of a line, and text,
    // which fills the page. It returns when the run ends, forks into pending, or repeats a state.
    void Step(Way way, std::vector<Way>& pending) {
        while (true) {
            // Every position is keyed, so a state met along another way is not walked twice.
            if (Seen(way)) return;
            if (way.line >= static_cast<int>(file_.lines.size())) {
                Problem(static_cast<int>(file_.lines.size()) - 1,
                        RunName(way.run) + "the run reaches the end of the file without @e, @c or [click exp]");
                return;
            }
            visited_.insert(way.line);
            const std::string& text = file_.lines[way.line];
            const unsigned char c = At(text, way.column);
            if (c == '@') {
                const unsigned char mark = At(text, way.column + 1);
                // An "@" in the last column still moves two bytes on. The mark reads as 0 and is
                // reported as "@?".
                way.column += 2;
                switch (mark) {
                    case 'r': NewRow(way); break;
                    case 'l': Shown(way); break;
                    case 'p': Shown(way); ClearPage(way); break;
                    case 'e': Shown(way); EndRun(way, pending); return;
                    // @c ends the run without Shown, so its last row is not measured at that
                    // point.
                    case 'c': EndRun(way, pending); return;
                    case 'h':
                        Problem(way.line, "@h shows the key hint only in books; here it is ignored");
                        break;
                    default:
                        Problem(way.line, std::string("@") + static_cast<char>(mark ? mark : '?') +
                                              " is no mark (r, l, p, e, c); it is skipped");
                }
                continue;
            }
            if (c == '[') {
                int end = 0;
                const std::string tag = ReadToken(text, way.column + 1, &end);
                // The column moves past the terminator; after a tag that ends the line, At then
                // reads 0.
                way.column = end + 1;
                if (EqualsNoCase(tag, "jump")) {
                    int labelEnd = 0;
                    const std::string label = ReadToken(text, way.column, &labelEnd);
                    // Row and fill count typed bytes, so any text since the last page clear
                    // triggers this report.
                    if (way.row > 0 || way.rowFill > 0) {
                        Problem(way.line, "[jump] with text on the page: the section jumped to types over it");
                    }
                    Jump(way, label, pending);
                    return;
                }
                if (EqualsNoCase(tag, "select")) {
                    Choose(way, pending);
                    return;
                }
                // The number follows the closing bracket, as in "[exp]3". Like every tag that does
                // not return here, the rest of its line is skipped.
                if (EqualsNoCase(tag, "exp")) {
                    Write(way, ReadNumber(text, way.column), false);
                } else if (EqualsNoCase(tag, "click exp")) {
                    Shown(way);
                    Write(way, ReadNumber(text, way.column), true);
                    EndRun(way, pending, true);
                    return;
                } else if (EqualsNoCase(tag, "if exp")) {
                    If(way, ReadNumber(text, way.column), pending);
                    return;
                } else if (EqualsNoCase(tag, "face")) {
                    const std::string face = ReadToken(text, way.column, nullptr);
                    if (!EqualsNoCase(face, "p_male") && !EqualsNoCase(face, "p_female") &&
                        !EqualsNoCase(face, "carabosse") && !EqualsNoCase(face, "null")) {
                        Problem(way.line, "the face \"" + ToUtf8(face) + "\" is none of p_male, p_female, carabosse "
                                          "(write null for no face)");
                    }
                } else if (EqualsNoCase(tag, "name")) {
                    const std::string name = ReadToken(text, way.column, nullptr);
                    CheckSpeaker(way, name);
                } else if (tag != "elseif exp" && tag != "else" && tag != "endif" && tag != "endselect") {
                    Problem(way.line, "[" + ToUtf8(tag) + "] is no tag of the language; the rest of the line is skipped");
                }
                way.line += 1;
                way.column = 0;
                continue;
            }
            if (c == '*') {
                // A label at the start of a line means the run has walked into another section. A
                // "*" later in a line skips the rest of that line.
                if (way.column == 0) {
                    Problem(way.line, RunName(way.run) + "the run reads on into the section \"" +
                                          ToUtf8(ReadToken(text, 1, nullptr)) + "\" (end it with @e, @c, [click exp] "
                                          "or [jump])");
                    return;
                }
                way.column = static_cast<int>(text.size());
                continue;
            }
            if (c == 0) {
                way.line += 1;
                way.column = 0;
                continue;
            }
            // A lead byte with a following byte takes two bytes; otherwise the character takes
            // one.
            const int length = IsShiftJisLeadByte(c) && At(text, way.column + 1) != 0 ? 2 : 1;
            // The byte is dropped from the page, but the counters still advance. In the ending
            // roll a double-byte character at fill 48 reaches 50 and is reported. Message rows
            // break at 40 bytes and never reach 49.
            if (way.rowFill + length > kRowCapacity) {
                Problem(way.line, "the row is longer than the 49 bytes a page row holds");
            } else {
                way.page[way.row] += text.substr(way.column, length);
            }
            way.column += length;
            way.rowFill += length;
            way.typedSinceWait = true;
            // Twenty double-byte characters fill 40 bytes, so a message row ends by itself without
            // @r.
            if (way.rowFill >= 2 * rowWidth_) NewRow(way);
        }
    }

    void CheckSpeaker(const Way& way, const std::string& name) {
        // "null" means no speaker, and nothing is checked.
        if (EqualsNoCase(name, "null")) return;
        if (kind_ == kMessage && static_cast<int>(name.size()) > kSpeakerBytes) {
            Problem(way.line, "the speaker's name is " + std::to_string(name.size()) + " bytes; at most 37 are shown");
        }
        // The ending roll measures the name with the heading slot and no mark. Message runs
        // measure the speaker slot with the mark in front.
        const int font = kind_ == kEndRoll ? fonts_.heading : fonts_.speaker;
        if (font < 0) return;
        const std::string shown = kind_ == kEndRoll ? name : "\x81\x9f" + name;  // "◆" before a speaker
        const int width = MeasureText(shown.c_str(), static_cast<int>(shown.size()), font);
        const int room = kind_ == kEndRoll ? kEndRollHeadRoom : kMessageRowRoom;
        if (width > room) {
            Problem(way.line, "the name \"" + ToUtf8(name) + "\" is " + std::to_string(width) + " pixels wide; room for " +
                                  std::to_string(room));
        }
    }

    // The follower holds references to CheckFile's file and to the call table entry, so it must
    // not outlive them.
    const ScriptFileText& file_;
    const ScriptCall& call_;
    std::string section_;
    Kind kind_;
    Fonts fonts_;
    int rowsPerPage_;
    int rowWidth_;
    // Keys built by Seen for this follower's call only.
    std::set<std::string> seen_;
    // Every line any way of this call read. CheckFile merges them to find sections nothing
    // reaches.
    std::set<int> visited_;
    std::vector<unsigned> reached_;
    std::vector<int> runEnds_;
};

// ---------------------------------------------------------------- books

// The book reader types a whole page at once; "*" lines only mark where pages start.
std::set<int> FollowBook(const ScriptFileText& file, const std::string& label, int start, const Fonts& fonts,
                         const std::set<std::string>& bookLabels) {
    std::set<int> visited;
    int line = start, column = 0, row = 0, rowFill = 0;
    std::string rowText;
    // Measures the row typed so far against 400 pixels, unless the row font is missing or the row
    // is empty.
    auto checkRow = [&](int at) {
        if (fonts.row < 0 || rowText.empty()) return;
        const int width = MeasureText(rowText.c_str(), static_cast<int>(rowText.size()), fonts.row);
        if (width > kBookRowRoom) {
            Report(file, at, label, "the row \"" + ToUtf8(rowText) + "\" is " + std::to_string(width) +
                                        " pixels wide; a book row has " + std::to_string(kBookRowRoom));
        }
    };
    // After the 10th row the count wraps to 0 with a report, as if a new page had started.
    auto nextRow = [&](int at) {
        checkRow(at);
        rowText.clear();
        row += 1;
        rowFill = 0;
        if (row >= 10) {
            Report(file, at, label, "the page has more than 10 rows: the reader stops there and goes on on a page "
                                    "of its own");
            row = 0;
        }
    };
    while (true) {
        if (line >= static_cast<int>(file.lines.size())) {
            Report(file, static_cast<int>(file.lines.size()) - 1, label, "the book reaches the end of the file without @e");
            return visited;
        }
        visited.insert(line);
        const std::string& text = file.lines[line];
        const unsigned char c = At(text, column);
        if (c == '@') {
            const unsigned char mark = At(text, column + 1);
            column += 2;
            if (mark == 'r') {
                nextRow(line);
            } else if (mark == 'p') {
                checkRow(line);
                rowText.clear();
                row = 0, rowFill = 0;
            } else if (mark == 'e') {
                checkRow(line);
                return visited;
            } else if (mark == 'l' || mark == 'h') {
                checkRow(line);
            } else {
                Report(file, line, label, std::string("@") + static_cast<char>(mark ? mark : '?') +
                                              " does nothing in a book (r, p, l, e, h)");
            }
            continue;
        }
        if (c == '*' || c == 0) {
            // Only the label of another book stops the reader. The book's own label and the labels
            // of other sections are read through.
            if (c == '*' && column == 0) {
                const std::string name = ReadToken(text, 1, nullptr);
                if (bookLabels.count(name) && name != label) {
                    Report(file, line, label, "the book reads on into the book \"" + name + "\" (end its last page with @e)");
                    return visited;
                }
            } else if (c == '*') {
                Report(file, line, label, "\"*\" inside a line: the book reader skips the rest of the line");
            }
            line += 1;
            column = 0;
            continue;
        }
        // Reported, then typed like any other character.
        if (c == '[') Report(file, line, label, "\"[\" is typed as it stands: books read no tags");
        const int length = IsShiftJisLeadByte(c) && At(text, column + 1) != 0 ? 2 : 1;
        // Unlike message runs, the byte is still kept in rowText, so the width check sees it.
        if (rowFill + length > kRowCapacity) Report(file, line, label, "the row is longer than a page row holds");
        rowText += text.substr(column, length);
        column += length;
        rowFill += length;
        if (rowFill >= 40) nextRow(line);
    }
}

// ---------------------------------------------------------------- the files

Kind KindOf(int file) {
    if (file == kScriptBook) return kBook;
    if (file == kScriptEndRoll) return kEndRoll;
    return kMessage;
}

// Reads and checks the bytes, then follows every call into this file from its section. Last it
// reports sections that no way read. A missing file is reported unless onlyPresent is set.
void CheckFile(int fileIndex, const std::string& dir, bool onlyPresent, const Fonts& fonts) {
    const std::string full = kScriptFilePaths[fileIndex];
    ScriptFileText file;
    // rfind gives npos when there is no "/", and npos + 1 wraps to 0, so the whole string is
    // taken.
    file.name = full.substr(full.rfind('/') + 1);
    file.path = dir + "/" + file.name;
    std::string bytes;
    if (!ReadFileText(file.path, &bytes)) {
        if (!onlyPresent) Report(file, -1, "", "cannot be opened");
        return;
    }
    CheckBytes(file, bytes);

    // Gathered from every call into the book file, so FollowBook can tell where one book runs into
    // another.
    std::set<std::string> bookLabels;
    for (int i = 0; i < kScriptCallCount; ++i) {
        if (kScriptCalls[i].file == kScriptBook && kScriptCalls[i].label) bookLabels.insert(kScriptCalls[i].label);
    }
    std::set<int> visited;
    std::map<std::string, const char*> unreachable;
    for (int i = 0; i < kScriptCallCount; ++i) {
        const ScriptCall& call = kScriptCalls[i];
        if (call.file != fileIndex) continue;
        char label[256];
        ScriptCallLabel(call, label, sizeof label);
        int start = 0;
        // A call with no label reads from the top of the file.
        if (call.label == nullptr) {
            // Read from the first line: a label line there is skipped like any label line met in sequence.
            if (!file.lines.empty() && At(file.lines[0], 0) == '*') start = 1;
        } else {
            auto found = file.labels.find(label);
            if (found == file.labels.end()) {
                Report(file, -1, label, std::string("there is no section \"") + label + "\", which " + call.caller +
                                            " runs");
                continue;
            }
            // Reading starts on the line after the label line.
            start = found->second + 1;
        }
        if (call.file == kScriptBook) {
            std::set<int> lines = FollowBook(file, label, start, fonts, bookLabels);
            visited.insert(lines.begin(), lines.end());
            continue;
        }
        RunFollower follower(file, call, label, KindOf(call.file), fonts);
        follower.Follow(start);
        // A call the game never makes is checked like any other, but reaches nothing.
        if (call.unreachable) {
            unreachable[label] = call.unreachable;
            continue;
        }
        visited.insert(follower.Visited().begin(), follower.Visited().end());
    }
    // Sections that no caller, choice or jump ever reaches; those kept on purpose
    // are named, and do not count as problems.
    for (const auto& [name, line] : file.labels) {
        if (line + 1 < static_cast<int>(file.lines.size()) && !visited.count(line + 1) &&
            fileIndex != kScriptBook) {
            auto kept = unreachable.find(name);
            if (kept != unreachable.end()) {
                // Printed directly rather than through Report, so it does not count toward
                // Problems.
                std::printf("%s:%d: %s: unreachable, kept: %s\n", file.path.c_str(), line + 1, name.c_str(),
                            kept->second);
            } else {
                Report(file, line, name, "no caller, choice or jump ever reaches this section");
            }
        }
    }
}

}  // namespace

// Resets the report state, makes the three fonts and checks every script file. It returns the
// number of distinct problems found across all of them.
int CheckScriptTexts(const char* dir, bool onlyPresent) {
    Problems = 0;
    Reported.clear();
    Fonts fonts;
    FontSlot slot{};
    CreateGameFont(6, slot);
    fonts.row = slot.handle;
    CreateGameFont(7, slot);
    fonts.speaker = slot.handle;
    CreateGameFont(10, slot);
    fonts.heading = slot.handle;
    // A missing font only turns off the width checks that use it. Every other check still runs.
    if (fonts.row < 0 || fonts.speaker < 0 || fonts.heading < 0) {
        std::printf("check_content: the game's fonts could not be made; text widths are not checked\n");
    }
    for (int f = 0; f < kScriptFileCount; ++f) CheckFile(f, dir, onlyPresent, fonts);
    return Problems;
}
